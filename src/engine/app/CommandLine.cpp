/*
 * Turns command line arguments into LaunchOptions through a table of flags. AddEngineFlags fills
 * the table with rows whose functions write straight into an options object, FlagTable::Parse
 * matches each argument to a row and applies its value, and the checks then judge the combination.
 * The first problem stops the parse with a message and the usage text, which is built from the
 * same rows. Because rows hold references to the options, that object must outlive every use of
 * the table.
 */
#include "engine/app/CommandLine.h"

#include "engine/core/DateTime.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace Engine
{
namespace
{
// Succeeds only if the number uses up the entire text: "12" passes, while "12a", "1.5", an empty
// text and a value too large for T fail.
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
    // from_chars also reads "inf" and "nan", which would break the frame arithmetic, so only
    // finite values from zero up pass.
    return ec == std::errc() && ptr == end && std::isfinite(out) && out >= 0.0;
}

FlagTable::Apply Switch(bool& field)
{
    // The assignment yields true, which doubles as the sign of success. The field is held by
    // reference.
    return [&field](std::string_view, std::string&) { return field = true; };
}
// A longer step moves past a game minute (0.5 s of play) in one frame.
constexpr double MinHeadlessStep = 0.001;
constexpr double MaxHeadlessStep = 0.25;
} // namespace

void FlagTable::Add(std::string name, std::string value, std::string help, Apply apply)
{
    // Names are not checked for duplicates. Find returns the first match, so a second row of the
    // same name would appear in the usage text but never be applied.
    flags.push_back({std::move(name), std::move(value), std::move(help), std::move(apply)});
}

void FlagTable::AddCheck(Check check)
{
    checks.push_back(std::move(check));
}

// The pointer leads into the vector and is good only until the next Add.
const FlagTable::Flag* FlagTable::Find(std::string_view name) const
{
    for (const Flag& flag : flags)
        if (flag.name == name)
            return &flag;
    return nullptr;
}

bool FlagTable::Parse(const std::vector<std::string>& args, std::string& error) const
{
    for (std::size_t i = 0; i < args.size(); ++i)
    {
        std::string_view arg = args[i];
        std::optional<std::string_view> inlineValue;
        // Splits at the first '=' only, so "--data-dir=a=b" gives the flag "--data-dir" and the
        // value "a=b". The views point into args and copy nothing.
        if (const std::size_t eq = arg.find('='); eq != std::string_view::npos && arg.starts_with("--"))
        {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        const Flag* flag = Find(arg);
        if (flag == nullptr)
        {
            error = fmt::format("unknown option '{}'\n\n{}", args[i], Usage());
            return false;
        }
        std::string_view value;
        // An empty value name marks a switch, which must not be given an inline value.
        if (!flag->value.empty())
        {
            // An inline value wins; otherwise the next argument is taken and the index moved past
            // it, so "--frames 10" uses up two arguments and 10 is not read as a flag.
            if (inlineValue)
                value = *inlineValue;
            else if (i + 1 < args.size())
                value = args[++i];
            else
            {
                error = fmt::format("{} needs a value {}\n\n{}", flag->name, flag->value, Usage());
                return false;
            }
        }
        else if (inlineValue)
        {
            error = fmt::format("{} takes no value\n\n{}", flag->name, Usage());
            return false;
        }
        // Starts empty for each flag; the row's function fills it when it refuses the value.
        std::string problem;
        if (!flag->apply(value, problem))
        {
            error = fmt::format("{}\n\n{}", problem, Usage());
            return false;
        }
    }
    // Run after the last argument, so the order of flags does not matter: --screenshot may come
    // before or after --frames.
    for (const Check& check : checks)
    {
        std::string problem;
        if (!check(problem))
        {
            error = fmt::format("{}\n\n{}", problem, Usage());
            return false;
        }
    }
    return true;
}

std::string FlagTable::Usage() const
{
    std::string text = "usage: lumora [options]\n";
    for (const Flag& flag : flags)
    {
        std::string left = flag.name;
        if (!flag.value.empty())
            left += " " + flag.value;
        // Pads the left column to 18 characters so the help texts line up; a longer entry is not
        // cut but pushes its help to the right.
        text += fmt::format("  {:<18} {}\n", left, flag.help);
    }
    return text;
}

// Each row parses into a local and writes to the options only once the value is accepted, so a
// refused value leaves the field as it was. In the refusals, the comma expression sets the message
// and then returns false.
void CommandLine::AddEngineFlags(FlagTable& table, LaunchOptions& o)
{
    table.Add("--headless", "", "no window, no audio; the frame loop at a fixed step (--step)", Switch(o.headless));
    table.Add("--step", "S", "headless: each frame moves S seconds of play on (default 1/60; up to 0.25 to fast-forward)",
              [&o](std::string_view v, std::string& e)
              {
                  double s = 0.0;
                  // Both limits are allowed values: 0.25 passes and 0.5 is refused.
                  if (!ParseSeconds(v, s) || s < MinHeadlessStep || s > MaxHeadlessStep)
                      return e = fmt::format("--step needs a number of seconds from {} to {}", MinHeadlessStep,
                                             MaxHeadlessStep),
                             false;
                  o.step = s;
                  return true;
              });
    table.Add("--realtime", "", "headless at real speed instead of as fast as possible", Switch(o.realtime));
    table.Add("--frames", "N", "run N frames, then end",
              [&o](std::string_view v, std::string& e)
              {
                  std::int64_t n = 0;
                  // Zero is accepted and means that the loop ends before its first frame.
                  if (!ParseWhole(v, n) || n < 0)
                      return e = "--frames needs a whole number of frames, 0 or more", false;
                  o.frames = n;
                  return true;
              });
    table.Add("--screenshot", "F", "windowed: write the last frame to F as PNG (needs --frames N or --seconds S)",
              [&o](std::string_view v, std::string& e)
              {
                  if (v.empty())
                      return e = "--screenshot needs a file name", false;
                  o.screenshot = std::string(v);
                  return true;
              });
    table.Add("--window", "WxH", "windowed: the window's size in pixels, such as 720x1280",
              [&o](std::string_view v, std::string& e)
              {
                  const auto x = v.find('x');
                  int w = 0;
                  int h = 0;
                  // Splitting at the first 'x' turns "720x1280" into 720 and 1280. In "720x1280x2"
                  // the second part is "1280x2", which ParseWhole refuses.
                  if (x == std::string_view::npos || !ParseWhole(v.substr(0, x), w) ||
                      !ParseWhole(v.substr(x + 1), h) || w < 64 || h < 64 || w > 8192 || h > 8192)
                      return e = "--window needs a size WxH of 64 to 8192 pixels each, such as 720x1280", false;
                  o.windowWidth = w;
                  o.windowHeight = h;
                  return true;
              });
    table.Add("--seconds", "S", "run S seconds of play, then end",
              [&o](std::string_view v, std::string& e)
              {
                  double s = 0.0;
                  // Application::Loop later divides this by the step, so 0.5 s at 1/60 becomes 30
                  // frames.
                  if (!ParseSeconds(v, s))
                      return e = "--seconds needs a number of seconds, 0 or more", false;
                  o.seconds = s;
                  return true;
              });
    table.Add("--seed", "N", "seed of the one random source (a repeatable run)",
              [&o](std::string_view v, std::string& e)
              {
                  std::uint64_t n = 0;
                  // The target is unsigned, so from_chars refuses a minus sign instead of wrapping
                  // the value round.
                  if (!ParseWhole(v, n))
                      return e = "--seed needs a whole number, 0 or more", false;
                  o.seed = n;
                  return true;
              });
    table.Add("--clock-start", "T",
              "the wall clock's start, local date-time \"2026-12-26 09:00:00\"; default now. It moves the wall "
              "clock only (construction, boosts, the daily reset, absences), never the game's own time of day",
              [&o](std::string_view v, std::string& e)
              {
                  // Parsed here only to refuse bad text early; the text itself is kept, and
                  // Application::SetUp parses it again.
                  if (!DateTime::Parse(v))
                      return e = fmt::format("--clock-start: '{}' is not a date-time like \"2026-12-26 09:00:00\"",
                                             v),
                             false;
                  o.clockStart = std::string(v);
                  return true;
              });
    table.Add("--data-dir", "D", "the persistent data directory (save, preferences); also LUMORA_DATA_DIR",
              [&o](std::string_view v, std::string&)
              {
                  // An empty value is accepted and equals leaving the flag out.
                  o.dataDir = std::string(v);
                  return true;
              });
    table.Add("--resources", "D", "the game's data folder; also LUMORA_RESOURCES; default: data next to the executable",
              [&o](std::string_view v, std::string&)
              {
                  o.resources = std::string(v);
                  return true;
              });
    table.Add("--help", "", "show this text", Switch(o.help));
    // A screenshot is the run's last frame: a run without an end would never write it.
    table.AddCheck(
        [&o](std::string& e)
        {
            // Asking for help also lifts the rule, so that --help is not answered with an error.
            if (o.screenshot.empty() || o.frames || o.seconds || o.help)
                return true;
            e = "--screenshot F needs a run length: add --frames N (the last of the N frames is written) or --seconds S";
            return false;
        });
}

std::vector<std::string> CommandLine::Arguments(int argc, const char* const* argv)
{
    std::vector<std::string> args;
    // Starts at 1 to skip the program name.
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return args;
}

std::optional<LaunchOptions> CommandLine::Parse(int argc, const char* const* argv, std::string& error)
{
    return Parse(Arguments(argc, argv), error);
}

std::optional<LaunchOptions> CommandLine::Parse(const std::vector<std::string>& args, std::string& error)
{
    // Declared before the table, so it is destroyed after the rows that refer to it.
    LaunchOptions options;
    FlagTable table;
    AddEngineFlags(table, options);
    if (!table.Parse(args, error))
        return std::nullopt;
    return options;
}

std::string CommandLine::Usage()
{
    // A throwaway object: the rows need something to refer to, but building the text applies none
    // of them.
    LaunchOptions options;
    FlagTable table;
    AddEngineFlags(table, options);
    return table.Usage();
}

} // namespace Engine
