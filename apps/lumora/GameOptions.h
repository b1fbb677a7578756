#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/CommandLine.h"

namespace Lumora
{

// What the command line asks of the game itself, beside the engine's own options.
struct GameOptions
{
    // A run length in game hours; the headless ledger prints one line per hour.
    std::optional<std::int64_t> hours;
    bool autoBuild = false;
    bool verbose = false;
    bool skipTutorial = false;
    bool skipSplash = false;
    bool debug = false;
    // A scripted page flow to run after the game scene's start (tests/flows/).
    std::string flow;
};

// The whole command line of the executable: the engine's rows and the game's, in one table.
struct GameLaunch
{
    Engine::LaunchOptions engine;
    GameOptions game;

    // Answers nullopt and sets error (a message followed by the usage text) when the command line
    // cannot be used.
    static std::optional<GameLaunch> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};

} // namespace Lumora
