#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "config/lumora/ConfigEnums.h"

namespace Cfg::Lumora
{
class SeasonData;
}

namespace Lumora
{

enum class SeasonPassRewardState
{
    Locked = 0,
    CanClaim = 1,
    Claimed = 2,
};

// One reward of a season level on one track, as the season's page shows it.
struct SeasonPassReward
{
    int index = -1; // row position
    bool isPaid = false;
    std::int32_t level = 0;
    Cfg::Lumora::SeasonRewardType rewardType = Cfg::Lumora::SeasonRewardType::Cash;
    std::int32_t rewardCount = 0;
    std::int32_t rewardId = 0; // the movie or the collection
    std::string rewardDesc;    // a term, or empty
    SeasonPassRewardState rewardState = SeasonPassRewardState::Locked;
    bool levelReached = false;
    bool superLevel = false;

    // Claimable, or with a description to show, or a paid reward of a reached level that only
    // needs the pass (its button leads to the shop).
    bool IsEnabled() const;
    bool NeedsPaidPass() const;
};

// What a claim handed out, for the page to show.
struct SeasonPassGrant
{
    Cfg::Lumora::SeasonRewardType rewardType = Cfg::Lumora::SeasonRewardType::Cash;
    std::int32_t count = 0;
    std::int32_t id = 0;
    bool granted = false;   // false: the level is claimed but nothing was given
    std::int32_t keyIcons = 0; // key rewards fly at most ten icons
    std::int32_t buffPercent = 0; // a collection's first buff, for its tip
};

// The rules of the season's rewards on the saved record: what a reward is and whether it can be
// claimed, and its claim.
class SeasonPassRewards
{
public:
    static constexpr std::int32_t MaxKeyIcons = 10;

    // The reward at a row position on a track; a position outside the table answers a locked
    // reward of level 0.
    static SeasonPassReward Get(int index, bool isPaid);
    // Marks the level claimed on its track whatever the kind, grants the reward, saves and
    // re-evaluates the season. Only a claimable reward is claimed.
    static SeasonPassGrant Claim(const SeasonPassReward& reward);
    // A collection's first buff in whole percent, or none when the collection table lacks it.
    static std::optional<std::int32_t> CollectionBuffPercent(std::int32_t id);
};

} // namespace Lumora
