#pragma once

#include <glm/vec3.hpp>

#include "simulation/SimulationEnums.h"

namespace Lumora
{

// What a facility and its points need to know of a customer standing at them. The customer
// controller implements it; points keep plain pointers, so a customer releases every point it
// holds before it goes back to its pool.
class FacilityCustomer
{
public:
    virtual ~FacilityCustomer() = default;

    virtual glm::vec3 CustomerPosition() const = 0;
    virtual CustomerState GetCustomerState() const = 0;
};

} // namespace Lumora
