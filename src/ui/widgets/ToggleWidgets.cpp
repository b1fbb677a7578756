/*
 * Lets a toggle drive another widget on its object or below it. Both components find their parts
 * in OnCreate and add a listener there; the work happens in that listener, through handles that
 * are checked at each change, so a missing animator or slider is simply skipped.
 */
#include "ui/widgets/ToggleWidgets.h"

#include "engine/scene/SceneObject.h"

namespace Talwen::UI
{

void ToggleAnimatorTrigger::OnCreate()
{
    m_Animator = Engine::Handle<Engine::UI::Animator>(Owner().GetComponent<Engine::UI::Animator>());
    m_Toggle = Engine::Handle<Engine::UI::Toggle>(Owner().GetComponent<Engine::UI::Toggle>());
    if (Engine::UI::Toggle* toggle = m_Toggle.Get())
        toggle->onValueChanged.AddListener([this](bool on) {
            Engine::UI::Animator* animator = m_Animator.Get();
            if (animator == nullptr)
                return;
            // A trigger may still be pending from a quick earlier change; clearing both leaves
            // only the latest state to be played.
            animator->ResetTrigger(m_OnTrigger);
            animator->ResetTrigger(m_OffTrigger);
            animator->SetTrigger(on ? m_OnTrigger : m_OffTrigger);
        });
}

void ToggleSlider::OnCreate()
{
    _toggle = Engine::Handle<Engine::UI::Toggle>(Owner().GetComponent<Engine::UI::Toggle>());
    // A slider bound beforehand is kept, and the child is looked up only when there is none.
    if (!_slider)
        if (Engine::SceneObject* child = Owner().FindChild("Slider"))
            _slider = Engine::Handle<Engine::UI::Slider>(child->GetComponent<Engine::UI::Slider>());
    if (Engine::UI::Toggle* toggle = _toggle.Get())
        toggle->onValueChanged.AddListener([this](bool on) {
            if (Engine::UI::Slider* slider = _slider.Get())
                slider->SetValue(on ? 1.0f : 0.0f);
        });
}

} // namespace Talwen::UI
