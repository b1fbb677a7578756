#pragma once

namespace Lumora
{

// Registers the simulation's components with the template registry, so the game scene and the
// facility templates can attach them, and lets the customers reach the screening rooms' show
// visits. Start-up calls it once before the game scene loads; calling it again changes nothing.
void RegisterSimulationComponents();

} // namespace Lumora
