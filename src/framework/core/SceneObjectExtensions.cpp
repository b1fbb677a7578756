/*
 * Joins the world boxes of the renderers in an object tree, and writes colours as hex text.
 */
#include "framework/core/SceneObjectExtensions.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/render/MeshRenderer.h"

namespace Corvane
{

Engine::Bounds SceneObjectExtensions::GetBoundsRecursive(const Engine::SceneObject* go)
{
    if (go == nullptr)
        return {};
    // A zero-size box at the object's position, so the result grows from there and not from the
    // world origin.
    Engine::Bounds bounds{go->Position(), glm::vec3(0.0f)};
    for (const Engine::MeshRenderer* renderer : GetComponentsInChildrenRecursive<Engine::MeshRenderer>(go))
        bounds.Encapsulate(renderer->WorldBounds());
    return bounds;
}

std::string ColorExtensions::ToHex(const glm::vec4& color)
{
    // The cast cuts and does not round: 0.5 gives 127.5, then 127, written 7F.
    auto channel = [](float value) { return static_cast<int>(std::clamp(value, 0.0f, 1.0f) * 255.0f); };
    return fmt::format("#{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

} // namespace Corvane
