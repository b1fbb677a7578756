#pragma once

#include <string>
#include <type_traits>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace Lumora::RefitWidgets
{

// Shows or hides a widget's object; a widget the template does not have is skipped.
inline void Show(Engine::SceneObject* object, bool shown)
{
    if (object != nullptr && object->ActiveSelf() != shown)
        object->SetActive(shown);
}

template <typename T>
void Show(const Engine::Handle<T>& handle, bool shown)
{
    if constexpr (std::is_same_v<T, Engine::SceneObject>)
        Show(handle.Get(), shown);
    else if (T* widget = handle.Get())
        Show(&widget->Owner(), shown);
}

inline void Write(const Engine::Handle<Engine::UI::Text>& handle, std::string text)
{
    if (auto* label = handle.Get())
        label->SetText(std::move(text));
}

} // namespace Lumora::RefitWidgets
