// The README's table of flags is the one a newcomer reads first: it says exactly what
// `lumora --help` says, row for row, so a flag added, renamed or reworded shows in both.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "GameOptions.h"

namespace
{
using Rows = std::vector<std::pair<std::string, std::string>>;

std::string Trim(std::string text)
{
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// "  --flag VALUE      help": the flag and its value fill a column of 18 characters.
Rows HelpRows(const std::string& usage)
{
    constexpr std::size_t Indent = 2, Column = 18;
    Rows rows;
    std::istringstream lines(usage);
    for (std::string line; std::getline(lines, line);)
    {
        if (line.rfind("  --", 0) != 0)
            continue;
        // A flag too long for its column shows whole on the left, and the comparison names it.
        const bool fits = line.size() > Indent + Column && line[Indent + Column] == ' ';
        rows.emplace_back(Trim(line.substr(Indent, fits ? Column : std::string::npos)),
                          fits ? Trim(line.substr(Indent + Column + 1)) : std::string());
    }
    return rows;
}

// The rows "| `--flag VALUE` | help |" of the README's section "## Command line".
Rows ReadmeRows(const std::string& readme)
{
    Rows rows;
    std::istringstream lines(readme);
    bool inSection = false;
    for (std::string line; std::getline(lines, line);)
    {
        if (line.rfind("## ", 0) == 0)
            inSection = line == "## Command line";
        if (!inSection || line.rfind("| `--", 0) != 0)
            continue;
        const std::size_t closing = line.find('`', 3);
        const std::size_t bar = line.find('|', closing);
        const std::size_t end = line.rfind('|');
        if (closing == std::string::npos || bar == std::string::npos || end <= bar)
            continue;
        rows.emplace_back(line.substr(3, closing - 3), Trim(line.substr(bar + 1, end - bar - 1)));
    }
    return rows;
}

std::string Show(const Rows& rows)
{
    std::string text;
    for (const auto& [flag, help] : rows)
        text += "  " + flag + " | " + help + "\n";
    return text;
}
} // namespace

TEST(ReadmeFlags, TheTableOfFlagsSaysWhatHelpSays)
{
    const std::filesystem::path readme = std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "README.md";
    std::ifstream file(readme);
    ASSERT_TRUE(file) << readme;
    std::stringstream text;
    text << file.rdbuf();

    const Rows help = HelpRows(Lumora::GameLaunch::Usage());
    ASSERT_GT(help.size(), 10u);
    EXPECT_EQ(Show(ReadmeRows(text.str())), Show(help)) << "the README's flag table differs from lumora --help";
}
