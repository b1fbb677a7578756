#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "config/ConfigTestSupport.h"
#include "engine/app/Runtime.h"
#include "engine/core/WallClock.h"
#include "framework/core/services/AnalyticsManager.h"
#include "progression/tasks/TaskCinemaState.h"
#include "progression/tasks/TaskManager.h"

namespace TaskTest
{

// A cinema of plain numbers: saved levels by (district, facility), constructions, rating, the
// rooms' timetables and the controllers' levels.
class FakeCinema final : public Lumora::TaskCinemaState
{
public:
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> saved;
    std::set<std::int32_t> building;
    std::int32_t rating = 0;
    std::map<std::int32_t, std::int32_t> scheduled;
    std::map<std::int32_t, std::int32_t> live;

    std::int32_t SavedFacilityLevel(std::int32_t districtId, std::int32_t facilityId) const override;
    bool IsDistrictBuilding(std::int32_t districtId) const override { return building.contains(districtId); }
    std::int32_t TotalRating() const override { return rating; }
    std::int32_t ScheduledMovieCount(std::int32_t room) const override;
    std::int32_t FacilityLevel(std::int32_t facilityId) const override;
};

// The task events the analytics layer was sent, as (status, task id).
class TaskEvents final : public Corvane::IAnalyticsHandler
{
public:
    std::vector<std::pair<std::string, std::string>> events;

    void Init() override {}
    void AdjustEvent(std::string_view) override {}
    void OVYEvent(std::string_view name, const Corvane::AnalyticsParams* params) override;
    void OVYUserSetOnce(const Corvane::AnalyticsParams*) override {}
    void OVYUserSet(const Corvane::AnalyticsParams*) override {}
    void OVYUserAdd(const Corvane::AnalyticsParams*) override {}

    std::vector<std::string> Of(const std::string& status) const;
};

// District 100 (the entrance square) with its main body 1 and four bus stations 2 to 5 (kind
// 1002), and district 102 (the ticket centre) with main body 10; facility levels up to 5.
constexpr std::int32_t Entrance = 100;
constexpr std::int32_t EntranceMainBody = 1;
constexpr std::int32_t TicketCentre = 102;
constexpr std::int32_t TicketCentreMainBody = 10;

nlohmann::json Task(std::int32_t type, std::int32_t district = 0, std::int32_t facility = 0, std::int32_t level = 0,
                    std::int32_t count = 0, std::int32_t rewardType = 0, std::int32_t reward = 100);
nlohmann::json CustomerTask(std::int32_t count);
nlohmann::json AdTask(std::int32_t count, std::int32_t rewardType = 1, std::int32_t reward = 5);

// A run of the task manager over small tables, a fake cinema, a settings file of its own and a
// wall clock that stands still until the test moves it. Banners are recorded instead of shown.
class TaskWorld : public ::testing::Test
{
protected:
    TaskWorld();
    ~TaskWorld() override;

    // Publishes the tables; the manager made next reads them.
    using Rows = std::vector<nlohmann::json>;
    void LoadTables(const Rows& tasks, const Rows& adTasks = {AdTask(3)});
    Lumora::TaskManager& Tasks();
    // The next start of the game: the record and the settings as saved, a new run, a new manager.
    void Restart();
    void Frame();

    std::shared_ptr<FakeCinema> cinema = std::make_shared<FakeCinema>();
    std::vector<std::pair<std::int32_t, std::int32_t>> banners; // (slot, task)
    TaskEvents analytics;
    std::shared_ptr<Engine::ManualClock> clock;

private:
    std::filesystem::path folder_;
    ConfigTest::FixtureResources resources_;
    std::optional<Engine::Runtime> runtime_;
    std::optional<Engine::ScopedClockOverride> clockOverride_;
};

} // namespace TaskTest
