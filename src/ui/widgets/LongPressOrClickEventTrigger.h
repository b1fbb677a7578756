#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIEvent.h"

namespace Talwen::UI
{

// Tells a click from a long press: held past durationThreshold real seconds it is a long press,
// and the release then gives no click.
class LongPressOrClickEventTrigger : public Engine::Component,
                                     public Engine::UI::IPointerDownHandler,
                                     public Engine::UI::IPointerUpHandler,
                                     public Engine::UI::IPointerExitHandler,
                                     public Engine::UI::IPointerClickHandler
{
public:
    float durationThreshold = 1.5f;

    Engine::UI::UIEvent<> onLongPress;
    Engine::UI::UIEvent<> onClick;
    Engine::UI::UIEvent<> onLongPressBreak;
    Engine::UI::UIEvent<> onLongPressing;

    void OnPointerDown(Engine::UI::PointerEventData& data) override;
    void OnPointerUp(Engine::UI::PointerEventData& data) override;
    void OnPointerExit(Engine::UI::PointerEventData& data) override;
    void OnPointerClick(Engine::UI::PointerEventData& data) override;
    // 0 to 1 while a press is held short of a long press; else 0.
    float GetLongPressProgress() const;

protected:
    void OnFrame() override;

private:
    double Elapsed() const;

    bool isPointerDown = false;
    bool longPressTriggered = false;
    double timePressStarted = 0.0;
};

} // namespace Talwen::UI
