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
