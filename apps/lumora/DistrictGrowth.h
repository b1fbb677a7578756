#pragma once

namespace Lumora
{

class DistrictController;

// A district's main building and every facility at their top level at once, as a long game
// leaves them: for the grown cinemas of the monkey run and of the checks.
void GrowToTop(DistrictController& district);

} // namespace Lumora
