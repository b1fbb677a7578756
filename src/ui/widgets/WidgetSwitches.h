#pragma once

#include <string>
#include <utility>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace Lumora
{

// Shows or hides a bound object; an unbound one (a template without it) is left alone.
inline void ShowObject(const Engine::Handle<Engine::SceneObject>& object, bool shown)
{
    if (Engine::SceneObject* each = object.Get(); each != nullptr && each->ActiveSelf() != shown)
        each->SetActive(shown);
}

inline void SetTextOf(const Engine::Handle<Engine::UI::Text>& text, std::string value)
{
    if (Engine::UI::Text* each = text.Get())
        each->SetText(std::move(value));
}

} // namespace Lumora
