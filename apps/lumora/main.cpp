#include <cstdio>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/render/CameraComponent.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneManager.h"
#include "world/camera/CameraComponents.h"
#include "world/camera/CameraController.h"
#ifdef LUMORA_WINDOW_BACK_END
#include "engine/sdl/WindowPresenter.h"
#endif

int main(int argc, char** argv)
{
    std::string error;
    std::optional<Engine::LaunchOptions> options = Engine::CommandLine::Parse(argc, argv, error);
    if (!options)
    {
        std::fprintf(stderr, "lumora: %s", error.c_str());
        return 2;
    }
    if (options->help)
    {
        std::fputs(Engine::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
#ifdef LUMORA_WINDOW_BACK_END
    Engine::Sdl::WindowPresenter::Install();
#endif
    // Stand-in until the game's start-up sequence installs its own hook: the scene "Game" when
    // the data holds one, seen through the world camera.
    Engine::Application::SetStartHook([](Engine::Application&) {
        Lumora::RegisterCameraComponents();
        if (Engine::Resources::Exists("Scenes/Game"))
            Engine::SceneManager::LoadScene("Game");
        if (!Engine::CameraComponent::Main())
        {
            if (const Engine::Template* camera = Engine::Resources::LoadTemplate("Templates/World/WorldCamera"))
                camera->Instantiate();
        }
        if (auto* controller = Lumora::CameraController::Instance())
            controller->Init();
    });
    Engine::Application application(std::move(*options));
    return application.Run();
}
