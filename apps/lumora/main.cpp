/*
 * Parses the command line, installs the game's start and runs the engine's application, whose
 * result becomes the exit code. Unusable arguments end with 2, and a request for help ends with 0
 * before anything is installed.
 */
#include "engine/app/Application.h"
#include "engine/app/LargeHeapPages.h"

#include "GameOptions.h"
#include "GameStart.h"
#ifdef LUMORA_WINDOW_BACK_END
#include "engine/sdl/WindowPresenter.h"
#endif

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    Engine::RunWithLargeHeapPages(argv);
    std::string error;
    std::optional<Lumora::GameLaunch> launch =
        Lumora::GameLaunch::Parse(Engine::CommandLine::Arguments(argc, argv), error);
    if (!launch)
    {
        std::fprintf(stderr, "lumora: %s", error.c_str());
        return 2;
    }
    if (launch->engine.help)
    {
        std::fputs(Lumora::GameLaunch::Usage().c_str(), stdout);
        return 0;
    }
#ifdef LUMORA_WINDOW_BACK_END
    Engine::Sdl::WindowPresenter::Install();
#endif
    // Must come before Run; the hook keeps its own copy of the options.
    Lumora::InstallGameStart(launch->game);
    Engine::Application application(std::move(launch->engine));
    return application.Run();
}
