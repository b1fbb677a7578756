#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

// What the command line asked of the engine. A new engine flag adds a field here and a row in
// CommandLine::AddEngineFlags; the game adds its own rows to the same table.
struct LaunchOptions
{
    bool headless = false;
    bool realtime = false;
    double step = 1.0 / 60.0; // headless: the seconds of play each frame moves on
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    std::optional<std::uint64_t> seed;
    std::string clockStart; // local date-time text; empty = now
    std::string dataDir;    // empty = $LUMORA_DATA_DIR, else the platform default
    std::string resources;  // empty = $LUMORA_RESOURCES, else data next to the executable
    bool help = false;
    std::string screenshot; // windowed: write the last frame as PNG here
    int windowWidth = 0;    // windowed: the window's size; 0 = the portrait default
    int windowHeight = 0;
};

// The one table of flags: each row names a flag, its value (none for a switch) and its help
// line, and applies the value; checks run once every flag is read, for combinations that
// cannot work. Nothing else parses arguments.
class FlagTable
{
public:
    using Apply = std::function<bool(std::string_view value, std::string& error)>;
    using Check = std::function<bool(std::string& error)>;

    void Add(std::string name, std::string value, std::string help, Apply apply);
    void AddCheck(Check check);

    // Reads args (argv[1..]). On an unknown flag, a missing or malformed value or a refused
    // combination, answers false and sets error to a message followed by the usage text.
    bool Parse(const std::vector<std::string>& args, std::string& error) const;
    std::string Usage() const;

private:
    struct Flag
    {
        std::string name;
        std::string value; // empty for a switch
        std::string help;
        Apply apply;
    };
    const Flag* Find(std::string_view name) const;

    std::vector<Flag> flags;
    std::vector<Check> checks;
};

class CommandLine
{
public:
    // The engine's own rows and checks, writing into options, which must outlive the table.
    static void AddEngineFlags(FlagTable& table, LaunchOptions& options);

    // The engine's flags alone (tools and tests that run the engine without a game).
    static std::optional<LaunchOptions> Parse(int argc, const char* const* argv, std::string& error);
    static std::optional<LaunchOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
    static std::vector<std::string> Arguments(int argc, const char* const* argv);
};

} // namespace Engine
