/*
 * Maps video placements to their two outgoing names and back through one constant table whose rows
 * are indexed by the enum's value. Both name lookups share one bounds-checked access, while
 * parsing compares the names row by row. The row order therefore has to follow the enum's values.
 */
#include "framework/core/services/VideoSceneId.h"

#include <array>

namespace Corvane
{

namespace
{

struct Placement
{
    std::string_view name;
    std::string_view eventPage;
};

// By value, PARSE_ERROR last. The event pages are what the receiving side's reports are keyed by.
constexpr std::array<Placement, VideoSceneCount + 1> Placements = {{
    {"excash", "extra_cash"},
    {"quickPass", "express_access"},
    {"exCustomer", "extra_passengers"},
    {"freeBox", "skip_waiting"},
    {"refreshShopwindow", "refresh_daily_film"},
    {"freeBoxAgain", "skip_waiting_again"},
    {"accessBuild", "reduce_time"},
    {"profitAdd", "boost_profit"},
    {"offline", "double_earning"},
    {"PARSE_ERROR", ""},
}};

const Placement& Of(VideoSceneId id)
{
    auto index = static_cast<std::size_t>(id);
    // A negative value turns into a huge unsigned index, so -1 and 10 alike get the PARSE_ERROR
    // row.
    return index < Placements.size() ? Placements[index] : Placements.back();
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        // Folds ASCII letters only, independent of the locale.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

} // namespace

std::string_view VideoSceneName(VideoSceneId id) { return Of(id).name; }
std::string_view VideoEventPage(VideoSceneId id) { return Of(id).eventPage; }

VideoSceneId ParseVideoSceneId(std::string_view text)
{
    // Stops before the PARSE_ERROR row; that text gets the same answer from the final return.
    for (int value = 0; value < VideoSceneCount; ++value)
        if (EqualIgnoringCase(Placements[static_cast<std::size_t>(value)].name, text))
            return static_cast<VideoSceneId>(value);
    return VideoSceneId::PARSE_ERROR;
}

} // namespace Corvane
