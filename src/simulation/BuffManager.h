#pragma once

#include <cstdint>

#include "config/LiveState.h"
#include "config/lumora/GameEnums.h"
#include "framework/core/Singleton.h"

namespace Lumora
{

// The multipliers on the cinema's income and offline time: the assistants' permanent profit
// bonus and offline hours (kept in the record and rebuilt here), the timed profit boost, and the
// buffs of unlocked elite managers and collections. It also answers the configuration's
// questions about collection buff sums.
class BuffManager : public Corvane::Singleton<BuffManager>, public Cfg::CollectBuffSource
{
public:
    // 1 + permanent bonus, + the boost share while the profit boost runs.
    float GetProfitRatioNow() const;
    float GetProfitPermanentRatio() const;
    // Rebuilds the record's permanent bonus and offline hours from the bought assistants.
    void SynProfitAndOfflineBuff();
    float GetCollectBuff(std::int32_t type) const;

    // ---- Cfg::CollectBuffSource
    float GetCollectBuff(CollectBuffType type) const override;

    // Registers this manager as the configuration's source of buff sums and as the record's
    // hook for buff rebuilds, and holds the saved bonus and offline hours to what the tables can
    // give.
    void Init();

protected:
    void OnDestroyed() override;

private:
    void ClampSavedProfitBonus();
    void ClampSavedOfflineHours();
};

} // namespace Lumora
