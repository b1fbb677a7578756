#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/rooms/ScheduleTickerText.h"

namespace
{

using Lumora::TickerKind;

TEST(ScheduleTicker, AnnouncesTheNextHourElseTheNextLaterHourElseNothingLeft)
{
    // Unplayed movies by hour; hour 14's movie has played already, so it is not listed.
    const std::map<int, std::vector<int>> unplayed = {{10, {3001, 3002}}, {16, {3003}}};
    auto at = [&](int hour) {
        const auto it = unplayed.find(hour);
        return it != unplayed.end() ? it->second : std::vector<int>{};
    };
    struct Case
    {
        int hour;
        bool paused;
        TickerKind kind;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {9, false, TickerKind::Coming, {3001, 3002}},
        {13, false, TickerKind::Later, {3003}},
        {16, false, TickerKind::NoMovie, {}},
        {23, false, TickerKind::NoMovie, {}}, // no hour follows 23 within the day
        {9, true, TickerKind::Empty, {}},
    };
    for (const Case& c : cases)
    {
        const Lumora::TickerShows shows = Lumora::ChooseTickerShows(c.hour, c.paused, at);
        EXPECT_EQ(shows.kind, c.kind) << c.hour;
        EXPECT_EQ(shows.movieIds, c.ids) << c.hour;
    }
    // At 23 the next hour is 0, and movies there do not count: they play tomorrow.
    EXPECT_EQ(Lumora::ChooseTickerShows(23, false, [](int) { return std::vector<int>{3001}; }).kind, TickerKind::NoMovie);
}

TEST(ScheduleTicker, LengthsCountUtf16Units)
{
    EXPECT_EQ(Lumora::Utf16Length("abc"), 3u);
    EXPECT_EQ(Lumora::Utf16Length("放映厅"), 3u);  // three bytes each, one unit each
    EXPECT_EQ(Lumora::Utf16Length("🎬a"), 3u);      // outside the basic plane: a surrogate pair
}

TEST(ScheduleTicker, OneMovieRepeatsUntilTheLineHoldsAThousandUnits)
{
    const std::string entry = " 影片 <sprite name=\"Time\" tint=0>14:00  🎬" + std::string(20, ' ');
    const std::size_t units = Lumora::Utf16Length(entry);
    const std::string line = Lumora::RepeatTickerEntries({entry});
    const std::size_t total = Lumora::Utf16Length(line);
    EXPECT_GE(total, 1000u);
    EXPECT_LT(total, 1000u + units);
    EXPECT_EQ(total % units, 0u);
}

TEST(ScheduleTicker, PassesEndEarlyOnceTheLineIsLongEnough)
{
    const std::string first(350, 'a');
    const std::string second(350, 'b');
    const std::string third(350, 'c');
    // First pass: a, b (700 reaches 601, c is skipped); second pass: a (1050).
    EXPECT_EQ(Lumora::RepeatTickerEntries({first, second, third}), first + second + first);
    EXPECT_EQ(Lumora::RepeatTickerEntries({}), "");
    EXPECT_EQ(Lumora::RepeatTickerEntries({""}), "");
}

TEST(ScheduleTicker, TheNoMovieLineRepeatsItsContentAndAnEmptyContentGivesAnEmptyLine)
{
    const std::string line = Lumora::RepeatNoMovieLine(" [red]", std::string(300, 'x'), "  ");
    EXPECT_EQ(line, std::string(" [red]") + std::string(300, 'x') + "  " + " [red]" + std::string(300, 'x') + "  " +
                        " [red]" + std::string(300, 'x') + "  ");
    EXPECT_EQ(Lumora::RepeatNoMovieLine(" [red]", "", "  "), "");
}

} // namespace
