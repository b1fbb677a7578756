#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>

#include "ShippedRun.h"
#include "engine/core/Log.h"

namespace
{

// The built-in player plays without a ledger: a run bounded by its seconds buys as one bounded
// by game hours does.
TEST(ShippedFlags, TheBuiltInPlayerBuysWithoutANumberOfHours)
{
    EXPECT_IN_OWN_PROCESS(
        []() -> std::string
        {
            TempDir dataDir;
            Engine::ScopedLogCapture log;
            if (RunShippedGame({"--headless", "--auto-build", "--seconds", "60", "--seed", "7", "--clock-start",
                                "2026-12-26 09:00:00"},
                               dataDir) != 0)
                return "the run failed";
            std::smatch found;
            for (const auto& line : log.Lines())
                if (std::regex_search(line.text, found, std::regex("The built-in player made (\\d+) purchases")))
                    return std::stoll(found[1]) > 0 ? "" : "the player bought nothing";
            return "the built-in player never played";
        });
}

// A clock start moves the wall clock only: a new game's time of day starts where a new record
// starts it (08:33), so the first ledger line is the settlement of 09:00, whatever the wall clock.
TEST(ShippedFlags, AClockStartLeavesANewGamesTimeOfDayAlone)
{
    for (const char* clockStart : {"2026-12-26 22:00:00", "2026-12-27 03:15:00"})
    {
        SCOPED_TRACE(clockStart);
        EXPECT_IN_OWN_PROCESS(
            [clockStart]() -> std::string
            {
                TempDir dataDir;
                testing::internal::CaptureStdout();
                const int code =
                    RunShippedGame({"--headless", "--hours", "1", "--seed", "7", "--clock-start", clockStart}, dataDir);
                const std::string ledger = testing::internal::GetCapturedStdout();
                if (code != 0)
                    return "the run failed";
                return ledger.rfind("09:00 ", 0) == 0 ? "" : "the first hour is not 09:00:\n" + ledger;
            });
    }
}

} // namespace
