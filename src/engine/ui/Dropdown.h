#pragma once

#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Engine::UI
{

class Canvas;

// A caption that shows the chosen option and, on a tap, opens a list of rows, one per option: a
// tap on a row picks it, a tap anywhere else closes the list. The list is built anew at every
// opening from images and labels, so options replaced meanwhile show at once; it sorts above the
// canvas the dropdown stands in, over a clear full-screen blocker that takes the outside taps.
class Dropdown : public Selectable, public IPointerClickHandler
{
public:
    Handle<Text> captionText;          // shows the chosen option's text (empty when none is)
    std::vector<std::string> options;  // read through Options(); templates set it here
    int value = -1;                    // the chosen option; -1 when none is
    float rowHeight = 60.0f;
    float fontSize = 28.0f;
    std::string listSprite;            // behind the rows; empty: a flat colour
    std::string rowSprite;
    Engine::Color listColor = Engine::Color::White();
    Engine::Color rowColor = Engine::Color::White();
    Engine::Color chosenRowColor{0.85f, 0.85f, 0.85f, 1.0f};
    Engine::Color textColor{0.2f, 0.2f, 0.2f, 1.0f};
    UIEvent<int> onValueChanged;

    const std::vector<std::string>& Options() const { return options; }
    // Replaces every option; the choice stays where it still fits, else falls to the last one.
    // An open list is built again with the new rows.
    void SetOptions(std::vector<std::string> replacement);
    int Value() const { return value; }
    // Below 0 means none chosen (-1); past the end, the last option. Told only when it changes.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    // The caption shows the chosen option again (after options or value were set directly).
    void RefreshShownValue();

    bool IsExpanded() const { return list_.Get() != nullptr; }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    int Clamped(int index) const;
    void Pick(int index);
    SceneObject* CreateBlocker(Canvas& near);
    SceneObject* CreateList(const Canvas& sorting);

    Handle<SceneObject> list_;
    Handle<SceneObject> blocker_;
};

} // namespace Engine::UI
