// The gallery: the shipped game starts in a window as it does for players and is walked through a
// fixed list of scenes, each photographed into the output folder once the camera has settled: a new
// game, a construction site, every district at level 1 and at its top level framed by its focus,
// a bus and a car at the entrance, a screening room during a show, and the grown cinema at noon and
// at midnight. Beside the pictures, shots.json lists each picture with the focused district's box
// on screen (pixels from the top-left), for the windowed checks.
//
// lumora_gallery OUT_FOLDER [NAME_PREFIX...]: only the shots whose names start with a prefix.
// Run under SDL's offscreen video driver.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "GameStart.h"

#include "config/lumora/TableManager.h"
#include "config/lumora/TbDistricts.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Bounds.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/FramePresenter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/schedule/Time.h"
#include "engine/sdl/GlRenderer.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/Window.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/game/GameManager.h"
#include "simulation/GameTimeManager.h"
#include "simulation/vehicles/EntranceController.h"
#include "simulation/presentation/DayNightManager.h"
#include "simulation/vehicles/VehicleController.h"
#include "simulation/vehicles/VehiclesManager.h"
#include "world/camera/CameraController.h"

namespace
{

using Engine::Image;
using Lumora::DistrictController;

// Stays -1 until Finish sets 0 or 1. EndFrame reads a negative value on the last frame as an
// unfinished run, and main turns it into exit code 1.
int g_verdict = -1;
// Set by main before the application runs. The presenter is made by a factory without arguments,
// so the command line reaches it through these globals.
std::string g_outFolder;
std::vector<std::string> g_prefixes;

// Counted both from the moment the scene is ready and from the latest Focus call, so a scene that
// becomes ready mid-flight still waits for the camera.
constexpr double SettleSeconds = 2.5;   // the focus camera's flight
// Real seconds counted from the shot's setup, so a changed time scale does not stretch or shorten
// the wait.
constexpr double GiveUpSeconds = 180.0; // a scene that never comes

// Pixels from the top-left corner. Right and bottom may equal the picture's width and height, so
// they are bounds rather than indices to read at.
struct PixelRect
{
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Projects the eight corners of the box and keeps the extremes, which gives a rectangle that
// encloses the box from any camera angle. Screen y is flipped to count from the top: in a picture
// 1280 high, a y of 1000 becomes 280.
PixelRect ScreenRectOf(const Engine::Bounds& bounds, const Engine::Camera& camera, int width, int height)
{
    const glm::vec3 min = bounds.Min();
    const glm::vec3 max = bounds.Max();
    // The limits start inside out so that the first corner projected replaces all four.
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (int corner = 0; corner < 8; ++corner)
    {
        // The three low bits of the corner number choose max or min per axis: corner 5 (binary
        // 101) is max.x, min.y, max.z.
        const glm::vec3 point((corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y, (corner & 4) ? max.z : min.z);
        const glm::vec3 screen = camera.WorldToScreenPoint(point);
        left = std::min(left, screen.x);
        right = std::max(right, screen.x);
        top = std::min(top, static_cast<float>(height) - screen.y);
        bottom = std::max(bottom, static_cast<float>(height) - screen.y);
    }
    // Clamping keeps the rectangle within the picture. A box wholly to the left ends with left and
    // right both 0, an empty width rather than a negative position.
    return {std::clamp(static_cast<int>(left), 0, width), std::clamp(static_cast<int>(top), 0, height),
            std::clamp(static_cast<int>(right), 0, width), std::clamp(static_cast<int>(bottom), 0, height)};
}

Lumora::DistrictsManager* Districts() { return Lumora::DistrictsManager::Instance(); }

// Collects the non-null districts afresh on each call, and gives an empty list when there is no
// manager, so callers can loop without a check of their own.
std::vector<DistrictController*> AllDistricts()
{
    std::vector<DistrictController*> result;
    if (Lumora::DistrictsManager* districts = Districts())
        for (const auto& [id, district] : districts->DistrictControllers)
            if (district != nullptr)
                result.push_back(district);
    return result;
}

// Builds a district at once and sets every facility to the level (level 1, or each one's top).
void RaiseDistrict(DistrictController& district, bool toTop)
{
    Lumora::FacilityController* main = district.MainBodyController();
    if (main == nullptr)
        return;
    const std::int32_t mainLevel = toTop ? main->MaxLevel() : 1;
    // An operating district whose main body already has the wanted level is not built again.
    // Asking for level 1 therefore does not bring a higher main body down, which is why the level
    // 1 shot has to come before the top one.
    if (!district.IsOperating() || main->Level() < mainLevel)
    {
        district.Building(mainLevel);
        // The huge speed-up is there to use up the building time in this same call, so the
        // facilities below are updated on a finished district.
        district.BuildingSpeedUp(1 << 30);
    }
    // The main body is left out because Building has already dealt with it. For level 1, the
    // smaller of 1 and the top level is taken, so a facility whose top level is 0 is asked for 0.
    for (const auto& [id, facility] : district.FacilityControllers())
        if (facility != nullptr && facility != main)
            district.UpdateFacility(id, toTop ? facility->MaxLevel() : std::min(1, facility->MaxLevel()));
}

// Stops the clock before setting it, so the hour holds while the camera settles, then has the
// night colour worked out from the new time. The clock stays paused until something else clears
// Pause.
void SetClock(std::int32_t hour)
{
    Lumora::GameTimeManager::Pause = true;
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    record.GameHour = hour;
    record.GameMinute = 0;
    if (Lumora::DayNightManager* dayNight = Lumora::DayNightManager::Instance())
        dayNight->SetNightColor();
}

// One picture to take. The setup runs once, and ready is asked from the following frame on until
// it first returns true.
struct Shot
{
    std::string name;
    std::function<void()> setup;
    std::function<bool()> ready;          // the scene has come (checked every frame)
    DistrictController* focusDistrict = nullptr;
    std::int32_t focusFacility = 0;
};

// Draws the game and drives the gallery from inside the frame loop. EndFrame renders and then
// calls Step, which moves the current shot on by at most one stage per frame: set up, wait until
// ready, settle, let go of the focus, photograph. The fields below hold that progress between
// frames.
class GalleryPresenter final : public Engine::FramePresenter
{
public:
    bool Open(const Engine::LaunchOptions& options) override
    {
        window = Engine::Sdl::Window::Open({options.windowWidth, options.windowHeight, "Lumora"});
        if (!window)
            return false;
        renderer = std::make_unique<Engine::Sdl::GlRenderer>(window->Gl(), window->IsEs());
        return renderer->Ready();
    }

    bool BeginFrame(double realtime) override
    {
        Engine::Input& input = Engine::Input::Current();
        // The new input frame begins before the window's events are pumped into it, so they count
        // for this frame.
        input.NewFrame(realtime);
        return window->PumpEvents(input);
    }

    bool EndFrame(std::int64_t frame, bool lastFrame) override
    {
        // Sizes are taken again each frame, before rendering, so the picture and the game's idea
        // of the screen follow the window.
        renderer->SetSize(window->DrawableWidth(), window->DrawableHeight());
        Engine::Screen::SetSize(renderer->Width(), renderer->Height());
        Engine::SceneRenderer::Render(*renderer);
        // Step must run between rendering and Swap: it reads pixels from the frame just drawn, and
        // the back buffer's content is not dependable after a swap.
        Step(frame);
        window->Swap();
        if (lastFrame && g_verdict < 0)
            std::fprintf(stderr, "the gallery did not finish (at shot %zu)\n", next);
        return true;
    }

private:
    static bool Wanted(const std::string& name)
    {
        if (g_prefixes.empty())
            return true;
        // Searching backwards from position 0 can only match at the start, so the prefix "grown"
        // keeps both grown-noon and grown-midnight but would not match a name with "grown" further
        // in.
        return std::any_of(g_prefixes.begin(), g_prefixes.end(),
                           [&](const std::string& prefix) { return name.rfind(prefix, 0) == 0; });
    }

    // Lists the shots in the order they are played. They share one running game, so what a setup
    // builds or changes is still there for the later ones. It needs an initialised game because it
    // walks the districts.
    void Plan()
    {
        auto always = [] { return true; };
        shots.push_back({"new-game", [] {}, always});
        // The first district the new game has not built yet, as a building site.
        shots.push_back({"construction-site", [this] {
                             for (DistrictController* district : AllDistricts())
                                 if (!district->IsOperating() && !district->IsBuilding() && district->MainBodyController())
                                 {
                                     // There is no speed-up here, unlike in RaiseDistrict, so the
                                     // district is still under construction when photographed. If
                                     // no district qualifies, site stays null and the shot is
                                     // taken without a focus.
                                     district->Building(1);
                                     site = district;
                                     break;
                                 }
                             if (site != nullptr)
                                 Focus(*site, site->MainBodyController()->FacilityId());
                         },
                         always});
        for (DistrictController* district : AllDistricts())
        {
            const std::string name = district->Owner().Name();
            // Level 1 comes first because RaiseDistrict does not lower a main body that is already
            // higher.
            for (const bool top : {false, true})
                shots.push_back({"district-" + name + (top ? "-top" : "-level1"), [this, district, top] {
                                     if (district == site)
                                         site = nullptr;
                                     RaiseDistrict(*district, top);
                                     Focus(*district, district->MainBodyController()->FacilityId());
                                 },
                                 always});
        }
        shots.push_back({"bus-and-car", [this] {
                             GrowAll();
                             // Both calls focus their facility, so when both succeed the later one
                             // decides where the camera ends up. A null result from either keeps
                             // ready false until the shot is given up.
                             bus = SpawnAt(10002, true);
                             car = SpawnAt(10003, false);
                         },
                         [this] {
                             // One of them stopped for its passengers, the other beside or behind it.
                             auto near = [](Lumora::VehicleController* vehicle) {
                                 return vehicle != nullptr && vehicle->State() != Lumora::VehicleState::Idle
                                        && std::abs(vehicle->Owner().Position().x) < 25.0f;
                             };
                             auto stopped = [](Lumora::VehicleController* vehicle) {
                                 return vehicle->State() == Lumora::VehicleState::Spawning;
                             };
                             // The near tests come first because they also rule out null, which
                             // stopped does not check.
                             return near(bus) && near(car) && (stopped(bus) || stopped(car));
                         }});
        shots.push_back({"screening-room-show", [this] {
                             GrowAll();
                             // The clock must run for a show to start, and the eightfold speed
                             // lets up to 1440 game seconds pass within the 180 real seconds
                             // allowed. Ready restores normal speed once it finds an audience.
                             Lumora::GameTimeManager::Pause = false;
                             Engine::Time::SetTimeScale(8.0f);
                         },
                         [this] {
                             for (DistrictController* district : AllDistricts())
                             {
                                 if (district->Owner().Name().rfind("ScreeningRoom", 0) != 0)
                                     continue;
                                 // The remainder picks ids ending in 02, such as 10002, and at
                                 // least one customer must be counted there.
                                 for (const auto& [id, facility] : district->FacilityControllers())
                                     if (facility != nullptr && id % 100 == 2 && facility->Points().TotalCustomerCount() >= 1)
                                     {
                                         Engine::Time::SetTimeScale(1.0f);
                                         // Focusing from ready rather than from setup starts the
                                         // camera's flight only now, so the settling time runs
                                         // from this frame.
                                         Focus(*district, id);
                                         return true;
                                     }
                             }
                             return false;
                         }});
        shots.push_back({"grown-noon", [this] {
                             GrowAll();
                             // Pauses the clock again, which the screening room shot leaves
                             // running.
                             SetClock(12);
                             Overview();
                         },
                         always});
        shots.push_back({"grown-midnight", [this] {
                             SetClock(0);
                             Overview();
                         },
                         always});
        // Removing a shot removes its setup as well, so an unwanted shot has no effect on the
        // game.
        std::erase_if(shots, [](const Shot& shot) { return !Wanted(shot.name); });
    }

    // Raises the districts to their top levels once. Several setups call it because prefixes may
    // have dropped the shot that would have done it earlier.
    void GrowAll()
    {
        if (grown)
            return;
        for (DistrictController* district : AllDistricts())
            RaiseDistrict(*district, true);
        grown = true;
    }

    static void Overview()
    {
        // Moves the camera without a focus, so Step uses the short settling time and lists no
        // focus box.
        if (Lumora::CameraController* camera = Lumora::CameraController::Instance())
            camera->DirectSet({5.0f, 0.0f, 32.0f}, 40.0f);
    }

    // Sends a bus or car to an entrance and focuses it. Returns null when a manager is absent, or
    // when the facility is not an entrance or has no road path.
    Lumora::VehicleController* SpawnAt(std::int32_t facilityId, bool isBus)
    {
        Lumora::DistrictsManager* districts = Districts();
        Lumora::VehiclesManager* vehicles = Lumora::VehiclesManager::Instance();
        if (districts == nullptr || vehicles == nullptr)
            return nullptr;
        auto* entrance = dynamic_cast<Lumora::EntranceController*>(districts->GetFacility(facilityId));
        if (entrance == nullptr || entrance->roadPath == nullptr)
            return nullptr;
        entrance->SpawnCount = 3;
        // The focus goes through the first listed district, so the box written to shots.json is
        // that district's main body, not the entrance.
        if (DistrictController* square = AllDistricts().empty() ? nullptr : AllDistricts().front())
            Focus(*square, facilityId);
        // Takes the first row of the table, which must not be empty.
        if (isBus)
            return vehicles->SpawnBus(Cfg::Lumora::TableManager::TbBuses().DataList().front()->Id, entrance->roadPath, entrance,
                                      entrance->SpawnCount);
        return vehicles->SpawnCar(Cfg::Lumora::TableManager::TbCars().DataList().front()->Id, entrance->roadPath, entrance,
                                  entrance->SpawnCount);
    }

    // Setups focus through here rather than calling FocusTo themselves, because Step needs to know
    // which district to release and when the flight began.
    void Focus(DistrictController& district, std::int32_t facilityId)
    {
        district.FocusTo(facilityId);
        focused = &district;
        focusedFacility = facilityId;
        focusAt = Engine::Time::RealtimeSinceStartup();
    }

    void Step(std::int64_t frame)
    {
        const double now = Engine::Time::RealtimeSinceStartup();
        if (!planned)
        {
            const auto* game = Engine::SceneManager::FindObjectOfType<Lumora::GameManager>();
            // Past the first frames, so the start-up pages have opened.
            if (game == nullptr || !game->Initted() || frame < 90)
                return;
            Plan();
            planned = true;
            startedAt = now;
        }
        // With prefixes that match nothing the list is empty, so this finishes at once with an
        // empty listing and success.
        if (next >= shots.size())
            return Finish();
        Shot& shot = shots[next];
        if (!setUp)
        {
            // Cleared before the setup so that only a Focus call made by this shot counts.
            focused = nullptr;
            shot.setup();
            setUp = true;
            startedAt = now;
            readyAt = -1.0;
            return;
        }
        // A negative readyAt means the scene has not come yet. Once set it is kept, so ready is
        // not asked again even if the scene changes while the camera settles.
        if (readyAt < 0.0)
        {
            if (shot.ready())
                readyAt = now;
            else if (now - startedAt > GiveUpSeconds)
            {
                std::fprintf(stderr, "shot %s: the scene did not come\n", shot.name.c_str());
                // A missing scene does not stop the gallery: the remaining shots are still taken,
                // and Finish reports the failure in the exit code.
                failures++;
                return Advance();
            }
            return;
        }
        // Both waits must pass. With a focus at 10.0 s and the scene ready at 14.0 s, the shot
        // moves on from 16.5 s.
        const double settle = focused != nullptr ? SettleSeconds : 0.5;
        if (now - readyAt < settle || now - focusAt < settle)
            return;
        if (focused != nullptr && !letGo)
        {
            // Letting go of the focus leaves the camera where it is, without the highlight.
            focusBox = RecursiveBoxOf(*focused);
            focused->DeFocusCurrent();
            // Returning here lets one more frame be drawn, so the pixels read next time no longer
            // show the highlight.
            letGo = true;
            return;
        }
        Image image;
        renderer->ReadPixels(image);
        Engine::Sdl::WritePng(image, std::filesystem::path(g_outFolder) / (shot.name + ".png"));
        nlohmann::ordered_json entry = {{"name", shot.name}, {"file", shot.name + ".png"}};
        if (focused != nullptr)
            if (Engine::CameraComponent* camera = Engine::CameraComponent::Main())
            {
                // The box was measured before the focus was released, but is projected with the
                // camera and size of the picture itself, so the rectangle matches its pixels.
                const PixelRect rect = ScreenRectOf(focusBox, camera->View(), image.width, image.height);
                entry["focus"] = {rect.left, rect.top, rect.right, rect.bottom};
            }
        listing.push_back(entry);
        std::printf("%s\n", shot.name.c_str());
        std::fflush(stdout);
        Advance();
    }

    static Engine::Bounds RecursiveBoxOf(DistrictController& district)
    {
        // Prefers the main body's bounds, and falls back to the whole district when there is none.
        Lumora::FacilityController* main = district.MainBodyController();
        return main != nullptr ? Engine::RecursiveRendererBounds(main->Owner()) : Engine::RecursiveRendererBounds(district.Owner());
    }

    // readyAt is not reset here, because the next shot's setup stage does that before it is read.
    void Advance()
    {
        ++next;
        setUp = false;
        letGo = false;
        focused = nullptr;
    }

    void Finish()
    {
        // Written only at the end, so a run cut short by the frame limit leaves pictures but no
        // new listing.
        std::ofstream(std::filesystem::path(g_outFolder) / "shots.json") << listing.dump(2) << "\n";
        g_verdict = failures == 0 ? 0 : 1;
        Engine::Application::Quit(g_verdict);
    }

    // Declared before the renderer so that it is destroyed after it, keeping the GL context alive
    // while the renderer is torn down.
    std::unique_ptr<Engine::Sdl::Window> window;
    std::unique_ptr<Engine::Sdl::GlRenderer> renderer;
    std::vector<Shot> shots;
    std::size_t next = 0;
    bool planned = false;
    bool setUp = false;
    bool letGo = false;
    bool grown = false;
    int failures = 0;
    double startedAt = 0.0;
    double readyAt = -1.0;
    double focusAt = 0.0;
    DistrictController* focused = nullptr;
    DistrictController* site = nullptr;
    Lumora::VehicleController* bus = nullptr;
    Lumora::VehicleController* car = nullptr;
    std::int32_t focusedFacility = 0;
    Engine::Bounds focusBox;
    nlohmann::ordered_json listing = nlohmann::ordered_json::array();
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: lumora_gallery OUT_FOLDER [NAME_PREFIX...]\n");
        return 2;
    }
    g_outFolder = argv[1];
    for (int i = 2; i < argc; ++i)
        g_prefixes.emplace_back(argv[i]);
    std::filesystem::create_directories(g_outFolder);
    // The process id in the name gives each run its own save folder, so the game starts as new and
    // runs side by side do not share a record.
    const std::filesystem::path save =
        std::filesystem::temp_directory_path() / ("lumora-gallery-" + std::to_string(::getpid()));
    Engine::LaunchOptions options;
    options.dataDir = save.string();
    options.windowWidth = 720;
    options.windowHeight = 1280;
    options.frames = 60000; // a bound on a gallery that never finishes
    Lumora::GameOptions game;
    game.skipSplash = true;
    game.skipTutorial = true;
    // The factory and the game start are installed before the application is made and run.
    Engine::FramePresenter::SetFactory([] { return std::make_unique<GalleryPresenter>(); });
    Lumora::InstallGameStart(game);
    int code = 0;
    {
        // The inner scope destroys the application before its save folder is removed below.
        Engine::Application application(std::move(options));
        code = application.Run();
    }
    // Passing an error code keeps a failed removal from throwing or changing the result.
    std::error_code ignored;
    std::filesystem::remove_all(save, ignored);
    // A non-zero code from the application wins. Otherwise an unset verdict counts as failure, and
    // a set one is returned as it is.
    return code != 0 ? code : (g_verdict < 0 ? 1 : g_verdict);
}
