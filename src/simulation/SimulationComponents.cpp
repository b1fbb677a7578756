/*
 * Fills the component registry with the simulation's component types under their names. One call
 * runs the registration functions in a row, starting with the mesh renderer, whose "parts" field
 * is not copied into a member but turned into a mesh by a setter of its own.
 */
#include "simulation/SimulationComponents.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/GameManager.h"
#include "simulation/GameTimeManager.h"
#include "simulation/InteractionPoint.h"
#include "simulation/presentation/PresentationComponents.h"
#include "simulation/movies/MoviesManager.h"
#include "simulation/rooms/ScreeningRoomsManager.h"
#include "simulation/rooms/WatchMovieItemManager.h"

namespace Lumora
{

namespace
{
// Facility models are data meshes: the renderer's "parts" are the shapes of a model document.
void RegisterModelRenderer()
{
    // A MeshRenderer entry that is already in the registry is kept with the fields it has.
    if (Engine::ComponentRegistry::Find("MeshRenderer") != nullptr)
        return;
    Engine::ComponentRegistry::Register<Engine::MeshRenderer>("MeshRenderer")
        .FieldSetter("parts", [](Engine::MeshRenderer& renderer, const Engine::Json& value, Engine::FieldContext& ctx) {
            if (!value.is_array())
                return ctx.Fail("expected a list of shapes");
            // The mesh builder takes a whole document, so the bare list is wrapped under "parts"
            // again; writing it out and parsing it turns the engine's JSON value into the
            // builder's document type.
            nlohmann::json document = nlohmann::json::parse(Engine::Json{{"parts", value}}.dump());
            renderer.mesh = Engine::MeshBuilder::FromJson(document, renderer.Owner().Name());
            // The mesh is assigned before this check, so a failed build leaves the renderer with a
            // null mesh.
            return renderer.mesh != nullptr || ctx.Fail("no usable shape");
        });
}
} // namespace

void RegisterSimulationComponents()
{
    RegisterModelRenderer();
    InteractionPoint::Register();
    FacilityController::Register();
    DistrictController::Register();
    DistrictsManager::Register();
    GameManager::Register();
    GameTimeManager::Register();
    RegisterPresentationComponents();
    MoviesManager::Register();
    ScreeningRoomsManager::Register();
    WatchMovieItemManager::Register();
}

} // namespace Lumora
