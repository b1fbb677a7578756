#pragma once

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Engine
{
class Camera;
class ScreenProjection;
}

namespace Engine::UI
{
class Animator;
class UiRect;
}

namespace Lumora
{

class WorldUI;

// A label standing over a point of the world. The labels live on a screen canvas beneath every
// page; each frame the world labels' owner moves them to where their point falls on screen.
// Hiding a label deactivates its object, which hands it back to its pool.
class WorldLabel : public Engine::Component
{
public:
    // Where in the world the label stands now.
    glm::vec3 worldPosition{0.0f};

    bool IsShown() const;
    void Hide();

    // Where a world point falls on screen through the main world camera, in the UI's pixels
    // (origin bottom-left, y up); none without a camera.
    static std::optional<glm::vec2> ScreenPointOf(const glm::vec3& world);
    // The same through a view taken once for many labels.
    static glm::vec2 ScreenPointOf(const Engine::ScreenProjection& view, const glm::vec3& world);
    // Joins the shown list of the canvas that places this label.
    void ListWith(WorldUI& placer);
    // The rect that places the label on the canvas, found once.
    Engine::UI::UiRect& Rect();

protected:
    // A shown label is on its WorldUI's list, so placing them never searches the canvas.
    void OnEnabled() override;
    void OnDisabled() override;
    void Show();
    // The first animator among the label's children, found once when the label is created; a
    // label without one simply does not animate.
    Engine::UI::Animator* FindAnimator() const;
    static void PlayAnimation(Engine::UI::Animator* animator);

private:
    // Weak: the canvas may go first when the scene ends.
    Engine::Handle<Engine::Component> listedBy;
    Engine::Handle<Engine::Component> rect;
};

} // namespace Lumora
