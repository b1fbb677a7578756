/*
 * Brings up the districts found under this object, drives them each frame, and computes
 * cinema-wide figures from the tables, the buffs and the screening room estimates. Init publishes
 * this manager as the source of live levels before any district starts, since table values read
 * during start-up depend on it; ManualUpdate does nothing until Init has finished. The level
 * queries answer from the two registries, and a revision counter tells readers when totals over
 * the levels are out of date. Most income figures are built per hour and scaled to a day of 24
 * hours.
 */
#include "simulation/DistrictsManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "config/assets/GameConfig.h"
#include "config/lumora/DistrictData.h"
#include "config/lumora/TableManager.h"
#include "config/lumora/TbDistricts.h"
#include "config/lumora/TbFacilites.h"
#include "engine/core/Log.h"
#include "engine/render/MeshBuilder.h"
#include "engine/resources/ComponentRegistry.h"
#include "framework/app/record/RecordHooks.h"
#include "framework/core/BuildConfig.h"
#include "simulation/ProfitForMinutes.h"
#include "framework/core/DebugInstructions.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/BuffManager.h"
#include "simulation/DistrictController.h"
#include "simulation/FacilityController.h"
#include "simulation/SafeNumbers.h"

namespace Lumora
{

using Cfg::Lumora::DistrictType;
using Cfg::Lumora::FacilityDataType;
using Cfg::Lumora::FacilityType;

namespace
{
// The record's reactions that belong to the simulation.
class CinemaRecordHooks final : public Corvane::IRecordGameHooks
{
public:
    void SynProfitAndOfflineBuff() override
    {
        // Looked up on each call because the record system shares ownership of this hooks object,
        // which can outlive the managers it calls.
        if (auto* buffs = BuffManager::Instance())
            buffs->SynProfitAndOfflineBuff();
    }
    void UpdateCinemaName() override
    {
        if (auto* manager = DistrictsManager::Instance())
            manager->UpdateCinemaName();
    }
};

std::shared_ptr<ScreeningRoomEstimates>& RoomEstimates()
{
    // Created on first use and never left null, which lets Get dereference it without a test.
    static std::shared_ptr<ScreeningRoomEstimates> estimates = std::make_shared<ScreeningRoomEstimates>();
    return estimates;
}

float ProfitRatio()
{
    auto* buffs = BuffManager::Instance();
    // Without a buff manager the ratio is neutral and leaves the income unchanged.
    return buffs != nullptr ? buffs->GetProfitRatioNow() : 1.0f;
}

float DistrictValueOfType(DistrictType type, FacilityDataType value)
{
    const auto* row = Cfg::Lumora::TableManager::TbDistricts().GetDataByType(type);
    if (row == nullptr)
    {
        Engine::Log::Warning("DistrictsManager: no district of kind {}", Cfg::Lumora::ToString(type));
        return 0.0f;
    }
    return row->GetDataValueCurLevel(value);
}
} // namespace

const ScreeningRoomEstimates& ScreeningRoomEstimates::Get()
{
    return *RoomEstimates();
}

void ScreeningRoomEstimates::Set(std::shared_ptr<ScreeningRoomEstimates> estimates)
{
    // Passing null restores the base class, whose estimates are all zero. A replacement can
    // destroy the previous object, so a reference from Get should not be kept across this call.
    RoomEstimates() = estimates != nullptr ? std::move(estimates) : std::make_shared<ScreeningRoomEstimates>();
}

DistrictsManager::DistrictsManager() = default;
DistrictsManager::~DistrictsManager() = default;

void DistrictsManager::Init()
{
    // Facility values read the live levels and the buffs from the first district on.
    Cfg::LiveState::SetFacilityLevels(this);
    if (auto* buffs = BuffManager::Instance())
        buffs->Init();
    Corvane::RecordHooks::SetGame(std::make_shared<CinemaRecordHooks>());

    std::vector<DistrictController*> districts;
    Owner().GetComponentsInChildren<DistrictController>(districts, false);
    for (DistrictController* district : districts)
    {
        // An id of 0 marks a district that takes no part: its object is destroyed and it is
        // neither registered nor initialised.
        if (district->districtId == 0)
        {
            Engine::Destroy(&district->Owner());
            continue;
        }
        // Registered before its own Init, so GetDistrict already finds it while it starts;
        // districts later in scene order are not yet listed at that point.
        if (!DistrictControllers.TryAdd(district->districtId, district))
            throw std::runtime_error(fmt::format("district {} occurs twice in the scene", district->districtId));
        district->Init();
        // Totals summed while the registry was still filling must not be reused, so the revision
        // moves on after each district.
        NoteLevelsChanged();
    }
    UpdateCinemaName();
    // Runs after the loop because it looks up the signboard among the registered facilities.
    UpdateCinemaNameMaterial();
    isClickable = true;
    isInitted = true;
    if (Corvane::BuildConfig::IsDebug())
        Corvane::DebugInstructions::Add([](Corvane::DebugInstructionUi& ui) {
            ui.Space(10);
            // The button finds the manager when pressed, so the callback holds no pointer to this
            // instance.
            if (ui.Button("所有区域和设施升级到最高等级"))
                if (auto* manager = Instance())
                    manager->RaiseEverythingToTheTop();
            ui.Space(10);
        });
}

void DistrictsManager::RaiseEverythingToTheTop()
{
    // Long enough to finish any construction at once.
    constexpr std::int32_t everySecondOfAnyBuild = 100'000'000;
    for (const auto& [id, district] : DistrictControllers)
    {
        FacilityController* mainBody = district->MainBodyController();
        if (mainBody != nullptr && !mainBody->IsMaxLevel())
        {
            // Building starts the work towards the top level, and the speed-up right after it
            // moves the completion earlier by more than three years' worth of seconds.
            district->Building(mainBody->MaxLevel());
            district->BuildingSpeedUp(everySecondOfAnyBuild);
        }
    }
    // The main bodies have been handled above; this pass covers whatever is still below its top
    // level and belongs to a district.
    for (const auto& [id, facility] : FacilityControllers)
        if (!facility->IsMaxLevel() && facility->DistrictController() != nullptr)
            facility->DistrictController()->UpdateFacility(id, facility->MaxLevel());
}

void DistrictsManager::OnFrame()
{
    ManualUpdate();
}

void DistrictsManager::ManualUpdate()
{
    if (!isInitted)
        return;
    for (const auto& [id, district] : DistrictControllers)
        if (district->Owner().ActiveSelf())
            district->ManualUpdate();
}

void DistrictsManager::OnDestroyed()
{
    // The configuration holds a plain pointer to this manager, so it is withdrawn before the
    // object goes away.
    Cfg::LiveState::SetFacilityLevels(nullptr);
    Singleton::OnDestroyed();
}

void DistrictsManager::UpdateCinemaName()
{
    cinemaName = Corvane::RecordManager::Data().cinemaName;
}

void DistrictsManager::UpdateCinemaNameMaterial()
{
    // With no colours configured, cinemaNameColor keeps its previous value, which is empty at
    // first.
    if (cinemaNameColors.empty())
        return;
    const auto& signboards = Cfg::Lumora::TableManager::TbFacilities().GetFacilityIds(FacilityType::EntranceSquareSignboard);
    // If the table lists several signboards, the first one decides the colour.
    FacilityController* signboard = signboards.empty() ? nullptr : GetFacility(signboards.front());
    if (signboard == nullptr)
    {
        Engine::Log::Warning("DistrictsManager: the cinema has no entrance signboard to colour the name by");
        return;
    }
    std::int32_t level = signboard->Level();
    Engine::Log::Info(" UpdateCinemaNameMaterial level:{} ", level);
    auto last = static_cast<std::int32_t>(cinemaNameColors.size()) - 1;
    if (level < 0 || level > last)
    {
        Engine::Log::Warning("DistrictsManager: no name colour for signboard level {}; using colour {}", level,
                             std::clamp(level, 0, last));
        // With four colours the last index is 3, so level 6 uses colour 3 and level -1 uses colour
        // 0.
        level = std::clamp(level, 0, last);
    }
    cinemaNameColor = cinemaNameColors[static_cast<std::size_t>(level)];
}

DistrictController* DistrictsManager::GetDistrict(std::int32_t districtId) const
{
    // The map returns a pointer to its stored value, null when the id is absent; the value is
    // itself a pointer, hence the second step.
    DistrictController* const* found = DistrictControllers.Find(districtId);
    return found != nullptr ? *found : nullptr;
}

FacilityController* DistrictsManager::GetFacility(std::int32_t facilityId) const
{
    FacilityController* const* found = FacilityControllers.Find(facilityId);
    return found != nullptr ? *found : nullptr;
}

float DistrictsManager::GetCustomerTrafficPerHour() const
{
    return DistrictValueOfType(DistrictType::EntranceSquare, FacilityDataType::Traffic);
}

float DistrictsManager::GetCustomerTrafficPerDay() const
{
    return GetCustomerTrafficPerHour() * 24.0f;
}

float DistrictsManager::GetTotalTipsPerHour() const
{
    // The buff ratio is applied here, so callers that scale or add tips must not apply it again.
    return Cfg::Lumora::TableManager::TbDistricts().GetTotalDataValueCurLevel(FacilityDataType::Tip) * ProfitRatio();
}

float DistrictsManager::GetTotalTipsPerDay() const
{
    return GetTotalTipsPerHour() * 24.0f;
}

float DistrictsManager::GetTotalSalesIncomePerDay() const
{
    float sum = 0.0f;
    for (const auto* row : Cfg::Lumora::TableManager::TbDistricts().DataList())
    {
        float spending = row->GetDataValueCurLevel(FacilityDataType::Spending);
        float efficiency = row->GetDataValueCurLevel(FacilityDataType::Efficiency);
        // Both factors must be positive, otherwise two negative values would multiply into income.
        // Spending 2 at efficiency 30 gives 60 an hour; with a ratio of 1.5 the day comes to 60 ×
        // 1.5 × 24 = 2160.
        if (spending > 0.0f && efficiency > 0.0f)
            sum += spending * efficiency;
    }
    return sum * ProfitRatio() * 24.0f;
}

float DistrictsManager::GetTotalScreeningRoomProfitPerDay() const
{
    return static_cast<float>(ScreeningRoomEstimates::Get().TotalEstimateDailyIncome());
}

float DistrictsManager::GetTotalProfitPerDay() const
{
    // Tips and sales already carry the buff ratio; the screening room part is added exactly as its
    // estimator reports it.
    return GetTotalTipsPerHour() * 24.0f + GetTotalSalesIncomePerDay() + GetTotalScreeningRoomProfitPerDay();
}

std::int32_t DistrictsManager::GetTotalProfitByRealTime(float minutes) const
{
    return ProfitForMinutes(GetTotalProfitPerDay(), minutes);
}

std::int32_t DistrictsManager::GetTotalProfitForExCash() const
{
    float profit = GetTotalProfitPerDay();
    // The curve P × K1 × P^K2 has no value at a profit of 0 or below: there is nothing to boost.
    if (!(profit > 0.0f))
        return 0;
    auto* config = GameConfig::Instance();
    float k1 = config != nullptr ? config->ADExCashK1 : 9.0f;
    float k2 = config != nullptr ? config->ADExCashK2 : -0.32f;
    // With the fallback constants the reward grows more slowly than the profit: 1000 gives about
    // 987, while 100 gives about 206. The negative exponent is why a profit of zero has to be
    // turned away first.
    return RoundToInt(static_cast<double>(profit * k1 * std::pow(profit, k2)));
}

float DistrictsManager::GetTotalTicketPerDay() const
{
    // The hourly figure is cut to a whole number before scaling, so 12.9 an hour yields 12 × 24 =
    // 288 a day, not 309.6.
    return static_cast<float>(TruncateToInt(DistrictValueOfType(DistrictType::TicketCenter, FacilityDataType::Efficiency))) * 24.0f;
}

float DistrictsManager::GetTotalScreeningRoomCustomerPerDay() const
{
    return static_cast<float>(ScreeningRoomEstimates::Get().GetScheduledMovieCount()) * 20.0f;
}

std::int32_t DistrictsManager::GetHallPassengerCount() const
{
    std::int32_t total = 0;
    // Only facilities flagged CanEnterScreeningRoom count; customers at other facilities are left
    // out.
    for (const auto& [id, facility] : FacilityControllers)
        if (facility->CanEnterScreeningRoom)
            total += facility->Points().TotalCustomerCount();
    return total;
}

std::int32_t DistrictsManager::UpCostTimeToDiamond(float seconds)
{
    auto* config = GameConfig::Instance();
    std::int32_t perMinute = config != nullptr ? config->UpCostTimeToDiamond : 3;
    // A wait already over costs nothing, never a negative price.
    if (!(seconds > 0.0f))
        return 0;
    // Rounded up, so any started part costs a whole diamond: at 3 per minute, 90 seconds come to
    // 4.5 and cost 5, and a single second costs 1.
    return TruncateToInt(std::ceil(seconds / 60.0f * static_cast<float>(perMinute)));
}

std::optional<std::int32_t> DistrictsManager::MainBodyLevel(std::int32_t districtId) const
{
    DistrictController* district = GetDistrict(districtId);
    // An empty result means there is no such main body, which callers can tell apart from a main
    // body at level 0.
    if (district == nullptr || district->MainBodyController() == nullptr)
        return std::nullopt;
    return district->MainBodyController()->Level();
}

// The district id is not needed because facility ids are unique across the whole cinema.
std::optional<std::int32_t> DistrictsManager::FacilityLevel(std::int32_t /*districtId*/, std::int32_t facilityId) const
{
    FacilityController* facility = GetFacility(facilityId);
    if (facility == nullptr)
        return std::nullopt;
    return facility->Level();
}

void DistrictsManager::CountSale(std::int32_t amount)
{
    if (amount > 0)
        salesCash += amount;
    // A service that brought in no cash still counts as served.
    ++servedCount;
}

void DistrictsManager::Register()
{
    Engine::ComponentRegistry::Register<DistrictsManager>("DistrictsManager")
        .Field("LODLevels", &DistrictsManager::LODLevels)
        .Field("CurrentLODLevel", &DistrictsManager::CurrentLODLevel)
        .FieldSetter("cinemaNameColors", [](DistrictsManager& manager, const Engine::Json& value, Engine::FieldContext& ctx) {
            std::vector<std::string> texts;
            if (!Engine::FieldReader<std::vector<std::string>>::Read(value, texts, ctx))
                return false;
            manager.cinemaNameColors.clear();
            // The order of the texts matters: a colour's position in the list is the signboard
            // level it belongs to.
            for (const std::string& text : texts)
            {
                Engine::Color color;
                // The first text that does not parse fails the whole field and is quoted in the
                // error.
                if (!Engine::MeshBuilder::ParseHexColor(text, color))
                    return ctx.Fail("expected colours \"#RRGGBB\", found " + text);
                manager.cinemaNameColors.push_back(color);
            }
            return true;
        });
}

} // namespace Lumora
