#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Corvane
{

// The places that offer a video for a reward. The placement id sent to the ad network is the
// value's name; PARSE_ERROR is no placement, only the answer for an id that names none.
enum class VideoSceneId : std::int32_t
{
    excash = 0,
    quickPass = 1,
    exCustomer = 2,
    freeBox = 3,
    refreshShopwindow = 4,
    freeBoxAgain = 5,
    accessBuild = 6,
    profitAdd = 7,
    offline = 8,
    PARSE_ERROR = 9,
};

inline constexpr int VideoSceneCount = 9;

// The value's name ("excash", ..., "PARSE_ERROR").
std::string_view VideoSceneName(VideoSceneId id);
// What the analytics report names the placement's page ("extra_cash", ...); empty for PARSE_ERROR.
std::string_view VideoEventPage(VideoSceneId id);
// The placement whose name equals the text, ignoring case; PARSE_ERROR for any other text.
VideoSceneId ParseVideoSceneId(std::string_view text);

} // namespace Corvane
