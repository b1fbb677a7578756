#pragma once

namespace Lumora
{

// Makes the world camera's components attachable by templates, with their editable values:
//   {"type": "OrthoCamera", "groundHeight": 0, "sizeMinMax": [5, 35], "speed": 6.5, ...}
//   {"type": "CameraBounds", "mode": 0, "edgeElasticity": 0.9,
//    "rectangle": {"min": [x, z], "max": [x, z]}}  or  "circle": {"center": [x, z], "radius": r}
//   {"type": "CameraController", "LowFPS": 40, ...}
//   {"type": "CameraAnchorProvider", "top": {"ref": "TopBar/Edge"}, "bottom": {"ref": ...}, "bottomScreeningRoom": {"ref": ...}}
// The render components (Camera, MeshRenderer, colliders) are registered with them.
void RegisterCameraComponents();

} // namespace Lumora
