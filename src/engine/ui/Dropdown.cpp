/*
 * Keeps a chosen index within the option list, mirrors it in the caption and builds the pop-up
 * when asked. Show creates a blocker under the root canvas and a list under the dropdown itself; a
 * tap on a row goes through Pick, which closes both and then sets the value. The two handles are
 * the only record of being open, so Hide must clear them before Show can build again. Index
 * changes pass through Clamped, which keeps value at -1 or at a valid position.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Engine::UI
{

namespace
{

SceneObject* CreatePart(std::string name, SceneObject& parent)
{
    SceneObject* part = SceneObject::Create(std::move(name), &parent);
    part->SetLayer(parent.Layer());
    return part;
}

// Its own sorting, so the part draws and takes taps above the canvas it opened from.
void SortAbove(SceneObject& part, const Canvas& sorting, int steps)
{
    auto* canvas = part.AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingLayerId = sorting.sortingLayerId;
    canvas->sortingLayerName = sorting.sortingLayerName;
    canvas->sortingOrder = sorting.sortingOrder + steps;
}

Image* AddImage(SceneObject& part, const std::string& sprite, Engine::Color color)
{
    auto* image = part.AddComponent<Image>();
    image->spriteName = sprite;
    image->color = color;
    return image;
}

} // namespace

int Dropdown::Clamped(int index) const
{
    // With three options, 7 becomes 2 and -4 becomes -1. The empty check comes first because
    // size() - 1 would otherwise give -1 only by way of min.
    if (index < 0 || options.empty())
        return -1;
    return std::min(index, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetOptions(std::vector<std::string> replacement)
{
    options = std::move(replacement);
    value = options.empty() ? -1 : Clamped(value);
    RefreshShownValue();
    // The open rows were built from the old options and carry their indices, so they are torn down
    // and built again.
    if (IsExpanded())
    {
        Hide();
        Show();
    }
}

void Dropdown::SetValueWithoutNotify(int index)
{
    value = Clamped(index);
    RefreshShownValue();
}

void Dropdown::SetValue(int index)
{
    const int previous = value;
    SetValueWithoutNotify(index);
    // Compared after clamping: with three options and the last one chosen, asking for 9 leaves
    // value at 2 and raises no event.
    if (value != previous)
        onValueChanged.CallLater(value);
}

void Dropdown::RefreshShownValue()
{
    // Clamped again because value and options are public and may have been set directly; the index
    // below relies on it.
    value = Clamped(value);
    if (Text* caption = captionText.Get())
        caption->SetPlainText(value >= 0 ? options[static_cast<std::size_t>(value)] : std::string());
}

void Dropdown::OnEnabled() { RefreshShownValue(); }

void Dropdown::OnDisabled()
{
    Selectable::OnDisabled();
    // The blocker hangs under the root canvas, not under this object, so it would stay up if the
    // dropdown were disabled without closing it.
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData&)
{
    if (IsActiveAndEnabled() && IsInteractable())
        Show();
}

void Dropdown::Show()
{
    if (IsExpanded() || !IsActiveAndEnabled())
        return;
    auto* canvas = Owner().GetComponentInParent<Canvas>();
    if (canvas == nullptr)
    {
        Log::Warning("Dropdown {}: no canvas above it, so its list has nowhere to open", Owner().Name());
        return;
    }
    // The blocker gets the nearest canvas, from which it finds the root, while the list gets the
    // canvas that decides the sorting, so both orders are counted from the same base.
    blocker_ = Handle<SceneObject>(CreateBlocker(*canvas));
    list_ = Handle<SceneObject>(CreateList(*canvas->SortingCanvas()));
}

void Dropdown::Hide()
{
    // Works when nothing is open, as empty handles are skipped. Clearing each handle makes
    // IsExpanded false at once, which SetOptions needs when it calls Show straight after.
    for (Handle<SceneObject>* part : {&list_, &blocker_})
    {
        if (SceneObject* object = part->Get())
        {
            object->SetActive(false);
            Destroy(object);
        }
        *part = {};
    }
}

void Dropdown::Pick(int index)
{
    // Runs from the click of a row that Hide destroys; index is a copy, so it stays usable
    // afterwards.
    Hide();
    SetValue(index);
}

SceneObject* Dropdown::CreateBlocker(Canvas& near)
{
    SceneObject* blocker = CreatePart("Blocker", near.RootCanvas()->Owner());
    RectOf(*blocker).StretchToParent();
    // One step above the base and one below the list: with a base order of 10 the blocker sorts at
    // 11 and the list at 12, so row taps reach the list first.
    SortAbove(*blocker, *near.SortingCanvas(), 1);
    AddImage(*blocker, {}, Engine::Color::Clear());
    blocker->AddComponent<Button>()->onClick.AddListener([this] { Hide(); });
    return blocker;
}

SceneObject* Dropdown::CreateList(const Canvas& sorting)
{
    SceneObject* list = CreatePart("Dropdown List", Owner());
    SortAbove(*list, sorting, 2);
    AddImage(*list, listSprite, listColor);

    // Below the caption, or above it where the screen ends first.
    const float height = rowHeight * static_cast<float>(options.size());
    UiRect& own = RectOf(Owner());
    // Row heights are in local units, so they are scaled before being compared with the screen's
    // lower edge at 0. Five rows of 60 at scale 1 need 300: a dropdown whose bottom edge is at 200
    // opens upwards, one at 400 opens downwards.
    const bool upwards = own.WorldRect().min.y - height * own.WorldScale().y < 0.0f;
    UiRect& rect = RectOf(*list);
    rect.anchorMin = {0.0f, upwards ? 1.0f : 0.0f};
    rect.anchorMax = {1.0f, upwards ? 1.0f : 0.0f};
    // The pivot is the list edge that touches the dropdown: its bottom when opening upwards, its
    // top otherwise.
    rect.pivot = {0.5f, upwards ? 0.0f : 1.0f};
    rect.sizeOffset = {0.0f, height};
    rect.anchorOffset = {0.0f, 0.0f};

    for (std::size_t i = 0; i < options.size(); ++i)
    {
        const int index = static_cast<int>(i);
        SceneObject* row = CreatePart("Item " + std::to_string(i), *list);
        UiRect& rowRect = RectOf(*row);
        rowRect.anchorMin = {0.0f, 1.0f};
        rowRect.anchorMax = {1.0f, 1.0f};
        rowRect.pivot = {0.5f, 1.0f};
        rowRect.sizeOffset = {0.0f, rowHeight};
        // Rows hang from the top of the list, y going down: with a row height of 60, row 2 sits at
        // -120.
        rowRect.anchorOffset = {0.0f, -rowHeight * static_cast<float>(i)};
        // The highlight is decided here, while the row is being built.
        AddImage(*row, rowSprite, index == value ? chosenRowColor : rowColor);
        row->AddComponent<Button>()->onClick.AddListener([this, index] { Pick(index); });

        SceneObject* label = CreatePart("Item Label", *row);
        RectOf(*label).StretchToParent();
        auto* text = label->AddComponent<Text>();
        text->SetPlainText(options[i]);
        text->fontSize = fontSize;
        text->color = textColor;
        text->wrap = false;
        text->raycastTarget = false;
    }
    return list;
}

} // namespace Engine::UI
