#pragma once

namespace Lumora
{

// Registers the customers', routes', entrances' and vehicles' components (and the navigation
// components they stand on) with the component registry.
void RegisterCustomerComponents();

} // namespace Lumora
