#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace Engine
{

enum class LogLevel : std::uint8_t
{
    Info = 0,
    Warning = 1,
    Error = 2,
};

// The engine log: three levels, written to stderr and handed to every registered capture
// (the debug console, tests). Safe to call from any thread.
class Log
{
public:
    using Capture = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    // Returns a token for RemoveCapture. Captures run under the log's lock, in registration order.
    static int AddCapture(Capture capture);
    static void RemoveCapture(int token);

    // Lines below this level are not written to stderr (captures still receive them).
    static void SetConsoleLevel(LogLevel level);

    // Count of error lines written since start-up; the soak run checks it.
    static std::uint64_t ErrorCount();
};

// Collects log lines while alive; tests use it to assert what was logged.
class ScopedLogCapture
{
public:
    struct Line
    {
        LogLevel level;
        std::string text;
    };

    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    std::size_t Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    int token_ = 0;
    std::vector<Line> lines_;
};

} // namespace Engine
