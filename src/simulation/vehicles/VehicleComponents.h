#pragma once

namespace Lumora
{

// Makes the entrances, vehicles, their manager and the extra-customer car attachable by templates.
void RegisterVehicleComponents();

} // namespace Lumora
