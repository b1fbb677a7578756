/*
 * Pays the bonus diamonds of a boost video into the player's record and works out the extra-cash
 * amount. The bonus draws on diamondAdCount, the same count that decides whether the panes show
 * their diamond badge.
 */
#include "ui/boost/BoostRewards.h"

#include <algorithm>
#include <string>

#include "config/assets/UIConfig.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "simulation/DistrictsManager.h"
#include "simulation/movies/CurrentGameConfig.h"
#include "ui/screens/TipsPopManager.h"

namespace Lumora
{

std::int32_t GrantAdDiamondBonus(std::string_view source)
{
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    if (record.diamondAdCount <= 0)
        return 0;
    // With 40 diamonds, a reward of 5 and 3 bonuses left, the record ends at 45 and 2, and the
    // toast reads "+5".
    const std::int32_t reward = CurrentGameConfig().DiamondAdReward;
    record.SetDiamond(record.Diamond() + reward);
    --record.diamondAdCount;
    Corvane::AnalyticsUtil::OvyDiamondGet(reward, source, "");
    TipsPopManager::PopIconText("gemIcon1", "+" + std::to_string(reward));
    return reward;
}

std::int32_t ExCashOffer()
{
    const DistrictsManager* districts = DistrictsManager::Existing();
    // An estimate of -20 becomes 0, as does a missing manager.
    return districts != nullptr ? std::max(districts->GetTotalProfitForExCash(), 0) : 0;
}

} // namespace Lumora
