/*
 * Builds ticker lines by repeating one padded segment, measuring in code points so that accented
 * or Asian titles are not counted by their bytes. Sprite tags count towards the length as well.
 */
#include "ui/upgrade/MovieTickerText.h"

#include <fmt/format.h>

namespace Lumora::MovieTickerText
{

namespace
{
constexpr std::string_view Gap = "              "; // 14 blanks between segments
} // namespace

std::size_t Length(std::string_view text)
{
    // Counts the bytes that do not continue a character (10xxxxxx): "é" is C3 A9 and gives 1.
    std::size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

std::string Movie(const MovieTickerIcons& icons, bool coming, std::string_view prepareText, std::int32_t clock,
                  std::string_view movieName)
{
    std::string segment = " ";
    if (coming)
        segment += fmt::format("{}{} {}{:02}:00  ", icons.movieComing, prepareText, icons.time, clock);
    else
        segment += icons.movieCurrent;
    segment += fmt::format("{}{}{}", icons.movie, movieName, Gap);

    const std::size_t segmentLength = Length(segment);
    std::string line;
    std::size_t length = 0;
    // The leading blank and the gap make a segment at least 15 long, so this ends; a segment of 40
    // stops after 16 copies, at 640.
    while (length < MaxLength)
    {
        line += segment;
        length += segmentLength;
        if (length > FillLength)
            break;
    }
    return line;
}

std::string NoMovie(const MovieTickerIcons& icons, std::string_view noContentText)
{
    // Guards the division below. A text of 20 is repeated 50 times; one over 1000 gives no copies.
    const std::size_t textLength = Length(noContentText);
    if (textLength == 0)
        return {};
    std::string line;
    for (std::size_t i = 0; i < MaxLength / textLength; ++i)
        line += fmt::format(" {}{}{}", icons.movieNone, noContentText, Gap);
    return line;
}

} // namespace Lumora::MovieTickerText
