#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Selectable.h"

namespace Talwen::UI
{

// Sets the animator's "On" or "Off" trigger as its toggle changes.
class ToggleAnimatorTrigger : public Engine::Component
{
public:
    std::string m_OnTrigger = "On";
    std::string m_OffTrigger = "Off";
    Engine::Handle<Engine::UI::Animator> m_Animator;
    Engine::Handle<Engine::UI::Toggle> m_Toggle;

protected:
    void OnCreate() override;
};

// Moves a child slider to 1 (on) or 0 (off) as its toggle changes.
class ToggleSlider : public Engine::Component
{
public:
    Engine::Handle<Engine::UI::Slider> _slider; // none: the child "Slider"
    Engine::Handle<Engine::UI::Toggle> _toggle;

protected:
    void OnCreate() override;
};

} // namespace Talwen::UI
