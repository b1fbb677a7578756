/*
 * Writes log lines to stderr, filtered by level, and hands them unfiltered to the registered
 * captures, through one shared state behind a mutex. Write holds that mutex while the captures
 * run, so a capture must not call a Log function that locks it again. The error total is atomic
 * and is read without the lock. ScopedLogCapture copies lines into its own list from construction
 * until its destructor unregisters it.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine
{
namespace
{

struct LogState
{
    std::mutex mutex;
    std::vector<std::pair<int, Log::Capture>> captures;
    int nextToken = 1;
    LogLevel consoleLevel = LogLevel::Info;
    std::atomic<std::uint64_t> errors{0};
};

// Built on first use, so logging from another file's static initialiser finds the state ready.
LogState& State()
{
    static LogState state;
    return state;
}

const char* LevelTag(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

} // namespace

void Log::Write(LogLevel level, std::string_view message)
{
    LogState& state = State();
    if (level == LogLevel::Error)
        state.errors.fetch_add(1, std::memory_order_relaxed);
    std::lock_guard lock(state.mutex);
    // The precision argument bounds the print, because a string_view need not end in a null.
    if (level >= state.consoleLevel)
        std::fprintf(stderr, "[%s] %.*s\n", LevelTag(level), static_cast<int>(message.size()), message.data());
    for (auto& [token, capture] : state.captures)
        capture(level, message);
}

int Log::AddCapture(Capture capture)
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    int token = state.nextToken++;
    state.captures.emplace_back(token, std::move(capture));
    return token;
}

// Waits for a Write on another thread to finish, so the capture is no longer running once this
// returns. ScopedLogCapture needs that, as its callback writes into the object being destroyed. An
// unknown token removes nothing.
void Log::RemoveCapture(int token)
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.captures, [token](const auto& entry) { return entry.first == token; });
}

void Log::SetConsoleLevel(LogLevel level)
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.consoleLevel = level;
}

std::uint64_t Log::ErrorCount()
{
    return State().errors.load(std::memory_order_relaxed);
}

ScopedLogCapture::ScopedLogCapture()
{
    token_ = Log::AddCapture([this](LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); });
}

ScopedLogCapture::~ScopedLogCapture()
{
    Log::RemoveCapture(token_);
}

bool ScopedLogCapture::Contains(std::string_view fragment) const
{
    return std::any_of(lines_.begin(), lines_.end(),
                       [fragment](const Line& line) { return line.text.find(fragment) != std::string::npos; });
}

std::size_t ScopedLogCapture::Count(LogLevel level) const
{
    return static_cast<std::size_t>(
        std::count_if(lines_.begin(), lines_.end(), [level](const Line& line) { return line.level == level; }));
}

} // namespace Engine
