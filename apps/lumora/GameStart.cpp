#include "GameStart.h"

#include <memory>

#include "GameComponents.h"
#include "FlowRunner.h"
#include "HeadlessJob.h"

#include "engine/app/Application.h"
#include "engine/bridge/DesktopUrlOpener.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiComponents.h"
#include "framework/core/BuildConfig.h"
#include "framework/app/startup/CorvaneManager.h"
#include "framework/app/startup/RecordPageServices.h"
#include "framework/app/startup/SplashCanvas.h"
#include "framework/app/pages/PageComponents.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/services/AdsManager.h"
#include "progression/seasonpass/SeasonPassSeam.h"
#include "ui/progression/seasonpass/SeasonPassBuyPop.h"
#include "progression/tasks/TaskManagerService.h"
#include "framework/app/startup/StartupComponents.h"
#include "simulation/game/GameManager.h"
#include "services/AdMgrService.h"
#include "shop/ShopGameService.h"
#include "simulation/game/SimulationComponents.h"
#include "ui/UiPageService.h"
#include "ui/UiPages.h"
#include "ui/offline/OffLinePageService.h"
#include "ui/services/AppServicePages.h"
#include "tutorial/TutorialGameService.h"
#include "ui/shop/offers/StoreDummyCanvas.h"
#include "world/camera/CameraComponents.h"
#include "world/camera/WorldCameraService.h"
#include "world/labels/InstallWorldLabels.h"
#include "world/screen/ScreenGlue.h"

namespace Lumora
{
namespace
{
constexpr const char* SplashScene = "Splash";

// Every seam from the simulation to the layers above it, and the record's own, installed here and
// nowhere else, so the whole wiring reads in one place.
void InstallSeams()
{
    Corvane::InstallRecordPageServices();
    InstallCameraService(std::make_shared<WorldCameraService>());
    InstallPageService(std::make_shared<UiPageService>());
    InstallTutorial();
    InstallWorldLabels();
    InstallAdService(std::make_shared<AdMgrService>());
    InstallSeasonPass();
    ConnectSeasonPassToShop();
    InstallTaskManager();
    InstallShopGameService();
    InstallOffLinePage();
}

} // namespace

void StartGame(const GameOptions& options, const Engine::LaunchOptions& engine)
{
    RegisterGameComponents();
    InstallScreenGlue();
    InstallSeams();
    InstallAdsDummyCanvas();
    InstallPurchasePages();
    Corvane::AdsManager::SetSaveRequest([] {
        if (auto* record = Corvane::RecordManager::Instance())
            record->Save();
    });
    // Headless runs keep the logging opener: nothing outside the game starts.
    if (!engine.headless)
        Corvane::UrlOpener::Set([](std::string_view url) { Engine::DesktopUrlOpener().Open(url); });
    if (options.debug)
        Corvane::BuildConfig::RequestDebugFromCommandLine();
    Corvane::SplashCanvas::SetSkipCountdown(options.skipSplash);
    // A run of game hours measures the cinema; the tutorial's opening would hold its clock still.
    GameManager::SetSkipTutorial(options.skipTutorial || options.autoBuild || options.hours.has_value());
    // The built-in player plays without a ledger too, in the window or for --frames or --seconds.
    if (options.hours || options.autoBuild)
        HeadlessJob::Create(options.hours, options.autoBuild, options.verbose);
    if (!options.flow.empty() && FlowRunner::Create(options.flow, !engine.headless) == nullptr)
        return;

    if (!Engine::SceneManager::LoadScene(SplashScene))
        Corvane::CorvaneManager::StopStartup("SplashScene", "the first scene 'Splash' cannot be loaded");
}

void InstallGameStart(const GameOptions& options)
{
    Engine::Application::SetStartHook([options](Engine::Application& application)
                                      { StartGame(options, application.Options()); });
}

} // namespace Lumora
