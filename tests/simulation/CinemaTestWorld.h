#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Runtime.h"
#include "engine/core/WallClock.h"
#include "simulation/FacilityCustomer.h"
#include "simulation/services/PageService.h"
#include "simulation/services/TutorialService.h"
#include "simulation/services/SeasonPassService.h"
#include "simulation/services/WorldUIService.h"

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

// The world labels the cinema asked for.
class RecordingWorldUI : public Lumora::WorldUIService
{
public:
    std::vector<std::int32_t> cashPops; // amounts
    std::vector<std::int32_t> stars;    // facility ids

    void ShowCheckoutCash(Lumora::FacilityCustomer&, std::int32_t amount) override { cashPops.push_back(amount); }
    Engine::Handle<Engine::SceneObject> ShowStar(std::int32_t facilityId, const glm::vec3&) override
    {
        stars.push_back(facilityId);
        return {};
    }
};

// The pages a district tap opened.
class RecordingPages : public Lumora::PageService
{
public:
    std::int32_t buildPages = 0;
    std::int32_t refitPages = 0;
    void OpenDistrictBuildPage(Lumora::DistrictController&) override { ++buildPages; }
    void OpenFacilityRefitPage(Lumora::DistrictController&) override { ++refitPages; }
};

// A season that lets facilities spawn stars or not.
class SwitchedSeason : public Lumora::SeasonPassService
{
public:
    bool canSpawnStars = false;
    bool CanSpawnStars() override { return canSpawnStars; }
};

// A tutorial that lets arrivals in or holds them back.
class SwitchedTutorial : public Lumora::TutorialService
{
public:
    bool arrivals = true;
    bool CanSpawnArrivals() override { return arrivals; }
};

// The doubles of the seams the districts and facilities call, installed for one test world.
struct RecordingServices
{
    std::shared_ptr<SwitchedTutorial> tutorial = std::make_shared<SwitchedTutorial>();
    std::shared_ptr<RecordingWorldUI> worldUI = std::make_shared<RecordingWorldUI>();
    std::shared_ptr<RecordingPages> pages = std::make_shared<RecordingPages>();
    std::shared_ptr<SwitchedSeason> season = std::make_shared<SwitchedSeason>();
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
// recording seams come with it.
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
    nlohmann::json collections = nlohmann::json::array();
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

    RecordingServices services;
    std::shared_ptr<Engine::ManualClock> clock;

private:
    void WriteData();

    std::filesystem::path root;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::ScopedClockOverride> clockOverride;
};

} // namespace CinemaTest
