#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace Lumora
{

// Shows or hides a part of a season page that its template may lack.
inline void SetShown(const Engine::Handle<Engine::SceneObject>& object, bool shown)
{
    if (Engine::SceneObject* target = object.Get())
        target->SetActive(shown);
}

} // namespace Lumora
