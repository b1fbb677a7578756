/*
 * Keeps a facility's interaction points and decides whether a customer gets one. Init collects and
 * links the points and has to run first, as everything else works on that list. GetPoint then
 * applies the rule of the facility's kind (area, queue or fixed places) against the customers held
 * now, and holds the chosen point. Counts are summed from the points on each call rather than
 * stored.
 */
#include "simulation/FacilityPoints.h"

#include <algorithm>

#include "config/lumora/FacilityData.h"
#include "engine/core/Random.h"
#include "simulation/DistrictController.h"
#include "simulation/FacilityController.h"
#include "simulation/FacilityCustomer.h"
#include "simulation/InteractionPoint.h"

namespace Lumora
{

using Cfg::Lumora::FacilityDataType;

// The kind and reach distance are copied into the points, so a later change on the facility needs
// another Init. In a queue of three, point 2 leads to 1, 1 to 0, and 0 to none.
void FacilityPoints::Init()
{
    points.clear();
    facility.Owner().GetComponentsInChildren<InteractionPoint>(points, true);
    const InteractionPointType PointType = facility.PointType;
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        InteractionPoint* point = points[i];
        point->FacilityController = &facility;
        point->Index = static_cast<std::int32_t>(i);
        point->PointType = PointType;
        point->EndReachedDistance = facility.endReachedDistance;
        // Point 0 is the head of a queue and the last point its tail.
        point->NextPoint = PointType == InteractionPointType::Queue && i >= 1 ? points[i - 1] : nullptr;
    }
}

std::int32_t FacilityPoints::Capacity() const
{
    const std::int32_t level = facility.Level();
    const Cfg::Lumora::FacilityData* tbFacilityData = facility.TbFacilityData();
    std::int32_t capacity = facility.GetIntValue(FacilityDataType::Capacity, level);
    // The table marks a kind the facility does not have by a negative value in its entry 0.
    if (tbFacilityData != nullptr && level >= 0 && level <= facility.MaxLevel() &&
        (tbFacilityData->LevelInfo[static_cast<std::size_t>(level)].Capacity < 0 ||
         tbFacilityData->LevelInfo.front().Capacity < 0))
        return 10000;
    return capacity;
}

std::int32_t FacilityPoints::TotalLocation() const
{
    return std::min(static_cast<std::int32_t>(points.size()), Capacity());
}

std::int32_t FacilityPoints::TotalCustomerCount() const
{
    std::int32_t total = 0;
    for (const InteractionPoint* point : points)
        total += point->CustomerCount();
    return total;
}

std::int32_t FacilityPoints::TotalIdleCustomerCount() const
{
    std::int32_t total = 0;
    for (const InteractionPoint* point : points)
        for (const FacilityCustomer* customer : point->Customers)
            if (customer != nullptr && customer->GetCustomerState() == CustomerState::Idle)
                ++total;
    return total;
}

InteractionPoint* FacilityPoints::GetPoint(FacilityCustomer* customer)
{
    // An unbuilt facility, a district that is not operating or an empty list admits nobody, which
    // also keeps the picks below from indexing an empty list.
    if (facility.Level() <= 0 || !facility.DistrictIsOperating() || points.empty())
        return nullptr;

    Lumora::DistrictController* districtController = facility.DistrictController();
    InteractionPoint* result = nullptr;
    switch (facility.PointType)
    {
    case InteractionPointType::Area:
    {
        bool admitted = true;
        if (facility.IsFixedRestrain)
        {
            // Refreshes the district's counts before they are compared.
            districtController->UpdateLocationCount();
            const auto& district = *districtController;
            // Full queues close the area even if other places are free, but a district without
            // queue places is not held back by this. With 6 queue places and 6 waiting, nobody is
            // admitted.
            bool queuesHaveRoom = district.TotalQueueLocation() < 1 ||
                                  district.QueuePassengerCount() < district.TotalQueueLocation();
            admitted = queuesHaveRoom && district.TotalPassengerCount() < district.TotalLocation();
        }
        // Any point will do, held or not: an area limits customers by the district's totals and
        // not per point.
        if (admitted)
            result = points[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(points.size())))];
        break;
    }
    case InteractionPointType::Queue:
        // The smaller number limits the queue: 5 points with capacity 3 refuse the fourth
        // customer.
        if (TotalCustomerCount() < std::min(Capacity(), static_cast<std::int32_t>(points.size())))
        {
            // The tail, even when held: customers move up as places ahead free.
            result = points.back();
            districtController->UpdateLocationCount();
        }
        break;
    case InteractionPointType::Fixed:
        // Here a point takes one customer, and capacity still applies: with 4 points and capacity
        // 2, a third customer is refused although two points are free.
        if (TotalCustomerCount() < Capacity())
        {
            std::vector<InteractionPoint*> free;
            for (InteractionPoint* point : points)
                if (point->CustomerCount() == 0)
                    free.push_back(point);
            if (!free.empty())
                result = free[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(free.size())))];
        }
        break;
    }
    // Without a customer the call is only a question: nothing is held, so the next caller may be
    // given the same point.
    if (result != nullptr && customer != nullptr)
        result->Hold(customer);
    return result;
}

glm::vec3 FacilityPoints::GetRandomPosition() const
{
    if (points.empty())
        return facility.Owner().Position();
    return points[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(points.size())))]->Position();
}

} // namespace Lumora
