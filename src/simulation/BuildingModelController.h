#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace Lumora
{

class FacilityController;

// The construction site standing in for an unbuilt or building district main body: its flag and
// small parts show while the district can be built, its workers while it is being built.
class BuildingModelController : public Engine::Component
{
public:
    // ---- template fields
    Engine::Handle<Engine::SceneObject> smallObject;
    Engine::Handle<Engine::SceneObject> canUpFlag;
    Engine::Handle<Engine::SceneObject> buildWorker;

    void Init(FacilityController& mainBody);
    Engine::SceneObject* CanUpFlag() const { return canUpFlag.Get(); }
    FacilityController* MainBody() const;

    static void Register();

protected:
    void OnFrame() override;

private:
    float lastUpdateTime = 0.0f;
    Engine::Handle<Engine::Component> mainBodyController;
};

} // namespace Lumora
