#pragma once

namespace Engine
{

// Makes the camera, mesh renderer and collider components attachable by templates:
//   {"type": "Camera", "orthographicSize": 10, "cullingMask": 4294967295, "clearColor": [r, g, b, a]}
//   {"type": "MeshRenderer", "model": "Models/Kiosk", "material": "Facility", "color": "#FFAA00"}
//   {"type": "MeshRenderer", "parts": [{"shape": "box", "size": [1, 1, 1]}]}
//   {"type": "BoxCollider", "center": [0, 0.5, 0], "size": [1, 1, 1]}
//   {"type": "SphereCollider", "center": [0, 0, 0], "radius": 0.5}
//   {"type": "ParticleEmitter", "bursts": [{"time": 0, "count": 12}], "startColor": "#FFD24A", "endColor": "#FFD24A00"}
// Runs at start-up; registering again changes nothing.
void RegisterRenderComponents();

} // namespace Engine
