#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/LiveState.h"
#include "engine/render/Color.h"
#include "framework/core/Singleton.h"
#include "simulation/OrderedMap.h"

namespace Lumora
{

class DistrictController;
class FacilityController;

// The registry of the cinema's districts (by district id) and facilities (by facility id). It
// brings the districts up at the start of the game scene, drives them every frame, owns the
// switch that lets world taps open district pages, keeps the name sign's colour, and answers
// the cinema-wide income estimates. It also answers the configuration's questions about the live
// facility levels.
class DistrictsManager : public Corvane::Singleton<DistrictsManager>, public Cfg::FacilityLevelSource
{
public:
    DistrictsManager();
    ~DistrictsManager() override;

    // ---- scene fields
    std::int32_t LODLevels = 1;
    std::int32_t CurrentLODLevel = 0;
    // Colour of the name sign by the entrance signboard's level (index = level).
    std::vector<Engine::Color> cinemaNameColors;
    // The text of the name sign over the entrance.
    std::string cinemaName;

    OrderedMap<DistrictController*> DistrictControllers{32};
    OrderedMap<FacilityController*> FacilityControllers{256};
    bool isClickable = true;
    bool IsInitted() const { return isInitted; }

    // Registers and initialises every district under this object, in scene order, and registers
    // this manager as the source of live facility levels. A district or facility id that occurs
    // twice throws.
    void Init();
    // The debug console's raise: every district built to its top level at once, then every
    // facility raised to its top.
    void RaiseEverythingToTheTop();
    // Drives every registered district whose object is active; nothing before Init.
    void ManualUpdate();

    void UpdateCinemaName();
    void UpdateCinemaNameMaterial();
    // The name sign's colour after the last UpdateCinemaNameMaterial.
    std::optional<Engine::Color> CinemaNameColor() const { return cinemaNameColor; }

    DistrictController* GetDistrict(std::int32_t districtId) const;
    FacilityController* GetFacility(std::int32_t facilityId) const;

    // ---- estimates (cash per game hour or game day)
    float GetCustomerTrafficPerHour() const;
    float GetCustomerTrafficPerDay() const;
    float GetTotalTipsPerHour() const;
    float GetTotalTipsPerDay() const;
    float GetTotalSalesIncomePerDay() const;
    float GetTotalScreeningRoomProfitPerDay() const;
    float GetTotalProfitPerDay() const;
    // Cash worth that many minutes of a game day's profit.
    std::int32_t GetTotalProfitByRealTime(float minutes) const;
    std::int32_t GetTotalProfitForExCash() const;
    float GetTotalTicketPerDay() const;
    float GetTotalScreeningRoomCustomerPerDay() const;
    std::int32_t GetHallPassengerCount() const;
    // Diamonds that buy off that much waiting; never negative.
    static std::int32_t UpCostTimeToDiamond(float seconds);

    // ---- Cfg::FacilityLevelSource
    std::optional<std::int32_t> MainBodyLevel(std::int32_t districtId) const override;
    std::optional<std::int32_t> FacilityLevel(std::int32_t districtId, std::int32_t facilityId) const override;
    std::optional<std::uint64_t> LevelsRevision() const override { return levelsRevision; }
    // A facility's level changed or a controller was listed: totals over the levels are summed again.
    void NoteLevelsChanged() { ++levelsRevision; }

    // ---- sales of the run, for the ledger: cash paid by services and services completed
    void CountSale(std::int32_t amount);
    std::int64_t SalesCash() const { return salesCash; }
    std::int64_t ServedCount() const { return servedCount; }

    static void Register();

protected:
    void OnFrame() override;
    void OnDestroyed() override;

private:
    bool isInitted = false;
    std::uint64_t levelsRevision = 0;
    std::optional<Engine::Color> cinemaNameColor;
    std::int64_t salesCash = 0;
    std::int64_t servedCount = 0;
};

// The estimates that read the screening rooms and the movie timetable. The movies task
// registers them; until then there are no rooms and no scheduled movies.
class ScreeningRoomEstimates
{
public:
    virtual ~ScreeningRoomEstimates() = default;
    // The sum of every room's estimated daily income.
    virtual std::int32_t TotalEstimateDailyIncome() const { return 0; }
    virtual std::int32_t GetScheduledMovieCount() const { return 0; }

    static const ScreeningRoomEstimates& Get();
    static void Set(std::shared_ptr<ScreeningRoomEstimates> estimates);
};

} // namespace Lumora
