#pragma once

namespace Lumora
{

// Hands the facilities' focus the world camera: CameraController's margins and moves and the
// rig's zoom range. The free band's offsets answer 0 (the view centre) until the page layout
// provides its anchors.
void InstallFacilityFocusCamera();

} // namespace Lumora
