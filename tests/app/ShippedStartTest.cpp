#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>

#include <glm/geometric.hpp>

#include "ShippedRun.h"
#include "engine/render/CameraComponent.h"
#include "engine/scene/SceneManager.h"
#include "simulation/DistrictController.h"
#include "simulation/FacilityController.h"
#include "config/assets/UIConfig.h"
#include "framework/app/audio/AudioManager.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordHooks.h"
#include "framework/app/record/RecordManager.h"
#include "services/AdMgr.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityPurchase.h"
#include "engine/render/ParticleEmitter.h"
#include "simulation/presentation/DistrictHintManager.h"
#include "simulation/presentation/FacilityEffectManager.h"
#include "simulation/movies/MoviesManager.h"
#include "simulation/rooms/ScreeningRoomsManager.h"
#include "simulation/services/SeamRegistry.h"

namespace
{

const std::vector<std::string> NewPlayer = {"--skip-splash", "--skip-tutorial", "--seed", "7", "--clock-start",
                                            "2026-12-26 09:00:00"};

// The seams still at their defaults in the shipped game, each with the subsystem that replaces
// it. A subsystem that lands installs its seam and takes its line off this list: none is left.
const std::map<std::string, std::string> KnownStandIns = {};

TEST(ShippedStart, EverySeamIsInstalledOrAKnownStandIn)
{
    EXPECT_IN_OWN_PROCESS(
        []() -> std::string
        {
            TempDir dataDir;
            return ProbeShippedGame(NewPlayer, dataDir,
                                    [](std::string& problem)
                                    {
                                        for (const Lumora::SeamState& seam : Lumora::SeamStates())
                                        {
                                            const bool known = KnownStandIns.count(std::string(seam.name)) != 0;
                                            if (!seam.installed && !known)
                                                problem += std::string(seam.name) + " is at its default\n";
                                            if (seam.installed && known)
                                                problem += std::string(seam.name) +
                                                           " is installed: take it off the known stand-ins\n";
                                        }
                                        return true;
                                    });
        });
}

// A district focuses one of its facilities: the highlight shows and the world camera flies to
// it; letting go ends the focus and leaves the camera where it is.
TEST(ShippedStart, AFacilityFocusAndDefocusReachTheCamera)
{
    EXPECT_IN_OWN_PROCESS(
        []() -> std::string
        {
            TempDir dataDir;
            Lumora::DistrictController* district = nullptr;
            Lumora::FacilityController* facility = nullptr;
            glm::vec3 before{0.0f};
            int frames = 0;
            return ProbeShippedGame(
                NewPlayer, dataDir,
                [&](std::string& problem)
                {
                    const Engine::CameraComponent* camera = Engine::CameraComponent::Main();
                    if (camera == nullptr)
                        return problem = "no world camera", true;
                    if (++frames == 30)
                    {
                        for (auto* candidate : Engine::SceneManager::FindObjectsOfType<Lumora::DistrictController>())
                            for (const auto& [id, each] : candidate->FacilityControllers())
                                if (facility == nullptr && each != nullptr && !each->IsMainBody())
                                {
                                    district = candidate;
                                    facility = each;
                                }
                        if (facility == nullptr)
                            return problem = "no district with a facility besides its main body", true;
                        before = camera->Owner().Position();
                        district->FocusTo(facility->FacilityId());
                    }
                    if (frames < 30 + 240)
                        return false;
                    if (!facility->Focusing().IsFocusing())
                        problem += "the facility is not focused\n";
                    const glm::vec3 focused = camera->Owner().Position();
                    if (glm::distance(focused, before) < 0.01f)
                        problem += "the camera did not move to the focused facility\n";
                    district->DeFocusCurrent();
                    if (facility->Focusing().IsFocusing())
                        problem += "the focus was not let go\n";
                    if (glm::distance(camera->Owner().Position(), focused) > 0.01f)
                        problem += "letting go moved the camera\n";
                    return true;
                });
        });
}

// Whether a sound of this clip plays now (the headless audio plays each clip for its length).
bool Playing(std::string_view clip)
{
    for (const Corvane::AudioManager::Source* source : Corvane::AudioManager::ActiveSounds())
        if (source->clip != nullptr && source->clip->Name().find(clip) != std::string::npos)
            return true;
    return false;
}

// A new player is past the start phase, and a tap on a district plays its click, opens its refit
// page (its build page while the main building is not built) and focuses the main building.
TEST(ShippedStart, ATapOnADistrictClicksOpensItsPageAndFocusesIt)
{
    EXPECT_IN_OWN_PROCESS(
        []() -> std::string
        {
            TempDir dataDir;
            int frames = 0;
            int taps = 0;
            return ProbeShippedGame(
                NewPlayer, dataDir,
                [&](std::string& problem)
                {
                    // The start-up pages open first, and no tap is taken while a page moves.
                    if (++frames < 90 || Corvane::UIManager::IsInputBlocked())
                        return frames > 1200 ? (problem += "the pages never let a tap through\n", true) : false;
                    if (Corvane::RecordHooks::Novice().IsNovice())
                        problem += "a new player is still in the tutorial's start phase\n";
                    const bool built = taps == 0;
                    Lumora::DistrictController* tapped = nullptr;
                    for (auto* district : Engine::SceneManager::FindObjectsOfType<Lumora::DistrictController>())
                        if (Lumora::FacilityController* mainBody = district->MainBodyController();
                            tapped == nullptr && mainBody != nullptr &&
                            (mainBody->Level() > 0 && !district->IsBuilding()) == built)
                            tapped = district;
                    if (tapped == nullptr)
                        return problem += std::string("no ") + (built ? "built" : "unbuilt") + " district\n", true;
                    tapped->OnSelected();
                    const Lumora::UIConfig* pages = Lumora::UIConfig::Instance();
                    const std::string& page = built ? pages->FacilityRefitPage : pages->DistrictBuildPage;
                    if (!Corvane::UIManager::IsOpened(page))
                        problem += "the tap did not open " + page + "\n";
                    if (!Playing("ClickBuilding"))
                        problem += "no click sounds on the tap\n";
                    if (!tapped->MainBodyController()->Focusing().IsFocusing())
                        problem += "the tapped district's main building is not focused\n";
                    tapped->OnDeselected();
                    Corvane::UIManager::Close(page);
                    return ++taps == 2;
                });
        });
}

// A construction bought through the one purchase operation completes with its sound.
TEST(ShippedStart, AFinishedBuildingSoundsItsCompletion)
{
    EXPECT_IN_OWN_PROCESS(
        []() -> std::string
        {
            TempDir dataDir;
            Lumora::DistrictController* building = nullptr;
            return ProbeShippedGame(
                NewPlayer, dataDir,
                [&](std::string& problem)
                {
                    if (building == nullptr)
                    {
                        Corvane::RecordManager::Data().SetCash(100'000'000);
                        for (const auto& [id, facility] : Lumora::DistrictsManager::Instance()->FacilityControllers)
                            if (building == nullptr && facility->IsMainBody() && facility->Levels().UpCostTime() > 0 &&
                                Lumora::FacilityPurchase::Buy(*facility) ==
                                    Lumora::FacilityPurchase::Outcome::ConstructionStarted)
                                building = facility->DistrictController();
                        if (building == nullptr)
                            return problem = "no construction could be bought", true;
                        if (Playing("BuildingComplete"))
                            return problem = "the completion sounded before the construction ended", true;
                        building->BuildingSpeedUp(1'000'000);
                        return false;
                    }
                    if (building->IsBuilding())
                        problem += "the construction did not end\n";
                    if (!Playing("BuildingComplete"))
                        problem += "no sound of the finished building\n";
                    return true;
                });
        });
}

// A newly built room shows nothing yet, so its marker asks for a movie. Once a movie is put in
// its timetable, the start of the show sounds at get-in, and once the show runs the marker goes
// away.
TEST(ShippedStart, ARoomWithoutAMovieIsMarkedUntilItsShowStartsWithItsSound)
{
    EXPECT_IN_OWN_PROCESS(
        []() -> std::string
        {
            TempDir dataDir;
            Lumora::DistrictController* room = nullptr;
            bool marked = false;
            bool sounded = false;
            int framesShowing = 0;
            bool raised = false;
            bool scheduled = false;
            return ProbeShippedGame(
                NewPlayer, dataDir,
                [&](std::string& problem)
                {
                    Lumora::ScreeningRoomsManager& rooms = *Lumora::ScreeningRoomsManager::Instance();
                    if (!raised)
                    {
                        // A new player has one room only.
                        Lumora::DistrictsManager::Instance()->RaiseEverythingToTheTop();
                        raised = true;
                        return false;
                    }
                    if (!scheduled)
                    {
                        // The new cinema's movies all play in the first room; its last one of the
                        // day moves to the second room, at the hour after next so that the coming
                        // full hour takes it whatever the minute now.
                        Lumora::MoviesManager& movies = *Lumora::MoviesManager::Instance();
                        const std::int32_t hour = Corvane::RecordManager::Data().GameHour;
                        const std::int32_t showHour = (hour + 2) % Lumora::MoviesManager::HoursPerDay;
                        std::int32_t movie = 0;
                        for (std::int32_t later = Lumora::MoviesManager::HoursPerDay - 1;
                             movie <= 0 && later > hour + 2; --later)
                            movie = movies.GetScheduledMovie(1, later);
                        if (movie <= 0)
                            return problem = "the first room has no movie later in the day", true;
                        const Lumora::ScreeningRoomInfo& second = rooms.ScreeningRoomInfos[2];
                        if (second.ScreeningRoomController == nullptr || second.ScreeningRoomController->Level() == 0)
                            return problem = "the second room was not built", true;
                        if (second.LastMovieId > 0 || movies.GetScheduledMovie(2, showHour) > 0)
                            return problem = "the second room is not empty", true;
                        movies.UnScheduleMovie(movie);
                        movies.ScheduleMovie(2, showHour, movie);
                        scheduled = true;
                        return false;
                    }
                    if (room == nullptr)
                    {
                        // The room is marked from its building on, before its movie is next.
                        const Lumora::ScreeningRoomInfo& second = rooms.ScreeningRoomInfos[2];
                        Lumora::DistrictController* district = second.ScreeningRoomController->DistrictController();
                        marked = marked || (district->Hint().HintObject() != nullptr &&
                                            district->Hint().ShownType() == Lumora::HintType::NoMovie);
                        if (second.NextMovieId <= 0)
                            return false;
                        room = district;
                    }
                    const Lumora::ScreeningRoomInfo* info = rooms.GetRoomByMainBody(room->MainBodyController());
                    const bool showing = room->Hint().HintObject() != nullptr &&
                                         room->Hint().ShownType() == Lumora::HintType::NoMovie;
                    if (info->LastMovieId <= 0)
                    {
                        marked = marked || showing;
                        sounded = sounded || Playing("MovieStart");
                        return false;
                    }
                    if (++framesShowing == 1)
                    {
                        if (!marked)
                            problem += "the room without a movie was never marked\n";
                        if (!sounded && !Playing("MovieStart"))
                            problem += "the show started without its sound\n";
                    }
                    // The marker is decided a few times a second; a second is time enough.
                    if (framesShowing < 60)
                        return false;
                    if (showing)
                        problem += "the marker stayed over a room showing a movie\n";
                    return true;
                },
                60 * 60 * 4);
        });
}

// Every district built to its top: customers using the arcade machines, the karaoke, the washbasins
// and the massage chairs show those facilities' effects while they interact.
TEST(ShippedStart, ACustomerInteractingShowsItsFacilitysEffect)
{
    EXPECT_IN_OWN_PROCESS(
        []() -> std::string
        {
            TempDir dataDir;
            bool raised = false;
            return ProbeShippedGame(
                NewPlayer, dataDir,
                [&](std::string& problem)
                {
                    if (!raised)
                    {
                        Lumora::DistrictsManager::Instance()->RaiseEverythingToTheTop();
                        raised = true;
                        return false;
                    }
                    for (Engine::SceneObject* effect : Lumora::FacilityEffectManager::Instance()->Owner().Children())
                        if (effect->ActiveInHierarchy())
                        {
                            const auto* emitter = effect->GetComponent<Engine::ParticleEmitter>();
                            if (emitter == nullptr || !emitter->IsPlaying())
                                problem = "a shown effect " + effect->Name() + " does not play";
                            return true;
                        }
                    return false;
                },
                60 * 60 * 4);
        });
}

// The ad layer is there once the game has started, before any page asks it for a video.
TEST(ShippedStart, TheGameStartMakesTheAdLayer)
{
    EXPECT_IN_OWN_PROCESS(
        []() -> std::string
        {
            TempDir dataDir;
            return ProbeShippedGame(NewPlayer, dataDir,
                                    [](std::string& problem)
                                    {
                                        if (Lumora::AdMgr::Existing() == nullptr)
                                            problem = "the game started without its ad layer";
                                        return true;
                                    });
        });
}

// Runs the shipped game three times in one process: nothing of one run is used by the next.
TEST(ShippedStart, ThreeRunsInOneProcess)
{
    EXPECT_IN_OWN_PROCESS(
        []() -> std::string
        {
            for (int run = 1; run <= 3; ++run)
            {
                TempDir dataDir;
                const int code = RunShippedGame({"--skip-splash", "--headless", "--frames", "30"}, dataDir);
                if (code != 0)
                    return "run " + std::to_string(run) + " ended with " + std::to_string(code);
            }
            return std::string();
        });
}

} // namespace
