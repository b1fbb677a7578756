#pragma once

namespace Corvane
{

// Registers the start-up's components (the splash canvas, the scene loader) with the template
// registry, so the first scene can attach them. Repeated calls change nothing.
void RegisterStartupComponents();

} // namespace Corvane
