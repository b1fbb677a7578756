#pragma once

namespace Lumora
{

// The material every facility model shares: only models whose materials are all this one merge
// into a district's combined mesh and take the focus highlight's pulse.
inline constexpr const char* FacilityMaterialName = "Lumora";

} // namespace Lumora
