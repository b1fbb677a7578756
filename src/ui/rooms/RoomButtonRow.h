#pragma once

#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"

namespace Lumora
{

// The looks of the numbered room buttons both timetable pages show: the selected room's button
// and number stand out.
struct RoomButtonLooks
{
    std::string navigationDimSprite;
    std::string navigationHighlightSprite;
    std::string numDimColor = "#FFFFFF";
    std::string numHighlightColor = "#FFFFFF";
    float numSize = 33.0f;
    float numSelectedSize = 55.0f;

    void Apply(const Engine::Handle<Engine::UI::Button>& button, const Engine::Handle<Engine::UI::UiRect>& number,
               bool selected) const;
    // The number of a room that cannot be chosen.
    void Dim(const Engine::Handle<Engine::UI::UiRect>& number) const;
};

// Shows or hides a paging arrow; a shown arrow plays its state.
void ShowArrow(const Engine::Handle<Engine::UI::Button>& arrow, const Engine::Handle<Engine::UI::Animator>& animator,
               bool shown, const char* state);

} // namespace Lumora
