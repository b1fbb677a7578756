#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine
{

// Draws a mesh with its object's world transform on its object's layer.
class MeshRenderer : public Component
{
public:
    MeshPtr mesh;
    MaterialPtr material; // none: the shared material

    // World bounds of the mesh; a point at the object's position while it has no mesh.
    Bounds WorldBounds() const;
};

// The bounds of every mesh renderer in the object and its children, grown from a zero-size box at
// the object's own position.
Bounds RecursiveRendererBounds(const SceneObject& object);

} // namespace Engine
