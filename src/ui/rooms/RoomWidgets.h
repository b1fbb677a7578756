#pragma once

#include <string>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace Lumora
{

// The small widget moves the timetable pages repeat; a widget the template lacks is skipped.
inline void ShowObject(const Engine::Handle<Engine::SceneObject>& object, bool shown)
{
    if (Engine::SceneObject* target = object.Get())
        target->SetActive(shown);
}

template <typename T>
void ShowOwner(const Engine::Handle<T>& widget, bool shown)
{
    if (T* target = widget.Get())
        target->Owner().SetActive(shown);
}

inline void SetText(const Engine::Handle<Engine::UI::Text>& label, std::string text)
{
    if (Engine::UI::Text* target = label.Get())
        target->text = std::move(text);
}

} // namespace Lumora
