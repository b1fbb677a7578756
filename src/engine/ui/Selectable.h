#pragma once

#include <string>

#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UIEvent.h"

namespace Engine::UI
{

// Base of the widgets a pointer works: the interactable switch (also taken away by any canvas
// group above that is not interactable) and the press state.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler
{
public:
    bool interactable = true;

    // Own switch and every canvas group above.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }
    bool IsHovered() const { return hovered_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    void OnDisabled() override;

private:
    bool pressed_ = false;
    bool hovered_ = false;
};

class Button : public Selectable, public IPointerClickHandler
{
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    // Runs the click event as a tap would.
    void Press();
};

// At most one toggle of the group is on; with allowSwitchOff unset the last one cannot be turned off.
class Toggle;

class ToggleGroup : public Component
{
public:
    bool allowSwitchOff = false;

    void NotifyOn(Toggle* toggle);
    bool AllowsOff(const Toggle* toggle) const;
    void Add(Toggle* toggle);

private:
    std::vector<Handle<Toggle>> toggles_;
};

class Toggle : public Selectable, public IPointerClickHandler
{
public:
    bool isOn = false;
    Handle<SceneObject> checkmark; // shown while on
    Handle<ToggleGroup> group;
    UIEvent<bool> onValueChanged;

    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnabled() override;
};

// A value between min and max set by pressing or dragging along the slider's rectangle.
class Slider : public Selectable, public IDragHandler, public IBeginDragHandler
{
public:
    enum class Direction
    {
        LeftToRight,
        RightToLeft,
        BottomToTop,
        TopToBottom,
    };

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Handle<UiRect> fillRect; // its anchors follow the value
    UIEvent<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    float Clamp(float value) const;
    void UpdateVisuals();
    void SetFromPointer(glm::vec2 screenPoint);
    float value_ = 0.0f;
};

} // namespace Engine::UI
