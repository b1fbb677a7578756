#include "engine/bridge/DesktopUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace Engine
{

bool DesktopUrlOpener::Open(std::string_view url) const
{
    std::string address(url);
    std::string program = program_;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0)
    {
        Log::Warning("Cannot open {} with {}: {}", address, program, std::strerror(error));
        return false;
    }
    Log::Info("Open URL: {}", address);
    // The browser may outlive the game; only its exit status is collected so no zombie is left.
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR)
        {
        }
    }).detach();
    return true;
}

} // namespace Engine
