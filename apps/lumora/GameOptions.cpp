/*
 * Turns the command line into a launch record through one table of flags. Each row carries a small
 * function that writes its value straight into the launch record it was built for, so that record
 * has to outlive the table. Parsing and the usage text build the same table, which keeps the two
 * in step.
 */
#include "GameOptions.h"

#include <charconv>

namespace Lumora
{
namespace
{
// The field is captured by reference and the flag's value is ignored. The assignment yields true,
// which doubles as the row's success answer.
Engine::FlagTable::Apply Switch(bool& field)
{
    return [&field](std::string_view, std::string&) { return field = true; };
}

void AddGameFlags(Engine::FlagTable& table, GameOptions& o)
{
    table.Add("--hours", "N", "run N game hours, then end (printing one ledger line per game hour)",
              [&o](std::string_view v, std::string& e)
              {
                  std::int64_t n = 0;
                  const char* end = v.data() + v.size();
                  auto [ptr, ec] = std::from_chars(v.data(), end, n);
                  // The whole text must be used up: "12x" stops at the x, "" gives an error code,
                  // and "-1" parses but is refused.
                  if (ec != std::errc() || ptr != end || n < 0)
                      return e = "--hours needs a whole number of game hours, 0 or more", false;
                  o.hours = n;
                  return true;
              });
    table.Add("--auto-build", "", "a built-in player plays: opens districts, upgrades, schedules movies, claims rewards",
              Switch(o.autoBuild));
    table.Add("--verbose", "", "with --auto-build, print each of the built-in player's choices", Switch(o.verbose));
    table.Add("--skip-tutorial", "", "start past the tutorial: none of its phases runs", Switch(o.skipTutorial));
    table.Add("--skip-splash", "", "start without the splash's countdown", Switch(o.skipSplash));
    table.Add("--flow", "F", "run the scripted page flow F after the game scene's start, then end (implies --skip-splash)",
              [&o](std::string_view v, std::string&)
              {
                  o.flow = std::string(v);
                  return o.skipSplash = true;
              });
    table.Add("--debug", "", "debug mode (debug console, plain save copy)", Switch(o.debug));
}


// The engine's rows first, then the game's, all writing into launch.
Engine::FlagTable TableFor(GameLaunch& launch)
{
    Engine::FlagTable table;
    Engine::CommandLine::AddEngineFlags(table, launch.engine);
    AddGameFlags(table, launch.game);
    return table;
}
} // namespace

std::optional<GameLaunch> GameLaunch::Parse(const std::vector<std::string>& args, std::string& error)
{
    GameLaunch launch;
    if (!TableFor(launch).Parse(args, error))
        return std::nullopt;
    return launch;
}

std::string GameLaunch::Usage()
{
    // Nothing is parsed here; the rows only need fields to refer to while the text is built.
    GameLaunch launch;
    return TableFor(launch).Usage();
}

} // namespace Lumora
