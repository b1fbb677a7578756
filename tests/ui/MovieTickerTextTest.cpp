/*
 * Pins the exact strings of the movie ticker and the moments at which a rating brings up the
 * review prompt. The ticker tests compare whole segments, so spacing and icon order count. The
 * prompt tests feed ratings in sequence to one record, because what was already prompted is
 * remembered there and decides the next answer.
 */
#include <gtest/gtest.h>

#include "framework/app/record/RecordData.h"
#include "ui/upgrade/MovieTickerText.h"
#include "ui/upgrade/StoreReviewRule.h"

namespace
{

using namespace Lumora;

const MovieTickerIcons Icons{"<G>", "<P>", "<R>", "<T>", "<M>"};
const std::string Gap(14, ' ');

// Counts occurrences that do not overlap. The part must not be empty: the search moves on by its
// size.
std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

TEST(MovieTickerText, ACurrentMovieRepeatsUntilTheLineIsFull)
{
    const std::string segment = " <G><M>Night Train" + Gap;
    const std::string line = MovieTickerText::Movie(Icons, false, "Coming up", 9, "Night Train");
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.substr(0, segment.size()), segment);
    // The line stops at the first whole segment that passes the fill. A segment here is 18 + 14 =
    // 32 bytes, so a fill of 1000 would end at 1024, since 992 is not past it.
    EXPECT_GT(line.size(), MovieTickerText::FillLength);
    EXPECT_LE(line.size() - segment.size(), MovieTickerText::FillLength) << "no segment is added past the fill";
    EXPECT_EQ(line.size() % segment.size(), 0u);
}

TEST(MovieTickerText, AComingMovieNamesItsHourInTwoDigits)
{
    const std::string line = MovieTickerText::Movie(Icons, true, "Coming up", 7, "Night Train");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(line.rfind(" <P>Coming up <T>07:00  <M>Night Train" + Gap, 0), 0u);
}

TEST(MovieTickerText, NoMovieFillsByTheTextLengthAndAnEmptyTextGivesAnEmptyLine)
{
    EXPECT_EQ(Count(MovieTickerText::NoMovie(Icons, "No shows"), "No shows"), 1000u / 8u);
    // Four characters take twelve bytes in UTF-8; counting bytes would give 83 repeats instead of
    // 250.
    EXPECT_EQ(Count(MovieTickerText::NoMovie(Icons, "今日无片"), "今日无片"), 1000u / 4u)
        << "the length is counted in characters, not bytes";
    EXPECT_EQ(MovieTickerText::NoMovie(Icons, ""), "");
}

TEST(StoreReviewRule, PromptsOnceAtTheFirstRatingAndOnceAtTheLast)
{
    const Lumora::StoreReviewRatings ratings{200, 600};
    struct Step
    {
        double rating;
        bool prompt;
    };
    {
        Corvane::RecordData record;
        for (const Step& step : {Step{150, false}, Step{250, true}, Step{250, false}, Step{599, false}})
            EXPECT_EQ(CheckRatingForUs(record, step.rating, ratings), step.prompt) << "rating " << step.rating;
        EXPECT_EQ(record.GetAnalyticsData("RatingForUs2"), 1);
        EXPECT_TRUE(CheckRatingForUs(record, 600, ratings));
        EXPECT_EQ(record.GetAnalyticsData("RatingForUs3"), 1);
        EXPECT_FALSE(CheckRatingForUs(record, 900, ratings)) << "never after the last prompt";
    }
    {
        Corvane::RecordData record;
        // A fresh record that starts beyond both thresholds gets only the last prompt.
        EXPECT_TRUE(CheckRatingForUs(record, 650, ratings));
        EXPECT_FALSE(CheckRatingForUs(record, 250, ratings)) << "reaching the last first skips the earlier prompt";
        EXPECT_EQ(record.GetAnalyticsData("RatingForUs2"), 0);
    }
}

} // namespace
