#pragma once

namespace Lumora
{

// Registers the customers' and routes' components (and the navigation components they stand on)
// with the component registry.
void RegisterCustomerComponents();

} // namespace Lumora
