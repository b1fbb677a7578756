#pragma once

#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "ui/rooms/RoomWidgets.h"

namespace Lumora
{

// A value of the movie pages and the text that stands in its place when there is none (no room,
// no price): one of the two is shown.
inline void ShowValueOrNone(const Engine::Handle<Engine::UI::Text>& value, const Engine::Handle<Engine::UI::Text>& none,
                            bool hasValue, std::string text)
{
    ShowOwner(value, hasValue);
    ShowOwner(none, !hasValue);
    if (hasValue)
        SetText(value, std::move(text));
}

} // namespace Lumora
