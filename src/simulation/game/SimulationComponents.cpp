/*
 * Fills the component registry with the simulation's component types, so that scene and template
 * data can name them and set their fields. MeshRenderer is set up here in two passes, one giving
 * it a "parts" setter that builds a mesh from JSON shapes and one giving it a "material" setter.
 * The other types register themselves through their own functions. The last step installs the
 * hooks object that customer code calls for show visits.
 */
#include "simulation/game/SimulationComponents.h"

#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "simulation/BuildingModelController.h"
#include "simulation/CustomCut.h"
#include "simulation/FacilityMaterial.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/game/GameManager.h"
#include "simulation/GameTimeManager.h"
#include "simulation/InteractionPoint.h"
#include "simulation/customers/CustomerComponents.h"
#include "simulation/vehicles/VehicleComponents.h"
#include "simulation/presentation/PresentationComponents.h"
#include "simulation/movies/MoviesManager.h"
#include "simulation/rooms/ArcadeGameMachineController.h"
#include "simulation/rooms/DoorControllers.h"
#include "simulation/customers/CustomerHooks.h"
#include "simulation/rooms/CustomerShowVisitHooks.h"
#include "simulation/rooms/ScreeningRoomLightingController.h"
#include "simulation/rooms/ScreeningRoomsManager.h"
#include "simulation/rooms/WatchMovieItemManager.h"

namespace Lumora
{

namespace
{
// Facility models are data meshes: the renderer's "parts" are the shapes of a model document.
void RegisterModelRenderer()
{
    if (Engine::ComponentRegistry::Find("MeshRenderer") != nullptr)
        return;
    Engine::ComponentRegistry::Register<Engine::MeshRenderer>("MeshRenderer")
        .FieldSetter("parts", [](Engine::MeshRenderer& renderer, const Engine::Json& value, Engine::FieldContext& ctx) {
            if (!value.is_array())
                return ctx.Fail("expected a list of shapes");
            // The setter receives a bare list, while the mesh builder wants a whole document, so
            // the list is wrapped under a "parts" key: two shapes become {"parts": [shape,
            // shape]}. Dumping to text and parsing again turns the Engine::Json value into the
            // nlohmann::json type the builder is given.
            nlohmann::json document = nlohmann::json::parse(Engine::Json{{"parts", value}}.dump());
            renderer.mesh = Engine::MeshBuilder::FromJson(document, renderer.Owner().Name());
            return renderer.mesh != nullptr || ctx.Fail("no usable shape");
        });
}
// A model part can name its material, so a facility finds its light part by it.
void RegisterLightMaterial()
{
    Engine::ComponentRegistry::Register<Engine::MeshRenderer>("MeshRenderer")
        .FieldSetter("material", [](Engine::MeshRenderer& renderer, const Engine::Json& value, Engine::FieldContext& ctx) {
            if (!value.is_string())
                return ctx.Fail("expected a material name");
            // Each renderer gets a Material object of its own, even when two parts give the same
            // name, so changing one part's material object leaves the other's alone.
            renderer.material = std::make_shared<Engine::Material>(value.get<std::string>());
            return true;
        });
}
} // namespace

void RegisterSimulationComponents()
{
    Engine::Material::SetSharedName(FacilityMaterialName);
    RegisterModelRenderer();
    InteractionPoint::Register();
    FacilityController::Register();
    DistrictController::Register();
    DistrictsManager::Register();
    CustomCut::Register();
    BuildingModelController::Register();
    RegisterCustomerComponents();
    RegisterVehicleComponents();
    GameManager::Register();
    GameTimeManager::Register();
    RegisterPresentationComponents();
    MoviesManager::Register();
    ScreeningRoomsManager::Register();
    WatchMovieItemManager::Register();
    ArcadeGameMachineController::Register();
    KTVCompartmentController::Register();
    ToiletController::Register();
    ScreeningRoomLightingController::Register();
    // This has to follow RegisterModelRenderer, whose guard returns early once MeshRenderer is
    // registered; in the opposite order the "parts" setter would not be added.
    RegisterLightMaterial();
    CustomerHooks::Set(std::make_shared<CustomerShowVisitHooks>());
}

} // namespace Lumora
