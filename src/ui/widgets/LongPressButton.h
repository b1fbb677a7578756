#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIEvent.h"

namespace Talwen::UI
{

// A hold-to-repeat button: held for intervalTime (scaled seconds) it repeats, first every
// trrigerIntervalTime, each repeat shorter by trrigerReduceTime down to trrigerIntervalMinTime.
class LongPressButton : public Engine::Component,
                        public Engine::UI::IPointerDownHandler,
                        public Engine::UI::IPointerUpHandler
{
public:
    float intervalTime = 2.0f;
    float trrigerIntervalTime = 0.5f;
    float trrigerIntervalMinTime = 0.1f;
    float trrigerReduceTime = 0.1f;
    bool interactable = true;

    Engine::UI::UIEvent<> onPressing;   // each repeat
    Engine::UI::UIEvent<> onPressBegin; // the first repeat of a press
    Engine::UI::UIEvent<> onStartPress;
    Engine::UI::UIEvent<> onEndPress;

    bool isPressing() const { return isPressing_; }

    void OnPointerDown(Engine::UI::PointerEventData& data) override;
    void OnPointerUp(Engine::UI::PointerEventData& data) override;

protected:
    void OnFrame() override;

private:
    bool isPressing_ = false;
    bool m_IsPressingBegin = false;
    bool m_IsStartPress = false;
    float m_CountTime = 0.0f;
    float m_TriggerCountTime = 0.0f;
    float m_TriggerReduceCountTime = 0.0f;
};

} // namespace Talwen::UI
