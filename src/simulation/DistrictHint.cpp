/*
 * Decides on a timer whether a district's marker belongs on screen, and gets or gives back the
 * marker object through the hint manager. CheckShowUpHint collects the facts that the district's
 * marker kind needs, hands them to IsDue, and acts when the answer differs from what is shown. For
 * the NoMovie kind the same pass also drives the decorative model through UpdateRoomModel. The
 * timer, the room once found, and the handles to marker and model persist from one pass to the
 * next.
 */
#include "simulation/DistrictHint.h"

#include "config/assets/GameConfig.h"
#include "config/lumora/FacilityData.h"
#include "config/lumora/TableManager.h"
#include "config/lumora/TbDistricts.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/schedule/Time.h"
#include "simulation/DistrictController.h"
#include "simulation/FacilityController.h"
#include "simulation/presentation/ScreeningRoomShows.h"

namespace Lumora
{
namespace
{
// Compared with the room's one-based index, so rooms 1 and 2 get no model.
constexpr std::int32_t FirstRoomWithModel = 3;
} // namespace

void DistrictHint::CheckShowUpHint(DistrictController& district)
{
    FacilityController* mainBody = district.MainBodyController();
    if (mainBody == nullptr || mainBody->Level() == 0 || mainBody->TbFacilityData() == nullptr)
        return;
    const std::optional<HintType> type = HintTypeOf(mainBody->TbFacilityData()->Type);
    if (!type)
        return;
    // The timer starts at 1.0, above CheckInterval, so the first call that passes the guards
    // decides at once. It goes back to zero instead of keeping the remainder, so one long frame
    // leads to one check, not several.
    checkTimeInterval += Engine::Time::DeltaTime();
    if (checkTimeInterval < CheckInterval)
        return;
    checkTimeInterval = 0.0f;

    DistrictHintManager* manager = DistrictHintManager::Instance();
    HintFacts facts;
    facts.building = district.IsBuilding();
    switch (*type)
    {
    case HintType::CanUpdate:
        facts.canUpgrade = !facts.building && mainBody->Levels().IsUpdateConditionEnough();
        break;
    case HintType::NoMovie:
        // The pointer is kept once found; while it is null, each check searches again and picks up
        // a room that appears later.
        if (screeningRoomInfo == nullptr)
            screeningRoomInfo = ScreeningRoomShows::Get().FindRoom(*mainBody);
        facts.roomKnown = screeningRoomInfo != nullptr;
        facts.lastMovieId = facts.roomKnown ? screeningRoomInfo->LastMovieId() : 0;
        UpdateRoomModel(district, screeningRoomInfo, facts.lastMovieId > 0);
        break;
    case HintType::PowerLow:
    {
        const auto& districts = Cfg::Lumora::TableManager::TbDistricts();
        facts.sparePower = districts.GetTotalDataValueCurLevel(Cfg::Lumora::FacilityDataType::Power) -
                           districts.GetTotalDataValueCurLevel(Cfg::Lumora::FacilityDataType::CostPower);
        facts.lowPowerThreshold = manager != nullptr ? manager->LowPowerThreshold : facts.lowPowerThreshold;
        break;
    }
    }

    const bool due = IsDue(*type, facts);
    Engine::SceneObject* shown = hintObject.Get();
    if (due && shown == nullptr && manager != nullptr)
    {
        // The NoMovie marker stands at the district's own position; hintPosOffset is applied to
        // the room model instead.
        glm::vec3 position = district.Owner().Position();
        if (*type != HintType::NoMovie)
            position += district.hintPosOffset;
        hintObject = manager->ShowHint(*type, position, district.hintRotation);
        // If no object came back, the type stays empty and the next due check asks again.
        hintType = hintObject.Get() != nullptr ? type : std::nullopt;
    }
    else if (!due && shown != nullptr)
    {
        if (manager != nullptr)
            manager->HideHint(shown);
        else
            shown->SetActive(false);
        hintObject.Reset();
        hintType.reset();
    }
}

void DistrictHint::UpdateRoomModel(DistrictController& district, const ScreeningRoomShow* room, bool playing)
{
    if (room == nullptr)
        return;
    if (playedHintModel.Get() == nullptr && !roomModelTried && room->ScreeningRoomIndex() >= FirstRoomWithModel)
    {
        // Set before loading, so a path that is missing or does not load is tried, and warned
        // about, once per district.
        roomModelTried = true;
        const auto* config = GameConfig::Instance();
        // Room 3 reads element 2 of the list.
        const std::size_t index = static_cast<std::size_t>(room->ScreeningRoomIndex() - 1);
        const std::string* path =
            config != nullptr && index < config->ScreeningRoom3DModels.size() ? &config->ScreeningRoom3DModels[index] : nullptr;
        if (path != nullptr && !path->empty())
        {
            if (const Engine::Template* model = Engine::Resources::LoadTemplate(*path))
            {
                if (Engine::SceneObject* made = model->CreateInstance(&district.Owner()))
                {
                    made->SetPosition(district.Owner().Position() + district.hintPosOffset);
                    made->SetEulerAngles(district.hintRotation);
                    playedHintModel = made;
                }
            }
            else
                Engine::Log::Warning("District {}: room model {} does not load", district.DistrictId(), *path);
        }
    }
    if (Engine::SceneObject* model = playedHintModel.Get(); model != nullptr && model->ActiveSelf() != playing)
        model->SetActive(playing);
}

} // namespace Lumora
