#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/TempDir.h"

// Runs the shipped game exactly as the executable does: the same command line, the same start-up,
// the shipped data (LUMORA_RESOURCES), a fresh data folder. Answers the run's exit code.
int RunShippedGame(std::vector<std::string> args, const TempDir& dataDir);

// Each run of the game gets a process of its own, as a player's run does: a check runs in a child
// process and passes when it answers an empty text, else the text tells what went wrong.
#define EXPECT_IN_OWN_PROCESS(check)                                                                                   \
    EXPECT_EXIT(                                                                                                       \
        {                                                                                                              \
            const std::string problem = (check)();                                                                     \
            std::fputs(problem.c_str(), stderr);                                                                       \
            std::fflush(stderr);                                                                                       \
            std::_Exit(problem.empty() ? 0 : 1);                                                                       \
        },                                                                                                             \
        ::testing::ExitedWithCode(0), "")

// One look at the running shipped game, called every frame once the game scene has started: it
// answers true when it has seen enough, with problem left empty when all was as expected.
using ShippedProbe = std::function<bool(std::string& problem)>;

// Runs the shipped game headless with the probe watching; answers the probe's problem, or why it
// never finished within the frames given.
std::string ProbeShippedGame(std::vector<std::string> args, const TempDir& dataDir, ShippedProbe probe,
                             int frames = 3600);
