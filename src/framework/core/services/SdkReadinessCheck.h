#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace Corvane
{

// An analytics SDK's asynchronous readiness check: the check runs on a worker thread, which only
// logs and raises the flag; the main thread reads the flag before each SDK call. Once raised the
// flag stays up for the run.
class SdkReadinessCheck
{
public:
    ~SdkReadinessCheck() { Wait(); }

    // `check` answers whether the SDK is ready; none counts as a failed check.
    void Start(std::function<bool()> check, const char* owner);
    void Wait();
    bool IsReady() const { return ready.load(); }

private:
    std::thread worker;
    std::atomic<bool> ready{false};
};

} // namespace Corvane
