#pragma once

namespace Lumora
{

// The collection building, its figure and the figure's route points, for the game scene.
void RegisterCollectWorldComponents();

} // namespace Lumora
