#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Lumora
{

// The scrolling line of a screening room's coming or current movie, shared by the upgrade page's
// room panel and the schedule ticker. The texts come in ready (localised, sprite tags resolved),
// so the builders are plain functions of them.
struct MovieTickerIcons
{
    std::string movieCurrent; // sprite tag in front of the movie now showing
    std::string movieComing;  // ... of a movie later today
    std::string movieNone;    // ... of the no-movie line
    std::string time;         // in front of a coming movie's hour
    std::string movie;        // in front of the title
};

namespace MovieTickerText
{

// Segments are repeated until the line is longer than this ...
inline constexpr std::size_t FillLength = 600;
// ... and none is started once it holds this many characters.
inline constexpr std::size_t MaxLength = 1000;

// The current movie, or with coming set the movie starting at hour clock.
std::string Movie(const MovieTickerIcons& icons, bool coming, std::string_view prepareText, std::int32_t clock,
                  std::string_view movieName);
// Nothing more on today: the no-movie text repeated to fill the line; an empty text gives an
// empty line.
std::string NoMovie(const MovieTickerIcons& icons, std::string_view noContentText);
// Characters (code points) of a UTF-8 text.
std::size_t Length(std::string_view text);

} // namespace MovieTickerText

} // namespace Lumora
