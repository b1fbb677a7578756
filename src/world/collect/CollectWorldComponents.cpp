/*
 * Adds the collection building to the game scene and registers the components its templates can
 * name. Registration also subscribes a scene-loaded callback, which looks for the districts
 * manager and creates the building from its template when the scene has none.
 */
#include "world/collect/CollectWorldComponents.h"

#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneManager.h"
#include "simulation/DistrictsManager.h"
#include "world/collect/CollectManController.h"
#include "world/collect/CollectSystemController.h"
#include "world/collect/WannderPoint.h"

namespace Lumora
{

namespace
{
constexpr const char* BuildingTemplate = "Templates/World/CollectionBuilding";

// The cinema's scene is the one with the districts; the building joins it once it has loaded, so
// the scene document itself holds only what the simulation knows.
void PlaceBuilding(Engine::Scene&)
{
    // The second search keeps the building single: a scene that already holds one, from an earlier
    // load or its own document, is left as it is.
    if (Engine::SceneManager::FindObjectOfType<DistrictsManager>(true) == nullptr ||
        Engine::SceneManager::FindObjectOfType<CollectSystemController>(true) != nullptr)
        return;
    if (const Engine::Template* building = Engine::Resources::LoadTemplate(BuildingTemplate))
        building->CreateInstance(nullptr);
    else
        Engine::Log::Error("collection building: no template '{}'", BuildingTemplate);
}
} // namespace

void RegisterCollectWorldComponents()
{
    // A local static is initialised once, so calling this function again does not subscribe the
    // callback twice. The cast to void below only quiets the unused-variable warning.
    static const int placing = Engine::SceneManager::AddSceneLoaded(&PlaceBuilding);
    (void)placing;
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<CollectSystemController>("CollectSystemController");
    // Only the pause, the pose and the standing place are registered. The neighbour indices are
    // left out and start at -1.
    ComponentRegistry::Register<WannderPoint>("WannderPoint")
        .Field("stopTime", &WannderPoint::stopTime)
        .Field("animName", &WannderPoint::animName)
        .Field("animTarget", &WannderPoint::animTarget);
    ComponentRegistry::Register<CollectManController>("CollectManController")
        .Field("man", &CollectManController::man)
        .Field("anim", &CollectManController::anim)
        .Field("pointsParent", &CollectManController::pointsParent)
        .Field("points", &CollectManController::points);
}

} // namespace Lumora
