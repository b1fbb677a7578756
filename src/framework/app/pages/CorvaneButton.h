#pragma once

#include "engine/ui/Selectable.h"

namespace Corvane
{

// A button that also reports press, release, a long press (on the game clock) and a double click.
class CorvaneButton : public Engine::UI::Button
{
public:
    Engine::UI::UIEvent<> m_OnPointerDown;
    Engine::UI::UIEvent<> m_OnPointerUp;
    Engine::UI::UIEvent<> m_OnLongPress;
    Engine::UI::UIEvent<> m_OnDoubleClick;

    Engine::UI::UIEvent<>& onPointerDown() { return m_OnPointerDown; }
    Engine::UI::UIEvent<>& onPointerUp() { return m_OnPointerUp; }
    Engine::UI::UIEvent<>& onLongPress() { return m_OnLongPress; }
    Engine::UI::UIEvent<>& onDoubleClick() { return m_OnDoubleClick; }

    bool isStartPress = false;
    float curPressDownTime = 0.0f;
    float longPressThreshold = 1.0f;
    bool longPressTrigger = false;

    void SetLongPressThreshold(float value) { longPressThreshold = value; }

    void OnPointerDown(Engine::UI::PointerEventData& data) override;
    void OnPointerUp(Engine::UI::PointerEventData& data) override;
    void OnPointerExit(Engine::UI::PointerEventData& data) override;
    void OnPointerClick(Engine::UI::PointerEventData& data) override;

protected:
    void OnFrame() override;

private:
    // The release that ends a long press is reported before its click; the click must not run.
    bool suppressClick_ = false;
};

} // namespace Corvane
