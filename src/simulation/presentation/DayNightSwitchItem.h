#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace Lumora
{

// Shows its group of night-only objects while the cinema is in its night state.
class DayNightSwitchItem : public Engine::Component
{
public:
    Engine::Handle<Engine::SceneObject> items;

    static void Register();

protected:
    void OnFrame() override;
};

} // namespace Lumora
