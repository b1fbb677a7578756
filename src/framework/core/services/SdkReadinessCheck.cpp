/*
 * Runs a caller's check on a worker thread and publishes a pass through an atomic flag.
 */
#include "framework/core/services/SdkReadinessCheck.h"

#include "engine/core/Log.h"

namespace Corvane
{

void SdkReadinessCheck::Wait()
{
    if (worker.joinable())
        worker.join();
}

void SdkReadinessCheck::Start(std::function<bool()> check, const char* owner)
{
    // Assigning to a thread that is still joinable terminates the program, so a restart first
    // blocks until the earlier check ends.
    Wait();
    worker = std::thread([this, check = std::move(check), owner] {
        if (check && check())
        {
            ready.store(true);
            Engine::Log::Info("{}: analytics ready", owner);
        }
        else
        {
            Engine::Log::Error("{}: analytics SDK not available ({})", owner,
                               check ? "check failed" : "no SDK in this build");
        }
    });
}

} // namespace Corvane
