#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace Talwen::UI
{

// Press feedback: while pressed a dark overlay fades in over the button and the button shrinks;
// on release both play back.
class DimScaleButton : public Engine::Component,
                       public Engine::UI::IPointerDownHandler,
                       public Engine::UI::IPointerUpHandler
{
public:
    static constexpr float FadeSeconds = 0.2f;
    static constexpr float ScaleSeconds = 0.1f;
    static constexpr float PressedScale = 0.9f;

    Engine::Handle<Engine::UI::Image> buttonMask; // made at the first press
    Engine::Handle<Engine::UI::Button> button;

    void OnPointerDown(Engine::UI::PointerEventData& data) override;
    void OnPointerUp(Engine::UI::PointerEventData& data) override;
    // Seconds into the press feedback, 0 at rest.
    float SequencePosition() const { return position_; }

protected:
    void OnEnabled() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void MakeMask();
    void Apply();

    bool made_ = false;
    float position_ = 0.0f;
    float direction_ = 0.0f; // +1 forward, -1 backward, 0 still
};

} // namespace Talwen::UI
