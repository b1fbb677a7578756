#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Lumora
{

// A hand-placed cut of a facility: its local scale is the cut's (width, height, length) and its
// local position under the facility the cut's centre. Used instead of the model's bounds when
// the facility asks for custom cuts.
class CustomCut final : public Engine::Component
{
public:
    // A cut is never lower than this, so that short pieces still keep walkers off them.
    static constexpr float MinCutHeight = 1.0f;

    glm::vec3 Size() const { return Owner().LocalScale(); }
    // Authoring aid: fits a cut on the marker's own object to the marker.
    void SetCut();

    static void Register();
};

} // namespace Lumora
