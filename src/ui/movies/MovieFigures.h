#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/Color.h"

namespace Lumora
{

// The values of the movie pages as the player reads them, and the few choices the pages make
// from them, kept apart from the widgets so each rule is tested on its own.

// A multiplier shown as the value × 100 in general format with at most 7 significant digits:
// 1.5 reads "150%", 1.125 reads "112.5%".
std::string PercentText(float multiplier);

// The inline cash icon followed by the grouped amount.
std::string CashText(std::int64_t amount);

// A colour the template writes as "#RRGGBB" or "#RRGGBBAA"; white when it cannot be read.
Engine::Color ColourOf(const std::string& hex);

// The pieces the level after `level` costs; none at the top level or past the cost list.
std::optional<std::int32_t> PiecesForNextLevel(std::int32_t level);

// The list cell's upgrade mark: up to level 4 only, whatever the top level is, with the pieces
// of the next level in hand.
bool ShowsListUpgradeTip(std::int32_t level, std::int32_t pieces);

// The stars a level lights on a row of `starCount` stars.
std::size_t LitStars(std::int32_t level, std::size_t starCount);

// The level-up bar's width: the share of the pieces held, at most full.
float UpgradeBarWidth(std::int32_t have, std::int32_t need, float fullWidth);

// How the elite bonus after a change compares with the bonus now (the right column's colour).
enum class EliteChange
{
    Same,
    Better,
    Worse,
};
EliteChange CompareElite(float now, float after);

// The diamonds moving a movie's elite room costs; none when the configuration names no price
// for its quality (the change is then unavailable).
std::optional<std::int32_t> EliteChangePrice(std::int32_t movieId);

// What names a screening room (1 to 8) on the movie pages: its main body's name in the current
// language, and the icon of its district.
struct RoomLook
{
    std::string name;
    std::string icon;

    static RoomLook Of(std::int32_t room);
};

} // namespace Lumora
