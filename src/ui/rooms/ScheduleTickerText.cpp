/*
 * Text helpers for the ticker line, without state of their own. One picks the hour and movies to
 * announce, the others repeat wording until the line is long, measuring it with Utf16Length
 * instead of bytes.
 */
#include "ui/rooms/ScheduleTickerText.h"

namespace Lumora
{

std::size_t Utf16Length(std::string_view utf8)
{
    std::size_t units = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i)
    {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte belongs to the character already counted
        units += byte >= 0xF0 ? 2 : 1; // four-byte characters take a surrogate pair
    }
    return units;
}

TickerShows ChooseTickerShows(std::int32_t gameHour, bool clockPaused,
                              const std::function<std::vector<std::int32_t>(std::int32_t hour)>& unplayedAt)
{
    TickerShows shows;
    if (clockPaused)
        return shows;
    constexpr std::int32_t hoursPerDay = 24;
    // At hour 23 there is no hour left to try, so the result is NoMovie. At 20 with the first
    // movies at 22, the kind is Later.
    for (std::int32_t hour = gameHour + 1; hour < hoursPerDay; ++hour)
    {
        std::vector<std::int32_t> ids = unplayedAt(hour);
        if (ids.empty())
            continue;
        shows.kind = hour == gameHour + 1 ? TickerKind::Coming : TickerKind::Later;
        shows.movieIds = std::move(ids);
        return shows;
    }
    shows.kind = TickerKind::NoMovie;
    return shows;
}

std::string RepeatTickerEntries(const std::vector<std::string>& entries, std::size_t passEndsAt, std::size_t fillTo)
{
    std::string text;
    std::size_t length = 0;
    // By default, entries of 300 and 200 units reach 500, then 800, which cuts the second pass
    // short; a third ends at 1100.
    while (length < fillTo)
    {
        const std::size_t before = length;
        for (const std::string& entry : entries)
        {
            text += entry;
            length += Utf16Length(entry);
            if (length >= passEndsAt)
                break;
        }
        // An empty list or blank entries would otherwise loop forever.
        if (length == before)
            break; // nothing to repeat
    }
    return text;
}

std::string RepeatNoMovieLine(std::string_view prefix, std::string_view content, std::string_view suffix,
                              std::size_t fillTo)
{
    const std::size_t length = Utf16Length(content);
    std::string text;
    if (length == 0)
        return text;
    // Only content is measured: 30 units repeat 33 times, and prefix and suffix come on top.
    for (std::size_t n = fillTo / length; n > 0; --n)
    {
        text += prefix;
        text += content;
        text += suffix;
    }
    return text;
}

} // namespace Lumora
