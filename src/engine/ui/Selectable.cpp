/*
 * Keeps the press and hover state of pointer widgets and builds buttons, toggles, toggle groups
 * and sliders on it. Pointer events end in the same setters that code can call, after a check of
 * IsInteractable, and the setters update the visuals before they raise the change event. Toggles
 * and their group call each other: a toggle asks the group before it goes off and tells it after
 * it has come on.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"

namespace Engine::UI
{

bool Selectable::IsInteractable() const
{
    if (!interactable)
        return false;
    // The walk starts at the widget's own object, so a group there counts as well. A disabled
    // group has no say, and one with ignoreParentGroups ends the walk, so blocked groups higher up
    // no longer matter.
    for (const SceneObject* at = &Owner(); at != nullptr; at = at->Parent())
    {
        for (const auto& component : at->Components())
        {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group == nullptr || !group->IsAlive() || !group->Enabled())
                continue;
            if (!group->interactable)
                return false;
            if (group->ignoreParentGroups)
                return true;
        }
    }
    return true;
}

void Selectable::OnPointerDown(PointerEventData&) { pressed_ = IsInteractable(); }
void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }
void Selectable::OnPointerEnter(PointerEventData&) { hovered_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { hovered_ = false; }

// Clears both flags so that a widget disabled in the middle of a press does not come back still
// pressed or hovered.
void Selectable::OnDisabled()
{
    pressed_ = false;
    hovered_ = false;
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press()
{
    if (IsActiveAndEnabled() && IsInteractable())
        onClick.CallLater();
}

void Toggle::OnEnabled()
{
    if (ToggleGroup* g = group.Get())
        g->Add(this);
    // Brings the checkmark in line with the stored isOn without raising the event.
    SetIsOnWithoutNotify(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on)
{
    isOn = on;
    if (SceneObject* mark = checkmark.Get())
        mark->SetActive(on);
}

// The new state is stored before the group is told. With A on and B switched on, NotifyOn calls
// A's SetIsOn(false), and AllowsOff lets A go only because it already finds B on. A's event is
// therefore queued before B's.
void Toggle::SetIsOn(bool on)
{
    if (on == isOn)
        return;
    ToggleGroup* g = group.Get();
    if (!on && g != nullptr && !g->AllowsOff(this))
        return;
    SetIsOnWithoutNotify(on);
    if (on && g != nullptr)
        g->NotifyOn(this);
    onValueChanged.CallLater(on);
}

void Toggle::OnPointerClick(PointerEventData&)
{
    if (IsActiveAndEnabled() && IsInteractable())
        SetIsOn(!isOn);
}

void ToggleGroup::Add(Toggle* toggle)
{
    // Drops the handles of destroyed toggles first; the search then keeps a toggle that is enabled
    // again from being listed twice.
    std::erase_if(toggles_, [](const Handle<Toggle>& t) { return t.IsGone(); });
    if (std::find(toggles_.begin(), toggles_.end(), Handle<Toggle>(toggle)) == toggles_.end())
        toggles_.emplace_back(toggle);
}

void ToggleGroup::NotifyOn(Toggle* toggle)
{
    for (const auto& handle : toggles_)
        if (Toggle* other = handle.Get(); other != nullptr && other != toggle && other->isOn)
            other->SetIsOn(false);
}

bool ToggleGroup::AllowsOff(const Toggle* toggle) const
{
    if (allowSwitchOff)
        return true;
    for (const auto& handle : toggles_)
        if (Toggle* other = handle.Get(); other != nullptr && other != toggle && other->isOn)
            return true;
    return false;
}

float Slider::Clamp(float value) const
{
    // The limits may be given in either order, but std::clamp requires the lower one first. NaN
    // and infinities become the lower limit.
    float lo = std::min(minValue, maxValue);
    float hi = std::max(minValue, maxValue);
    if (!std::isfinite(value))
        value = lo;
    value = std::clamp(value, lo, hi);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValueWithoutNotify(float value)
{
    value_ = Clamp(value);
    UpdateVisuals();
}

void Slider::SetValue(float value)
{
    float clamped = Clamp(value);
    // Compared after clamping, so dragging on past the end of the slider raises no further events.
    if (clamped == value_)
        return;
    value_ = clamped;
    UpdateVisuals();
    onValueChanged.CallLater(value_);
}

float Slider::NormalizedValue() const
{
    if (maxValue == minValue)
        return 0.0f;
    // Works for swapped limits too: from 10 down to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::UpdateVisuals()
{
    UiRect* fill = fillRect.Get();
    if (fill == nullptr)
        return;
    float t = NormalizedValue();
    bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    int axis = horizontal ? 0 : 1;
    // The fill grows from the starting edge: at t = 0.25 it spans 0 to 0.25, or 0.75 to 1 when
    // reversed. The anchors of the other axis are left alone.
    fill->anchorMin[axis] = reversed ? 1.0f - t : 0.0f;
    fill->anchorMax[axis] = reversed ? 1.0f : t;
}

void Slider::SetFromPointer(glm::vec2 screenPoint)
{
    UiRect& rect = RectOf(Owner());
    UIRect box = rect.LocalRect();
    glm::vec2 local = rect.ScreenToLocal(screenPoint);
    bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    int axis = horizontal ? 0 : 1;
    if (box.size[axis] <= 0.0f)
        return;
    // A point 50 into a width of 200 gives 0.25, which becomes 0.75 for RightToLeft.
    float t = std::clamp((local[axis] - box.min[axis]) / box.size[axis], 0.0f, 1.0f);
    SetNormalizedValue(reversed ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& data)
{
    Selectable::OnPointerDown(data);
    if (IsInteractable())
        SetFromPointer(data.position);
}

// Needs no starting state, since OnDrag works from the absolute pointer position.
void Slider::OnBeginDrag(PointerEventData& data) {}

void Slider::OnDrag(PointerEventData& data)
{
    if (IsInteractable())
        SetFromPointer(data.position);
}

} // namespace Engine::UI
