#include <stdexcept>

#include <fmt/format.h>

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Layers.h"
#include "simulation/CinemaHooks.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/FacilityModelPool.h"
#include "simulation/presentation/BuildingModelController.h"
#include "config/assets/FacilityModelConfig.h"

namespace Lumora
{

namespace
{
constexpr std::size_t MaxCombinedVertices = 10000;

bool OnlyHasLumoraMaterial(const Engine::MeshRenderer* renderer)
{
    // No material of its own means the shared one.
    return renderer != nullptr && (!renderer->material || renderer->material->Name() == Engine::Material::SharedName);
}
} // namespace

std::unordered_map<std::string, std::unique_ptr<FacilityModelPool>>& FacilityController::modelPools()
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

void FacilityController::ClearModelPools()
{
    modelPools().clear();
}

FacilityModelPool* FacilityController::ModelPoolFor(const std::string& path)
{
    auto& pools = modelPools();
    auto found = pools.find(path);
    if (found == pools.end())
    {
        const Engine::Template* model = Engine::Resources::LoadTemplate(path);
        if (model == nullptr)
            return nullptr;
        DistrictsManager* manager = DistrictsManager::Instance();
        auto pool = std::make_unique<FacilityModelPool>("FacilityModel_" + path, *model,
                                                        manager != nullptr ? &manager->Owner() : nullptr);
        found = pools.emplace(path, std::move(pool)).first;
    }
    return found->second.get();
}

void FacilityController::CreateModel(std::int32_t newModelLevel)
{
    SetWorkersActive(level != 0);

    if (Engine::SceneObject* shown = facilityModelLOD0.Get())
    {
        shown->SetActive(false);
        if (districtController != nullptr)
        {
            districtController->RemoveModelFromLODGroup(0, shown->GetComponent<Engine::MeshRenderer>());
            // The combined mesh must not keep drawing the model that just left it.
            if (districtController->Initted())
                districtController->CombineFacilityMeshesFromAllGroups();
        }
        facilityModelLOD0.Reset();
    }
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
    if (placement == nullptr)
        return;
    Owner().SetPosition(placement->Position);
    Owner().SetEulerAngles(placement->Rotation);
    Owner().SetLocalScale(placement->Scale);

    std::string path = placement->GetPrefabPath(modelLevel);
    std::string backCull = placement->GetPrefabPath_BackCull(modelLevel);
    if (!backCull.empty() && backCull != path && Engine::Resources::Exists(backCull) &&
        Engine::Resources::LoadTemplate(backCull) != nullptr)
        path = backCull;
    if (path.empty())
        return;

    FacilityModelPool* pool = ModelPoolFor(path);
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
        facilityModelLOD0 = model;
        OnModelUpdate(*model);
    }
    catch (const std::exception& error)
    {
        Engine::Log::Info(fmt::format("{} - {} {} {}", error.what(), facilityId, path, modelLevel));
    }
    TryCombineMeshes();
}

void FacilityController::OnModelUpdate(Engine::SceneObject& model)
{
    model.SetParent(&Owner(), false);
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
            if (!renderer->material || renderer->material->Name().find(Engine::Material::SharedName) != std::string::npos)
                renderer->material = Engine::Material::Shared();
        }
    }
    else if (districtController != nullptr && modelLevel != 0)
    {
        districtController->DisplayAllFacilities();
    }
    else if (districtController != nullptr)
    {
        districtController->HideAllFacilities();
        districtController->HideAllLODLevel();
        if (auto* site = model.GetComponentInChildren<BuildingModelController>(true))
            site->Init(*this);
    }

    if (isMainBody && modelLevel != 0)
        RemoveModelCuts(model);
    else
    {
        if (std::optional<int> layer = Engine::Layers::NameToLayer("Facilities"))
            model.SetLayer(*layer);
        SetModelCuts(model);
        ShowBuildEffect(model);
    }

    if (isFocusing)
        RefreshFocusModel();
}

void FacilityController::TryCombineMeshes()
{
    if (districtController == nullptr || districtController->MainBodyController() == nullptr)
        return;
    if (districtController->MainBodyController()->Level() <= 0 || !Owner().ActiveInHierarchy() || modelLevel == 0)
        return;
    Engine::SceneObject* model = facilityModelLOD0.Get();
    if (model == nullptr)
        return;
    auto* renderer = model->GetComponent<Engine::MeshRenderer>();
    if (renderer == nullptr || !renderer->mesh || renderer->mesh->Vertices().size() > MaxCombinedVertices)
        return;
    if (!OnlyHasLumoraMaterial(renderer))
        return;
    renderer->SetEnabled(false);
    districtController->AddModelToLODGroup(0, renderer);
    if (districtController->Initted())
        districtController->CombineFacilityMeshesFromAllGroups();
}

} // namespace Lumora
