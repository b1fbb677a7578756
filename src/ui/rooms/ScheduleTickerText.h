#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Lumora
{

// The texts of the timetable tickers (the main page's strip and a screening room's panel): which
// shows they announce, and their entries repeated to fill one long scrolling line. Lengths are
// counted in UTF-16 units, sprite tags included, as the text engine of the game's design counts
// them.
std::size_t Utf16Length(std::string_view utf8);

enum class TickerKind
{
    Empty,   // the game clock is paused
    Coming,  // the movies of the next game hour
    Later,   // nothing unplayed at the next hour: the first later hour's movies
    NoMovie, // nothing left to play today
};

struct TickerShows
{
    TickerKind kind = TickerKind::Empty;
    std::vector<std::int32_t> movieIds;
};

// unplayedAt(hour): the movies scheduled at that hour, rooms ascending, not yet played today.
TickerShows ChooseTickerShows(std::int32_t gameHour, bool clockPaused,
                              const std::function<std::vector<std::int32_t>(std::int32_t hour)>& unplayedAt);

// The entries appended in passes in list order: a pass starts while the text is shorter than
// fillTo, and ends early as soon as the text reaches passEndsAt; so a short list repeats whole
// until the line is long enough, then only its first entries top it up.
std::string RepeatTickerEntries(const std::vector<std::string>& entries, std::size_t passEndsAt = 601,
                                std::size_t fillTo = 1000);

// The no-movie line: ⌊fillTo / length of content⌋ times prefix, content, suffix. An empty
// content gives an empty line.
std::string RepeatNoMovieLine(std::string_view prefix, std::string_view content, std::string_view suffix,
                              std::size_t fillTo = 1000);

} // namespace Lumora
