#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

// What the command line asked for. A new flag adds a field here and a row to the flag table in
// CommandLine.cpp; nothing else parses arguments.
struct LaunchOptions
{
    bool headless = false;
    bool realtime = false;
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    std::optional<std::uint64_t> seed;
    std::string clockStart; // local date-time text; empty = now
    std::string dataDir;    // empty = $LUMORA_DATA_DIR, else the platform default
    std::string resources;  // empty = $LUMORA_RESOURCES, else data next to the executable
    bool debug = false;
    bool help = false;
    std::string screenshot; // windowed: write the last frame as PNG here
    int windowWidth = 0;    // windowed: the window's size; 0 = the portrait default
    int windowHeight = 0;
    // Read by the game's start-up: a run length in game hours, and the headless player's switches.
    std::optional<std::int64_t> hours;
    bool autoBuild = false;
    bool skipTutorial = false;
    bool skipSplash = false;
    std::string flow; // a scripted page flow to run after the game scene's start
};

class CommandLine
{
public:
    // Parses argv[1..]. On an unknown flag, a missing or malformed value, answers nullopt and
    // sets error to a message followed by the usage text.
    static std::optional<LaunchOptions> Parse(int argc, const char* const* argv, std::string& error);
    static std::optional<LaunchOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};

} // namespace Engine
