/*
 * Merges the static models of a district into one mesh per detail group and switches which group
 * is drawn. InitLODGroup must run first, because it sizes the model lists and creates one renderer
 * per group; models are then added or removed, and RecombineFacilityMeshes marks the result stale.
 * The merge itself waits until OnAfterFrame in a run that draws, or until CombinedMeshOfGroup is
 * called. One stale flag covers all groups, so a merge rebuilds every one of them.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"

namespace Lumora
{

namespace
{
std::int32_t GroupCount()
{
    // At least one group exists, even without a manager or with LODLevels at 0.
    DistrictsManager* manager = DistrictsManager::Instance();
    return manager != nullptr ? std::max(1, manager->LODLevels) : 1;
}

std::int32_t CurrentGroup()
{
    DistrictsManager* manager = DistrictsManager::Instance();
    return manager != nullptr ? manager->CurrentLODLevel : 0;
}
} // namespace

void DistrictController::DestroyPlaceholderMeshes()
{
    std::vector<Engine::MeshRenderer*> placeholders;
    Owner().GetComponentsInChildren<Engine::MeshRenderer>(placeholders, false);
    for (Engine::MeshRenderer* placeholder : placeholders)
    {
        // A renderer on the district's own object is removed alone, since destroying that object
        // would take this controller with it.
        if (&placeholder->Owner() == &Owner())
            Engine::Destroy(placeholder);
        else
            Engine::Destroy(&placeholder->Owner());
    }
}

void DistrictController::InitLODGroup()
{
    std::int32_t count = GroupCount();
    facilityModelsLODGroup.assign(static_cast<std::size_t>(count), {});
    meshRendererLODGroup.clear();
    for (std::int32_t i = 0; i < count; ++i)
    {
        Engine::SceneObject* group = Engine::SceneObject::Create(fmt::format("CombinedMeshLOD{}", i), &Owner());
        group->SetLocalPosition(glm::vec3(0.0f));
        auto* renderer = group->AddComponent<Engine::MeshRenderer>();
        // The group starts with an empty mesh, so the renderer has something valid to hold before
        // the first merge.
        renderer->mesh = std::make_shared<Engine::Mesh>(group->Name());
        renderer->material = Engine::Material::Shared();
        meshRendererLODGroup.emplace_back(renderer);
    }
}

Engine::MeshRenderer* DistrictController::CombinedMeshOfGroup(std::int32_t group)
{
    // Pending changes are merged first, so the caller does not receive an outdated mesh.
    CombinePendingMeshes();
    return RendererOfGroup(group);
}

Engine::MeshRenderer* DistrictController::RendererOfGroup(std::int32_t group) const
{
    if (group < 0 || static_cast<std::size_t>(group) >= meshRendererLODGroup.size())
        return nullptr;
    // The cast relies on InitLODGroup storing only mesh renderers in this list.
    return static_cast<Engine::MeshRenderer*>(meshRendererLODGroup[static_cast<std::size_t>(group)].Get());
}

void DistrictController::AddModelToLODGroup(std::int32_t group, Engine::MeshRenderer* meshPart)
{
    // Before InitLODGroup the list is empty, so every group is out of range and the call does
    // nothing.
    if (meshPart == nullptr || group < 0 || static_cast<std::size_t>(group) >= facilityModelsLODGroup.size())
        return;
    facilityModelsLODGroup[static_cast<std::size_t>(group)].emplace_back(meshPart);
}

void DistrictController::RemoveModelFromLODGroup(std::int32_t group, Engine::MeshRenderer* meshPart)
{
    if (meshPart == nullptr || group < 0 || static_cast<std::size_t>(group) >= facilityModelsLODGroup.size())
        return;
    auto& parts = facilityModelsLODGroup[static_cast<std::size_t>(group)];
    Engine::Handle<Engine::Component> handle(meshPart);
    auto found = std::find(parts.begin(), parts.end(), handle);
    // Removes one entry, so a model added twice stays in once. Neither adding nor removing marks
    // the meshes stale; RecombineFacilityMeshes has to follow.
    if (found != parts.end())
        parts.erase(found);
}

void DistrictController::RecombineFacilityMeshes()
{
    combinedMeshesStale = true;
}

void DistrictController::OnAfterFrame()
{
    if (combinedMeshesStale && Engine::Application::DrawsFrames())
        CombinePendingMeshes();
}

void DistrictController::CombinePendingMeshes()
{
    if (!combinedMeshesStale)
        return;
    combinedMeshesStale = false;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(facilityModelsLODGroup.size()); ++i)
        CombineFacilityMeshesFromLODGroup(i);
}

void DistrictController::CombineFacilityMeshesFromLODGroup(std::int32_t group)
{
    Engine::MeshRenderer* target = RendererOfGroup(group);
    if (target == nullptr)
        return;
    std::vector<Engine::MeshBuilder::CombineEntry> entries;
    // Vertices go from the part's space to world space and then into the district's, where the
    // group object sits at the origin. Without rotation or scale, a part at x = 12 in a district
    // at x = 10 lands at x = 2.
    glm::mat4 toDistrict = Owner().WorldToLocal();
    for (const auto& handle : facilityModelsLODGroup[static_cast<std::size_t>(group)])
    {
        auto* part = static_cast<Engine::MeshRenderer*>(handle.Get());
        // A model destroyed without being removed leaves a handle that yields null here and is
        // passed over.
        if (part == nullptr || !part->mesh)
            continue;
        entries.push_back({part->mesh.get(), toDistrict * part->Owner().LocalToWorld()});
    }
    // Rebuilt also when the last model has left: an emptied group draws nothing.
    if (entries.empty())
        target->mesh = std::make_shared<Engine::Mesh>(target->Owner().Name());
    else
        target->mesh = Engine::MeshBuilder::Combine(entries, target->Owner().Name());
}

void DistrictController::DisplayCurrentLODLevel()
{
    std::int32_t current = CurrentGroup();
    // A current level outside the existing groups matches none, so all of them are switched off.
    for (std::size_t i = 0; i < meshRendererLODGroup.size(); ++i)
        if (auto* renderer = RendererOfGroup(static_cast<std::int32_t>(i)))
            renderer->SetEnabled(static_cast<std::int32_t>(i) == current);
}

void DistrictController::HideAllLODLevel()
{
    for (std::size_t i = 0; i < meshRendererLODGroup.size(); ++i)
        if (auto* renderer = RendererOfGroup(static_cast<std::int32_t>(i)))
            renderer->SetEnabled(false);
}

} // namespace Lumora
