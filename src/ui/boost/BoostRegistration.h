#pragma once

#include <initializer_list>

#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"

namespace Lumora
{

class SlidePane;

// Registers the boost offer panes and the four boost pages with the component registry, so
// their templates attach them by name.
void RegisterBoostPages();

// The pane a main-page boost button slides with (on the button's parent); none for a button
// without one.
SlidePane* PaneOf(const Engine::Handle<Engine::UI::Button>& button);

// The main page's part in its boost panes: its poll steps them, and each frame it is open outside
// the tutorial their cool-downs count.
void PollBoostPanes(std::initializer_list<const Engine::Handle<Engine::UI::Button>*> buttons);
void UpdateBoostPanes(std::initializer_list<const Engine::Handle<Engine::UI::Button>*> buttons);

} // namespace Lumora
