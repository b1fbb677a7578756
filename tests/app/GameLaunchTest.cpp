/*
 * Checks that a single parse fills both the engine's and the game's options, and that a bad game
 * flag fails the whole parse with a usage text in the error.
 */
#include <gtest/gtest.h>

#include "GameOptions.h"

namespace
{

using Lumora::GameLaunch;

TEST(GameLaunchTest, TheEngineAndTheGameReadOneTable)
{
    std::string error;
    // Mixes both spellings of a value, "--hours 24" as two arguments and "--frames=10" as one.
    const auto launch = GameLaunch::Parse({"--headless", "--hours", "24", "--auto-build", "--seed", "7",
                                           "--skip-splash", "--skip-tutorial", "--debug", "--frames=10"},
                                          error);
    ASSERT_TRUE(launch) << error;
    EXPECT_TRUE(launch->engine.headless);
    EXPECT_EQ(launch->engine.seed, 7u);
    EXPECT_EQ(launch->engine.frames, 10);
    EXPECT_EQ(launch->game.hours, 24);
    EXPECT_TRUE(launch->game.autoBuild);
    EXPECT_TRUE(launch->game.skipSplash);
    EXPECT_TRUE(launch->game.skipTutorial);
    EXPECT_TRUE(launch->game.debug);

    const std::string usage = GameLaunch::Usage();
    for (const char* flag : {"--headless", "--clock-start", "--hours", "--auto-build", "--skip-tutorial", "--debug"})
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
}

TEST(GameLaunchTest, AGameFlagWithABadValueIsRefusedWithTheUsage)
{
    // In turn: a negative count, a word for a number, a missing value, and a value given to a
    // switch.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--hours", "-1"}, {"--hours", "two"}, {"--hours"}, {"--auto-build=yes"}})
    {
        std::string error;
        EXPECT_FALSE(GameLaunch::Parse(args, error)) << args.front();
        EXPECT_NE(error.find("usage: lumora"), std::string::npos);
    }
}

} // namespace
