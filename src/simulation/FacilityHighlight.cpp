/*
 * Shows a pulsing copy of a facility's model and works out the camera framing for it. Refresh
 * takes a copy from a model pool, gives it a material of its own and starts the pulse, which
 * OnFrame advances; Hide ends this and lets the copy go. The copy is reused, so swapped materials
 * and hidden parts are recorded for RestoreCopy. The framing is separate: a first position and
 * size come from the facility, the final ones from those and the camera settings.
 */
#include "simulation/FacilityHighlight.h"

#include <string>

#include "config/assets/FacilityModelConfig.h"
#include "config/assets/UIConfig.h"
#include "config/lumora/FacilityData.h"
#include "engine/core/Log.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/schedule/Time.h"
#include "simulation/DistrictController.h"
#include "simulation/FacilityController.h"
#include "simulation/FacilityModelPool.h"
#include "simulation/services/CameraService.h"
#include "simulation/presentation/FocusFraming.h"

namespace Lumora
{
namespace
{
// Distance the copy is pulled toward the camera, so that its faces do not coincide with those of
// the model beneath.
constexpr float TowardCamera = 0.1f;

// How much of the highlight's colour the copy adds to its lit colours.
constexpr float HighlightGlow = 0.45f;

std::string MaterialName(const std::string& path)
{
    // "Mats/Glow" gives "Glow"; an empty path or one ending in a slash gives the fallback name.
    const auto slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.empty() ? std::string("FacilityHighlight") : name;
}

bool TakesHighlight(const Engine::MeshRenderer& renderer)
{
    // A renderer without a material counts as well. Parts that fail this test are hidden on the
    // copy instead.
    return !renderer.material || renderer.material->Name().find(Engine::Material::SharedName()) != std::string::npos;
}

// The template path of a level's copy: the back-culled one when it loads, else the plain one.
std::string CopyPath(const FacilityModelInfo& placement, std::int32_t level)
{
    const std::string plain = placement.GetPrefabPath(level);
    const std::string backCull = placement.GetPrefabPath_BackCull(level);
    if (!backCull.empty() && backCull != plain && Engine::Resources::Exists(backCull) &&
        Engine::Resources::LoadTemplate(backCull) != nullptr)
        return backCull;
    return plain;
}
} // namespace

FacilityHighlight& FacilityHighlight::Of(FacilityController& facility)
{
    if (FacilityHighlight* found = Find(facility))
        return *found;
    return *facility.Owner().AddComponent<FacilityHighlight>();
}

FacilityHighlight* FacilityHighlight::Find(const FacilityController& facility)
{
    return facility.Owner().GetComponent<FacilityHighlight>();
}

void FacilityHighlight::Refresh(FacilityController& facility)
{
    if (facility.IsMainBody())
        return;
    // Hiding first lets the previous copy go and brings back an own model it had hidden, so the
    // checks below do not see the state of an earlier highlight. The early returns then leave no
    // old copy showing.
    Hide(facility);

    const std::int32_t level = facility.Model().Level() == 0 ? 1 : facility.Model().Level();
    auto* config = FacilityModelConfig::Instance();
    if (config == nullptr)
        return;
    const FacilityModelInfo* placement = nullptr;
    try
    {
        placement = &config->GetInfoById(facility.FacilityId());
    }
    catch (const std::exception& error)
    {
        Engine::Log::Info("{} - {} highlight", error.what(), facility.FacilityId());
        return;
    }
    if (placement->GetPrefabPath(level).empty())
        return;
    // The copy is parented with a zero local offset, so the facility itself must stand at the
    // configured placement first.
    facility.Owner().SetPosition(placement->Position);
    facility.Owner().SetEulerAngles(placement->Rotation);
    facility.Owner().SetLocalScale(placement->Scale);

    const std::string path = CopyPath(*placement, level);
    FacilityModelPool* pool = FacilityModel::PoolFor(path);
    Engine::SceneObject* copy = pool != nullptr ? pool->Take() : nullptr;
    if (copy == nullptr)
    {
        // A template that does not load shows no highlight; the game goes on.
        Engine::Log::Info("no model template - {} {} {}", facility.FacilityId(), path, level);
        return;
    }
    if (auto* root = copy->GetComponent<Engine::MeshRenderer>())
        root->SetEnabled(true);
    copy->SetParent(&facility.Owner(), false);
    copy->SetLocalPosition(glm::vec3(0.0f));
    copy->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    copy->SetLocalScale(glm::vec3(1.0f));
    // This shift has to follow the local reset, which would wipe it out. Without a main camera the
    // copy stays in place.
    if (const Engine::CameraComponent* camera = Engine::CameraComponent::Main())
        copy->SetPosition(copy->Position() - TowardCamera * camera->Owner().Forward());
    // Hide goes by this handle, so from here on it can undo the changes made below.
    focusModel = copy;

    // Each copy has a material of its own, so two focused facilities never pulse one material.
    const UIConfig* ui = UIConfig::Instance();
    material = std::make_shared<Engine::Material>(MaterialName(ui != nullptr ? ui->FacilityHighlightMaterial : ""));
    std::vector<Engine::MeshRenderer*> renderers;
    copy->GetComponentsInChildren<Engine::MeshRenderer>(renderers, true);
    for (Engine::MeshRenderer* renderer : renderers)
    {
        if (TakesHighlight(*renderer))
        {
            replacedMaterials.push_back({renderer, renderer->material});
            renderer->material = material;
        }
        else if (renderer->Owner().ActiveSelf())
        {
            // Only parts that were active are noted, so RestoreCopy does not switch on one that
            // came switched off.
            hiddenParts.emplace_back(&renderer->Owner());
            renderer->Owner().SetActive(false);
        }
    }

    const bool built = facility.Level() != 0;
    const Engine::Color color = ui == nullptr ? Engine::Color::White()
                                : built      ? ui->FacilityHighlightWhite
                                             : ui->FacilityHighlightBlue;
    const glm::vec2 range = ui == nullptr ? glm::vec2(0.39f, 0.75f)
                            : built      ? ui->FacilityAlphaRangeWhite
                                         : ui->FacilityAlphaRangeBlue;
    const float duration = ui == nullptr ? 0.7f : built ? ui->FacilityAlphaDurationWhite : ui->FacilityAlphaDurationBlue;
    // The colour starts at the first alpha of the range, where the pulse starts too; without a UI
    // config the range is 0.39 to 0.75.
    material->Values().SetColor("_Color", color.WithAlpha(range.x));
    // The copy keeps its model's own colours, so over a built model a tint alone leaves it
    // looking the same; its colour added as light is what makes the pulse show.
    material->Values().SetColor("_Emission", Engine::Color{color.r * HighlightGlow, color.g * HighlightGlow,
                                                           color.b * HighlightGlow, 0.0f});
    pulse.Start(material, range.x, range.y, duration);

    // The own model of an unbuilt facility gives way to the preview. It is noted only when it is
    // switched off here, so Hide does not show a model that was already inactive.
    if (!built)
        if (Engine::SceneObject* own = facility.Model().Shown(); own != nullptr && own->ActiveSelf())
        {
            own->SetActive(false);
            hiddenOwnModel = own;
        }
}

void FacilityHighlight::RestoreCopy()
{
    // A renderer that is gone yields null and is skipped. The cast holds because Refresh stores
    // only mesh renderers here.
    for (const Replaced& entry : replacedMaterials)
        if (auto* renderer = static_cast<Engine::MeshRenderer*>(entry.renderer.Get()))
            renderer->material = entry.material;
    replacedMaterials.clear();
    for (const auto& part : hiddenParts)
        if (Engine::SceneObject* object = part.Get())
            object->SetActive(true);
    hiddenParts.clear();
}

void FacilityHighlight::Hide(FacilityController& facility)
{
    Engine::SceneObject* copy = focusModel.Get();
    if (copy == nullptr)
        return;
    // Restoring comes before the copy is let go, so its next user does not get the highlight
    // material or missing parts.
    RestoreCopy();
    copy->SetActive(false);
    focusModel.Reset();
    pulse.Kill();
    material.reset();
    // Only a model the facility still shows comes back; one it has given up belongs to its pool.
    if (Engine::SceneObject* own = hiddenOwnModel.Get(); own != nullptr && own == facility.Model().Shown())
        own->SetActive(true);
    hiddenOwnModel.Reset();
}

void FacilityHighlight::InitFocusPositionAndSize(FacilityController& facility)
{
    // A size above zero marks the framing as computed, so later moves of the facility are not
    // followed.
    if (initFocusSize > 0.0f)
        return;
    // The offset lies on the ground plane, its y going to world z: a facility at (10, 0, 5) with
    // offset (1, -2) gives (11, 0, 3).
    initFocusPosition =
        facility.Owner().Position() + glm::vec3(facility.cameraOffsetPos.x, 0.0f, facility.cameraOffsetPos.y);
    std::optional<glm::vec3> meshSize;
    std::vector<Engine::MeshRenderer*> renderers;
    facility.Owner().GetComponentsInChildren<Engine::MeshRenderer>(renderers, false);
    // Only the first active mesh is measured. A copy shown by Refresh is a child too, so it can be
    // the one found when the own model is hidden.
    for (Engine::MeshRenderer* renderer : renderers)
        if (renderer->mesh && renderer->Owner().ActiveInHierarchy())
        {
            meshSize = renderer->WorldBounds().Size();
            break;
        }
    initFocusSize = FocusFraming::InitSize(facility.cameraOffsetSize, meshSize);
}

void FacilityHighlight::CalculateFinalPositionAndSize(FacilityController& facility)
{
    if (finalFocusSize > 0.0f)
        return;
    const CameraService& rig = CameraService::Get();
    const float border = facility.IsMainBody() ? rig.MainBodyBorderPercent() : rig.NormalBorderPercent();
    // This builds on initFocusSize, so InitFocusPositionAndSize has to run first, as it does in
    // both callers.
    finalFocusSize = FocusFraming::FinalSize(initFocusSize, border, rig.SizeMinMax());
    bool room = false;
    // The type read is that of the district's main body, so the other facilities of a screening
    // room district get the room offset too.
    if (const auto* district = facility.DistrictController())
        if (const auto* mainBody = district->MainBodyController(); mainBody != nullptr && mainBody->TbFacilityData())
            room = mainBody->TbFacilityData()->Type == Cfg::Lumora::FacilityType::ScreeningRoomMainBody;
    const float offset = room ? rig.ScreenOffsetPercentRoom() : rig.ScreenOffsetPercentNormal();
    const Engine::CameraComponent* camera = Engine::CameraComponent::Main();
    const glm::vec3 euler = camera != nullptr ? camera->Owner().EulerAngles() : glm::vec3(0.0f);
    finalFocusPosition = FocusFraming::FinalPosition(initFocusPosition, offset, finalFocusSize, euler);
}

void FacilityHighlight::FocusCamera(FacilityController& facility)
{
    InitFocusPositionAndSize(facility);
    CalculateFinalPositionAndSize(facility);
    CameraService::Get().FocusOnPosition(finalFocusPosition, finalFocusSize, 0.0f, Corvane::Ease::Type::QuartOut);
}

void FacilityHighlight::SetCamera(FacilityController& facility)
{
    InitFocusPositionAndSize(facility);
    CalculateFinalPositionAndSize(facility);
    CameraService::Get().DirectSet(finalFocusPosition, finalFocusSize);
}

void FacilityHighlight::OnFrame()
{
    pulse.Advance(Engine::Time::DeltaTime());
}

void FacilityHighlight::Register()
{
    Engine::ComponentRegistry::Register<FacilityHighlight>("FacilityHighlight");
}

} // namespace Lumora
