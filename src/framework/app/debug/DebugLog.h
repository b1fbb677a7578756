#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace Corvane
{

// One captured message of the console.
struct LogData
{
    std::string time;  // local "HH:mm:ss"
    std::string type;  // "Error" or "Fatal"
    std::string message;
    std::string stackTrace;
};

// The console's capture of the engine log: errors only, newest kept up to a limit. Lines may be
// logged on any thread, so every access goes through one lock; readers get copies.
class DebugLog
{
public:
    struct Counts
    {
        int info = 0;
        int warning = 0;
        int error = 0;
        int fatal = 0;
    };

    explicit DebugLog(std::size_t maxCount);
    ~DebugLog();
    DebugLog(const DebugLog&) = delete;
    DebugLog& operator=(const DebugLog&) = delete;

    // Starts and ends the subscription to the engine log.
    void Subscribe();
    void Unsubscribe();

    // What the engine log hands over, one line.
    void Handle(Engine::LogLevel level, std::string_view message, std::string_view stackTrace = {});
    void Clear();

    std::vector<LogData> Entries() const;
    Counts GetCounts() const;
    std::size_t MaxCount() const { return maxCount_; }

private:
    const std::size_t maxCount_;
    mutable std::mutex mutex_;
    std::vector<LogData> entries_;
    Counts counts_;
    int token_ = 0;
};

} // namespace Corvane
