#include "engine/app/CommandLine.h"

#include "engine/core/DateTime.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace Engine
{
namespace
{
using Apply = bool (*)(LaunchOptions& options, std::string_view value, std::string& error);

struct Flag
{
    std::string_view name;
    std::string_view value; // empty for a switch
    std::string_view help;
    Apply apply;
};

template <typename T> bool ParseWhole(std::string_view text, T& out)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool ParseSeconds(std::string_view text, double& out)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out) && out >= 0.0;
}

// The one table of flags. A later flag adds a row here and a field to LaunchOptions.
const Flag Flags[] = {
    {"--headless", "", "no window, no audio; the frame loop at a fixed 1/60 s step",
     [](LaunchOptions& o, std::string_view, std::string&) { return o.headless = true; }},
    {"--realtime", "", "headless at real speed instead of as fast as possible",
     [](LaunchOptions& o, std::string_view, std::string&) { return o.realtime = true; }},
    {"--frames", "N", "run N frames, then end",
     [](LaunchOptions& o, std::string_view v, std::string& e)
     {
         std::int64_t n = 0;
         if (!ParseWhole(v, n) || n < 0)
             return e = "--frames needs a whole number of frames, 0 or more", false;
         o.frames = n;
         return true;
     }},
    {"--screenshot", "F", "windowed: write the last frame to F as PNG (with --frames N)",
     [](LaunchOptions& o, std::string_view v, std::string& e) {
         if (v.empty())
             return e = "--screenshot needs a file name", false;
         o.screenshot = std::string(v);
         return true;
     }},
    {"--window", "WxH", "windowed: the window's size in pixels, such as 720x1280",
     [](LaunchOptions& o, std::string_view v, std::string& e) {
         const auto x = v.find('x');
         int w = 0;
         int h = 0;
         if (x == std::string_view::npos || !ParseWhole(v.substr(0, x), w) || !ParseWhole(v.substr(x + 1), h) ||
             w < 64 || h < 64 || w > 8192 || h > 8192)
             return e = "--window needs a size WxH of 64 to 8192 pixels each, such as 720x1280", false;
         o.windowWidth = w;
         o.windowHeight = h;
         return true;
     }},
    {"--seconds", "S", "run S seconds of play, then end",
     [](LaunchOptions& o, std::string_view v, std::string& e)
     {
         double s = 0.0;
         if (!ParseSeconds(v, s)) return e = "--seconds needs a number of seconds, 0 or more", false;
         o.seconds = s;
         return true;
     }},
    {"--hours", "N", "run N game hours, then end (printing one ledger line per game hour)",
     [](LaunchOptions& o, std::string_view v, std::string& e) {
         std::int64_t n = 0;
         if (!ParseWhole(v, n) || n < 0)
             return e = "--hours needs a whole number of game hours, 0 or more", false;
         o.hours = n;
         return true;
     }},
    {"--seed", "N", "seed of the one random source (a repeatable run)",
     [](LaunchOptions& o, std::string_view v, std::string& e)
     {
         std::uint64_t n = 0;
         if (!ParseWhole(v, n)) return e = "--seed needs a whole number, 0 or more", false;
         o.seed = n;
         return true;
     }},
    {"--clock-start", "T", "the wall clock's start, local date-time \"2026-12-26 09:00:00\"; default now",
     [](LaunchOptions& o, std::string_view v, std::string& e)
     {
         if (!DateTime::Parse(v))
             return e = fmt::format("--clock-start: '{}' is not a date-time like \"2026-12-26 09:00:00\"", v),
                    false;
         o.clockStart = std::string(v);
         return true;
     }},
    {"--data-dir", "D", "the persistent data directory (save, preferences); also LUMORA_DATA_DIR",
     [](LaunchOptions& o, std::string_view v, std::string&)
     {
         o.dataDir = std::string(v);
         return true;
     }},
    {"--resources", "D",
     "the game's data folder; also LUMORA_RESOURCES; default: data next to the executable",
     [](LaunchOptions& o, std::string_view v, std::string&)
     {
         o.resources = std::string(v);
         return true;
     }},
    {"--auto-build", "", "a simple built-in player builds and upgrades the cheapest affordable facility",
     [](LaunchOptions& o, std::string_view, std::string&) { return o.autoBuild = true; }},
    {"--skip-tutorial", "", "start past the tutorial's start phase",
     [](LaunchOptions& o, std::string_view, std::string&) { return o.skipTutorial = true; }},
    {"--skip-splash", "", "start without the splash's countdown",
     [](LaunchOptions& o, std::string_view, std::string&) { return o.skipSplash = true; }},
    {"--flow", "F", "run the scripted page flow F after the game scene's start, then end (implies --skip-splash)",
     [](LaunchOptions& o, std::string_view v, std::string&)
     {
         o.flow = std::string(v);
         return o.skipSplash = true;
     }},
    {"--debug", "", "debug mode (debug console, plain save copy)",
     [](LaunchOptions& o, std::string_view, std::string&) { return o.debug = true; }},
    {"--help", "", "show this text",
     [](LaunchOptions& o, std::string_view, std::string&) { return o.help = true; }},
};

const Flag* FindFlag(std::string_view name)
{
    for (const Flag& flag : Flags)
        if (flag.name == name) return &flag;
    return nullptr;
}
} // namespace

std::optional<LaunchOptions> CommandLine::Parse(int argc, const char* const* argv, std::string& error)
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return Parse(args, error);
}

std::optional<LaunchOptions> CommandLine::Parse(const std::vector<std::string>& args, std::string& error)
{
    LaunchOptions options;
    for (std::size_t i = 0; i < args.size(); ++i)
    {
        std::string_view arg = args[i];
        std::optional<std::string_view> inlineValue;
        if (const std::size_t eq = arg.find('='); eq != std::string_view::npos && arg.starts_with("--"))
        {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        const Flag* flag = FindFlag(arg);
        if (flag == nullptr)
        {
            error = fmt::format("unknown option '{}'\n\n{}", args[i], Usage());
            return std::nullopt;
        }
        std::string_view value;
        if (!flag->value.empty())
        {
            if (inlineValue)
                value = *inlineValue;
            else if (i + 1 < args.size())
                value = args[++i];
            else
            {
                error = fmt::format("{} needs a value {}\n\n{}", flag->name, flag->value, Usage());
                return std::nullopt;
            }
        }
        else if (inlineValue)
        {
            error = fmt::format("{} takes no value\n\n{}", flag->name, Usage());
            return std::nullopt;
        }
        std::string problem;
        if (!flag->apply(options, value, problem))
        {
            error = fmt::format("{}\n\n{}", problem, Usage());
            return std::nullopt;
        }
    }
    return options;
}

std::string CommandLine::Usage()
{
    std::string text = "usage: lumora [options]\n";
    for (const Flag& flag : Flags)
    {
        std::string left = std::string(flag.name);
        if (!flag.value.empty()) left += " " + std::string(flag.value);
        text += fmt::format("  {:<18} {}\n", left, flag.help);
    }
    return text;
}

} // namespace Engine
