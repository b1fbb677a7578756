#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Runtime.h"
#include "engine/core/WallClock.h"
#include "simulation/CinemaHooks.h"
#include "simulation/FacilityCustomer.h"

namespace Lumora
{
class DistrictController;
class DistrictsManager;
class FacilityController;
} // namespace Lumora

namespace CinemaTest
{

// A level entry with every value at 0, then the given members.
nlohmann::json Level(const nlohmann::json& overrides = nlohmann::json::object());

// What the hooks were asked to do.
class RecordingHooks : public Lumora::CinemaHooks
{
public:
    bool canSpawnStars = false;
    std::vector<std::pair<std::int32_t, std::int32_t>> cashPops; // (customer index marker, amount)
    std::vector<std::int32_t> stars;                             // facility ids
    std::vector<std::string> sounds;
    std::int32_t buildPages = 0;
    std::int32_t refitPages = 0;
    std::int32_t salesReported = 0;

    void ShowCheckoutCash(Lumora::FacilityCustomer& customer, std::int32_t amount) override;
    void ShowStar(std::int32_t facilityId, const glm::vec3& position) override;
    bool CanSpawnStars() override { return canSpawnStars; }
    void OvyCashGet(std::int32_t amount, std::string_view reason) override;
    void PlaySound(std::string_view clip) override { sounds.emplace_back(clip); }
    void OpenDistrictBuildPage(Lumora::DistrictController&) override { ++buildPages; }
    void OpenFacilityRefitPage(Lumora::DistrictController&) override { ++refitPages; }
};

// A customer that only stands where it is put.
class StandInCustomer : public Lumora::FacilityCustomer
{
public:
    explicit StandInCustomer(glm::vec3 position = glm::vec3(0.0f)) : position(position) {}
    glm::vec3 position;
    Lumora::CustomerState state = Lumora::CustomerState::Idle;
    glm::vec3 CustomerPosition() const override { return position; }
    Lumora::CustomerState GetCustomerState() const override { return state; }
};

// A small cinema on disk: an entrance (100, built), a hall (103) whose main body 40001 starts
// unbuilt, with a queue counter 40002 (3 places), fixed seats 40003 (2 places, no capacity
// limit) and an area 40004 whose template is missing. The tables, placements, templates and
// models are written to a temporary data folder; a fresh runtime, record, manual wall clock and
// recording hooks come with it.
class CinemaTestWorld
{
public:
    CinemaTestWorld();
    ~CinemaTestWorld();

    nlohmann::json facilities;
    nlohmann::json districts;
    nlohmann::json lines = nlohmann::json::array();
    nlohmann::json assistants = nlohmann::json::array();
    nlohmann::json eliteManagers = nlohmann::json::array();
    nlohmann::json passengers = nlohmann::json::array();
    nlohmann::json cars = nlohmann::json::array();
    nlohmann::json buses = nlohmann::json::array();
    nlohmann::json gameConfig = nlohmann::json::object();
    // Further documents (path under the data folder without ".json"), written last, so they may
    // replace the templates above.
    std::vector<std::pair<std::string, nlohmann::json>> extraFiles;

    // Writes the data, loads the tables. Call before touching the record.
    void LoadTables();
    // Builds the scene (manager, then the districts in table order) and runs DistrictsManager.Init.
    Lumora::DistrictsManager& Start();
    // Makes the hall built and operating at main-body level 1 in the record (before Start).
    void OpenHall();

    void RunFrames(int count, double step = 1.0 / 60.0);
    void AdvanceClock(double seconds) { clock->Advance(seconds); }

    Lumora::DistrictController& District(std::int32_t id);
    Lumora::FacilityController& Facility(std::int32_t id);

    std::shared_ptr<RecordingHooks> hooks = std::make_shared<RecordingHooks>();
    std::shared_ptr<Engine::ManualClock> clock;

private:
    void WriteData();

    std::filesystem::path root;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::ScopedClockOverride> clockOverride;
};

} // namespace CinemaTest
