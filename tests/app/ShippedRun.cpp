#include "ShippedRun.h"

#include <gtest/gtest.h>

#include "GameOptions.h"
#include "GameStart.h"
#include "engine/app/Application.h"
#include "engine/io/Files.h"

int RunShippedGame(std::vector<std::string> args, const TempDir& dataDir)
{
    args.insert(args.end(), {"--data-dir", (dataDir / "data").string()});
    std::string error;
    std::optional<Lumora::GameLaunch> launch = Lumora::GameLaunch::Parse(args, error);
    if (!launch)
    {
        ADD_FAILURE() << error;
        return 2;
    }
    Lumora::InstallGameStart(launch->game);
    int code = 0;
    {
        Engine::Application application(std::move(launch->engine));
        code = application.Run();
    }
    Engine::Application::SetStartHook({});
    Engine::Files::SetPersistentDataDir({});
    return code;
}
