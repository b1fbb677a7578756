/*
 * Captures log messages while subscribed and keeps the newest errors with a running count. One
 * mutex guards both, and readers get copies.
 */
#include "framework/app/debug/DebugLog.h"

#include "engine/core/WallClock.h"

namespace Corvane
{

DebugLog::DebugLog(std::size_t maxCount) : maxCount_(maxCount) {}

DebugLog::~DebugLog()
{
    // The capture holds this object's address, so it must not outlive it.
    Unsubscribe();
}

void DebugLog::Subscribe()
{
    // A token of 0 means not subscribed; the check keeps a repeated call from capturing messages
    // twice.
    if (token_ == 0)
        token_ = Engine::Log::AddCapture([this](Engine::LogLevel level, std::string_view text) { Handle(level, text); });
}

void DebugLog::Unsubscribe()
{
    if (token_ != 0)
        Engine::Log::RemoveCapture(token_);
    token_ = 0;
}

void DebugLog::Handle(Engine::LogLevel level, std::string_view message, std::string_view stackTrace)
{
    // Information and warnings are not kept: the console lists what went wrong.
    if (level != Engine::LogLevel::Error)
        return;
    // The clock is read outside the lock: it may itself log.
    LogData entry{Engine::WallClock::Now().ToTimeText(), "Error", std::string(message), std::string(stackTrace)};
    std::lock_guard lock(mutex_);
    ++counts_.error;
    entries_.push_back(std::move(entry));
    // The count keeps rising when the oldest entry is dropped: with room for 2, a third error
    // leaves 2 entries and a count of 3.
    if (entries_.size() > maxCount_)
        entries_.erase(entries_.begin());
}

void DebugLog::Clear()
{
    std::lock_guard lock(mutex_);
    entries_.clear();
    counts_ = Counts{};
}

std::vector<LogData> DebugLog::Entries() const
{
    std::lock_guard lock(mutex_);
    return entries_;
}

DebugLog::Counts DebugLog::GetCounts() const
{
    std::lock_guard lock(mutex_);
    return counts_;
}

} // namespace Corvane
