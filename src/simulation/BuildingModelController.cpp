/*
 * Switches the site's parts on and off from the state of the main body given to Init. Init sets
 * them once from whether the district is building; OnFrame then retests the build conditions, but
 * only while the level is 0 and no build runs. Without a main body OnFrame returns at once, so
 * Init has to come first.
 */
#include "simulation/BuildingModelController.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/schedule/Time.h"
#include "simulation/DistrictController.h"
#include "simulation/FacilityController.h"

namespace Lumora
{
namespace
{
void Show(const Engine::Handle<Engine::SceneObject>& part, bool shown)
{
    if (Engine::SceneObject* object = part.Get())
        object->SetActive(shown);
}

bool DistrictBuilding(const FacilityController& mainBody)
{
    return mainBody.DistrictController() != nullptr && mainBody.DistrictController()->IsBuilding();
}
} // namespace

FacilityController* BuildingModelController::MainBody() const
{
    // The cast is unchecked; it holds because Init stores nothing but a FacilityController in this
    // handle.
    return static_cast<FacilityController*>(mainBodyController.Get());
}

void BuildingModelController::Init(FacilityController& mainBody)
{
    mainBodyController = &mainBody;
    const bool building = DistrictBuilding(mainBody);
    // Provisional for an unbuilt site: the next OnFrame that runs the test sets flag and small
    // parts by the real conditions.
    Show(canUpFlag, !building);
    Show(smallObject, building);
    Show(buildWorker, building);
    // A site taken again from its pool tests at once.
    lastUpdateTime = 0.0f;
}

void BuildingModelController::OnFrame()
{
    FacilityController* mainBody = MainBody();
    if (mainBody == nullptr || mainBody->Level() > 0 || DistrictBuilding(*mainBody))
        return;
    lastUpdateTime -= Engine::Time::DeltaTime();
    if (lastUpdateTime > 0.0f)
        return;
    lastUpdateTime = 1.0f;
    const bool canBuild = mainBody->Levels().IsUpdateConditionEnough();
    Show(canUpFlag, canBuild);
    Show(smallObject, canBuild);
}

void BuildingModelController::Register()
{
    Engine::ComponentRegistry::Register<BuildingModelController>("BuildingModelController")
        .Field("smallObject", &BuildingModelController::smallObject)
        .Field("canUpFlag", &BuildingModelController::canUpFlag)
        .Field("buildWorker", &BuildingModelController::buildWorker);
}

} // namespace Lumora
