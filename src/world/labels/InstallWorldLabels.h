#pragma once

namespace Lumora
{

// Registers the label and flip-book components and installs the world labels as the simulation's
// WorldUIService. Start-up calls it once, before the game scene loads.
void InstallWorldLabels();

} // namespace Lumora
