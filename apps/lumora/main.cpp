#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"

#include "GameStart.h"
#ifdef LUMORA_WINDOW_BACK_END
#include "engine/sdl/WindowPresenter.h"
#endif

#include <cstdio>
#include <string>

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
    Lumora::InstallGameStart();
    Engine::Application application(std::move(*options));
    return application.Run();
}
