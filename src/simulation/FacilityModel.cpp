/*
 * Swaps the model a facility shows when its level changes. Create hides the old model, which
 * returns it to its pool, places the facility, takes a model for the new level and passes it to
 * the facility's OnModelUpdate, whose base fitting is Fit. Fit attaches the model, sets materials
 * and navigation cuts, and for a main body shows or hides the rest of the district.
 * TryCombineMeshes runs last and may hand the drawing over to the district's combined mesh. The
 * pools are static and shared by all facilities, so a model may arrive with the parent, cuts and
 * renderer state of its former user.
 */
#include "simulation/FacilityModel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/nav/NavComponents.h"
#include "engine/nav/NavWorld.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Layers.h"
#include "framework/core/SceneObjectExtensions.h"
#include "simulation/CustomCut.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/FacilityModelPool.h"
#include "simulation/BuildingModelController.h"
#include "config/assets/FacilityModelConfig.h"

namespace Lumora
{

namespace
{
// A model with exactly this many vertices still merges; a larger one keeps drawing itself.
constexpr std::size_t MaxCombinedVertices = 10000;
constexpr float MinCutHeight = CustomCut::MinCutHeight;
// Walkers keep this much room around a model's bounds.
constexpr float BoundsMargin = 0.2f;

std::vector<Engine::NavCut*> CutsOf(const Engine::SceneObject& model)
{
    std::vector<Engine::NavCut*> cuts;
    model.GetComponentsInChildren(cuts, true);
    return cuts;
}

// The name must match exactly here, while Fit accepts any name that contains the shared one and
// swaps in the shared material. Fit therefore has to run before this test for such models to
// merge.
bool OnlyHasLumoraMaterial(const Engine::MeshRenderer* renderer)
{
    // No material of its own means the shared one.
    return renderer != nullptr && (!renderer->material || renderer->material->Name() == Engine::Material::SharedName());
}
} // namespace

// Go through this function rather than keeping the map or a pool pointer: when the runtime's
// serial differs from the last one seen, the map is cleared and earlier pool pointers are dead.
// Having no runtime counts as serial 0.
std::unordered_map<std::string, std::unique_ptr<FacilityModelPool>>& FacilityModel::Pools()
{
    static std::unordered_map<std::string, std::unique_ptr<FacilityModelPool>> pools;
    // The pools' objects and templates belong to one run: a new runtime starts without them.
    static std::uint64_t runOfPools = 0;
    Engine::Runtime* runtime = Engine::Runtime::Current();
    std::uint64_t run = runtime != nullptr ? runtime->Serial() : 0;
    if (run != runOfPools)
    {
        pools.clear();
        runOfPools = run;
    }
    return pools;
}

void FacilityModel::ClearPools()
{
    Pools().clear();
}

FacilityModelPool* FacilityModel::PoolFor(const std::string& path)
{
    auto& pools = Pools();
    auto found = pools.find(path);
    if (found == pools.end())
    {
        // A failed load stores nothing, so a later call for the same path tries again.
        const Engine::Template* model = Engine::Resources::LoadTemplate(path);
        if (model == nullptr)
            return nullptr;
        DistrictsManager* manager = DistrictsManager::Instance();
        auto pool = std::make_unique<FacilityModelPool>("FacilityModel_" + path, *model,
                                                        manager != nullptr ? &manager->Owner() : nullptr);
        // The map owns the pool through a unique_ptr, so the returned pointer stays valid when
        // later paths make the map grow.
        found = pools.emplace(path, std::move(pool)).first;
    }
    return found->second.get();
}

void FacilityModel::FindWorkers()
{
    workers.clear();
    // Children are pushed in reverse so that the stack yields them in their own order, depth
    // first.
    std::vector<Engine::SceneObject*> stack(facility.Owner().Children().rbegin(), facility.Owner().Children().rend());
    std::optional<int> passengersLayer = Engine::Layers::NameToLayer("Passengers");
    while (!stack.empty())
    {
        Engine::SceneObject* child = stack.back();
        stack.pop_back();
        // An inactive part is skipped with everything below it. The search must therefore run
        // while the figures are still active: after SetWorkersActive(false) it would find none and
        // the list would be lost.
        if (!child->IsAlive() || !child->ActiveInHierarchy())
            continue;
        // Staff figures are the active parts on the customers' layer; they show only once built.
        if (passengersLayer && child->Layer() == *passengersLayer)
            workers.emplace_back(child);
        for (auto it = child->Children().rbegin(); it != child->Children().rend(); ++it)
            stack.push_back(*it);
    }
}

void FacilityModel::SetWorkersActive(bool active)
{
    for (const auto& worker : workers)
        if (Engine::SceneObject* object = worker.Get())
            object->SetActive(active);
}

void FacilityModel::Create(std::int32_t newModelLevel)
{
    // Done before any early return, so the figures follow the facility's level even when no model
    // can be shown.
    SetWorkersActive(facility.Level() != 0);
    Lumora::DistrictController* districtController = facility.DistrictController();
    const std::int32_t facilityId = facility.FacilityId();

    if (Engine::SceneObject* old = shown.Get())
    {
        // Deactivating is what gives the model back to its pool. It comes before Take, so the same
        // instance can be handed out again if the new level uses the same path.
        old->SetActive(false);
        if (districtController != nullptr)
        {
            districtController->RemoveModelFromLODGroup(0, old->GetComponent<Engine::MeshRenderer>());
            // The combined mesh must not keep drawing the model that just left it.
            if (districtController->Initted())
                districtController->RecombineFacilityMeshes();
        }
        shown.Reset();
    }
    // Set before the model is fitted, because Fit and TryCombineMeshes both decide by it.
    modelLevel = newModelLevel;

    const FacilityModelInfo* placement = nullptr;
    try
    {
        if (auto* config = FacilityModelConfig::Instance())
            placement = &config->GetInfoById(facilityId);
    }
    catch (const std::exception& error)
    {
        Engine::Log::Error("FacilityController {}: {}", facilityId, error.what());
    }
    // Without a placement the facility ends up with no model: the old one is already hidden and
    // shown is empty.
    if (placement == nullptr)
        return;
    facility.Owner().SetPosition(placement->Position);
    facility.Owner().SetEulerAngles(placement->Rotation);
    facility.Owner().SetLocalScale(placement->Scale);

    std::string path = placement->GetPrefabPath(modelLevel);
    std::string backCull = placement->GetPrefabPath_BackCull(modelLevel);
    // The back-cull variant wins only if it has a path of its own, exists and loads; otherwise the
    // plain path stays in use.
    if (!backCull.empty() && backCull != path && Engine::Resources::Exists(backCull) &&
        Engine::Resources::LoadTemplate(backCull) != nullptr)
        path = backCull;
    if (path.empty())
        return;

    FacilityModelPool* pool = PoolFor(path);
    try
    {
        if (pool == nullptr)
            throw std::runtime_error("no model template");
        Engine::SceneObject* model = pool->Take();
        if (model == nullptr)
            throw std::runtime_error("the model template could not be instanced");
        // A model taken again may have been merged before and so have its own drawing off.
        if (auto* renderer = model->GetComponent<Engine::MeshRenderer>())
            renderer->SetEnabled(true);
        // Recorded before OnModelUpdate, so that code reached from there already gets the new
        // model from Shown().
        shown = model;
        facility.OnModelUpdate(*model);
    }
    catch (const std::exception& error)
    {
        Engine::Log::Info(fmt::format("{} - {} {} {}", error.what(), facilityId, path, modelLevel));
    }
    // Also reached after a failure above; with nothing shown it returns without touching the
    // district.
    TryCombineMeshes();
}

void FacilityModel::Fit(Engine::SceneObject& model)
{
    Lumora::DistrictController* districtController = facility.DistrictController();
    const bool isMainBody = facility.IsMainBody();
    // A pooled model may still hang under the facility that used it last, so parent and local
    // transform are all set anew.
    model.SetParent(&facility.Owner(), false);
    model.SetLocalPosition(glm::vec3(0.0f));
    model.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    model.SetLocalScale(glm::vec3(1.0f));

    if (!isMainBody)
    {
        std::vector<Engine::MeshRenderer*> renderers;
        model.GetComponentsInChildren<Engine::MeshRenderer>(renderers, true);
        for (Engine::MeshRenderer* renderer : renderers)
        {
            renderer->SetEnabled(true);
            if (!renderer->material || renderer->material->Name().find(Engine::Material::SharedName()) != std::string::npos)
                renderer->material = Engine::Material::Shared();
        }
    }
    else if (districtController != nullptr && modelLevel != 0)
    {
        // For a main body the model level decides the whole district: any level but 0 shows the
        // facilities, while 0 is the building site, which hides them and the LOD levels and starts
        // the site's controller.
        districtController->DisplayAllFacilities();
    }
    else if (districtController != nullptr)
    {
        districtController->HideAllFacilities();
        districtController->HideAllLODLevel();
        if (auto* site = model.GetComponentInChildren<BuildingModelController>(true))
            site->Init(facility);
    }

    // A main body above its site stage keeps no cuts, so it does not block walkers; its site and
    // all other facilities do.
    if (isMainBody && modelLevel != 0)
        RemoveCuts(model);
    else
    {
        if (std::optional<int> layer = Engine::Layers::NameToLayer("Facilities"))
            model.SetLayer(*layer);
        SetCuts(model);
        facility.Focusing().ShowBuildEffect(model);
    }

    // Last, so that the focus picks up the model with its final materials and layer.
    if (facility.Focusing().IsFocusing())
        facility.Focusing().RefreshFocusModel();
}

// Merges the shown model only when the district's main body is above level 0, the facility is
// active, the model is not of level 0, and its root renderer has a small enough mesh in the shared
// material. In every other case the model goes on drawing itself.
void FacilityModel::TryCombineMeshes()
{
    Lumora::DistrictController* districtController = facility.DistrictController();
    if (districtController == nullptr || districtController->MainBodyController() == nullptr)
        return;
    if (districtController->MainBodyController()->Level() <= 0 || !facility.Owner().ActiveInHierarchy() || modelLevel == 0)
        return;
    Engine::SceneObject* model = shown.Get();
    if (model == nullptr)
        return;
    auto* renderer = model->GetComponent<Engine::MeshRenderer>();
    if (renderer == nullptr || !renderer->mesh || renderer->mesh->Vertices().size() > MaxCombinedVertices)
        return;
    if (!OnlyHasLumoraMaterial(renderer))
        return;
    // The combined mesh draws this model from now on, so its own renderer would draw it twice.
    // Create and Fit switch the renderer on again when the model is reused.
    renderer->SetEnabled(false);
    districtController->AddModelToLODGroup(0, renderer);
    // Before the district is initialised the model is only added to the group, and no rebuild is
    // started here.
    if (districtController->Initted())
        districtController->RecombineFacilityMeshes();
}

void FacilityModel::SetCuts(Engine::SceneObject& model)
{
    std::vector<Engine::NavCut*> cuts;
    if (Engine::NavCut* own = model.GetComponent<Engine::NavCut>())
        cuts.push_back(own);
    if (!facility.customCut)
    {
        const Engine::Bounds bounds = Corvane::SceneObjectExtensions::GetBoundsRecursive(&model);
        const glm::vec3 size = bounds.Size();
        // A reused model gets its existing cut resized instead of a second one. Bounds of 2 by 3
        // give a cut of 2.2 by 3.2, and flat models are raised to MinCutHeight.
        Engine::NavCut* cut = cuts.empty() ? model.AddComponent<Engine::NavCut>() : cuts.front();
        cut->Set(size.x + BoundsMargin, std::max(size.y, MinCutHeight), size.z + BoundsMargin, glm::vec3(0.0f));
    }
    else
    {
        std::vector<CustomCut*> markers;
        facility.Owner().GetComponentsInChildren(markers, true);
        // A model taken again from its pool keeps the number of cuts it was given first.
        if (cuts.empty())
            for (std::size_t i = 0; i < markers.size(); ++i)
                cuts.push_back(model.AddComponent<Engine::NavCut>());
        const glm::quat turn = facility.Owner().Rotation();
        for (std::size_t i = 0; i < std::min(cuts.size(), markers.size()); ++i)
        {
            // Facilities stand at quarter turns, so a turned size is still the box's size: the
            // sizes are used by their magnitude.
            const glm::vec3 size = turn * markers[i]->Size();
            // A marker of size (2, 1, 4) turned a quarter about the vertical becomes 4 by 2 once
            // the signs are dropped. The height comes from the unturned size, and the offset is
            // turned but keeps its signs.
            cuts[i]->Set(std::fabs(size.x), std::max(markers[i]->Size().y, MinCutHeight), std::fabs(size.z),
                         turn * markers[i]->Owner().LocalPosition());
        }
    }
    Engine::NavWorld::ApplyCuts();
}

void FacilityModel::RemoveCuts(Engine::SceneObject& model)
{
    // The cuts are gathered from the whole model into a separate list first, so destroying them
    // does not disturb the loop.
    for (Engine::NavCut* cut : CutsOf(model))
    {
        // Off at once, so that the change is applied now rather than when the component goes.
        cut->SetEnabled(false);
        Engine::Destroy(cut);
    }
    Engine::NavWorld::ApplyCuts();
}

} // namespace Lumora
