#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace Lumora
{

class FacilityController;
class FacilityCustomer;
class InteractionPoint;

// A facility's interaction points and its admission: which point a customer may have, and how
// many stand there. Reads as the list of points in template order (point 0 heads a queue).
class FacilityPoints
{
public:
    explicit FacilityPoints(FacilityController& facility) : facility(facility) {}

    // Collects the points under the facility's object and gives them their order and kind.
    void Init();
    // A point the customer may go to, held for it when a customer is given; none otherwise.
    InteractionPoint* GetPoint(FacilityCustomer* customer);
    // A random point's position; the facility's own position when it has no points.
    glm::vec3 GetRandomPosition() const;
    std::int32_t Capacity() const;
    std::int32_t TotalLocation() const;
    std::int32_t TotalCustomerCount() const;
    std::int32_t TotalIdleCustomerCount() const;

    const std::vector<InteractionPoint*>& All() const { return points; }
    bool empty() const { return points.empty(); }
    std::size_t size() const { return points.size(); }
    InteractionPoint* front() const { return points.front(); }
    InteractionPoint* back() const { return points.back(); }
    InteractionPoint* operator[](std::size_t index) const { return points[index]; }
    auto begin() const { return points.begin(); }
    auto end() const { return points.end(); }

private:
    FacilityController& facility;
    std::vector<InteractionPoint*> points;
};

} // namespace Lumora
