#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Handle.h"
#include "engine/ui/UiRect.h"

namespace Lumora
{

// Slides a tip panel into its place each time it is shown, from a point given as a share of the
// screen (by default the right edge, 30 % of the screen's height below its bottom), over 1.5 s of
// real time.
class RankTipAnchoredMove : public Engine::Component
{
public:
    static constexpr float SlideSeconds = 1.5f;

    glm::vec2 screenPercent{1.0f, 0.3f};
    Engine::Handle<Engine::UI::UiRect> rectTransform;

    // Where the slide starts, in the panel's anchored units.
    glm::vec2 StartPoint() const;

protected:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    glm::vec2 from_{0.0f};
    glm::vec2 home_{0.0f};
    float elapsed_ = 0.0f;
    bool sliding_ = false;
};

} // namespace Lumora
