#include "GameStart.h"

#include <memory>

#include "HeadlessJob.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/render/CameraComponent.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiComponents.h"
#include "framework/core/BuildConfig.h"
#include "framework/app/startup/CorvaneManager.h"
#include "framework/app/startup/RecordPageServices.h"
#include "framework/app/startup/SplashCanvas.h"
#include "framework/app/pages/PageComponents.h"
#include "framework/app/startup/StartupComponents.h"
#include "simulation/game/GameManager.h"
#include "simulation/game/GameServices.h"
#include "simulation/game/SimulationComponents.h"
#include "ui/UiPages.h"
#include "world/camera/CameraComponents.h"
#include "world/camera/CameraController.h"
#include "world/camera/FacilityFocusCamera.h"
#include "world/screen/ScreenGlue.h"

namespace Lumora
{
namespace
{
constexpr const char* SplashScene = "Splash";

// The game scene is seen through the world camera; a scene without one gets the shipped rig.
class WorldCamera final : public CameraService
{
public:
    void Init() override
    {
        if (!Engine::CameraComponent::Main())
        {
            if (const Engine::Template* camera = Engine::Resources::LoadTemplate("Templates/World/WorldCamera"))
                camera->CreateInstance();
        }
        if (auto* controller = CameraController::Instance(); controller != nullptr && !controller->IsInitted())
        {
            controller->Init();
            InstallFacilityFocusCamera();
        }
    }
};

void StartGame(const GameOptions& options)
{
    Engine::UI::RegisterComponents();
    RegisterCameraComponents();
    InstallScreenGlue();
    Corvane::RegisterStartupComponents();
    Corvane::RegisterPageComponents();
    RegisterSimulationComponents();
    RegisterUiPages();
    RegisterGameServices();
    Corvane::InstallRecordPageServices();
    GameServices::SetCamera(std::make_shared<WorldCamera>());
    if (options.debug)
        Corvane::BuildConfig::RequestDebugFromCommandLine();
    Corvane::SplashCanvas::SetSkipCountdown(options.skipSplash);
    GameManager::SetSkipTutorial(options.skipTutorial || options.autoBuild);
    // The built-in player plays without a ledger too, in the window or for --frames or --seconds.
    if (options.hours || options.autoBuild)
        HeadlessJob::Create(options.hours, options.autoBuild);

    if (!Engine::SceneManager::LoadScene(SplashScene))
        Corvane::CorvaneManager::StopStartup("SplashScene", "the first scene 'Splash' cannot be loaded");
}
} // namespace

void InstallGameStart(const GameOptions& options)
{
    Engine::Application::SetStartHook([options](Engine::Application&) { StartGame(options); });
}

} // namespace Lumora
