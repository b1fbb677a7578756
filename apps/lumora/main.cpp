#include <cstdio>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"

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
    // The game's start-up sequence installs itself here with Engine::Application::SetStartHook
    // once it exists; until then the run plays an empty scene.
    Engine::Application application(std::move(*options));
    return application.Run();
}
