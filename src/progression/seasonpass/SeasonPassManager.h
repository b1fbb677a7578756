#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "config/lumora/ConfigEnums.h"
#include "engine/core/TimeSpan.h"
#include "framework/app/record/RecordTypes.h"
#include "framework/core/Singleton.h"

namespace Cfg::Lumora
{
class SeasonData;
}

namespace Lumora
{

// The season pass: a time-limited track of levels climbed by collected stars, each level with a
// free reward and one more for the owners of the paid pass. Its state lives in the saved record;
// this keeps the state machine, re-evaluating it at most once per real second, counts the stars'
// experience and answers the pages with the remaining time and the reward icons and terms.
class SeasonPassManager final : public Corvane::Singleton<SeasonPassManager>
{
public:
    using SeasonRewardType = Cfg::Lumora::SeasonRewardType;
    using SeasonPassState = Corvane::SeasonPassState;

    // What the state machine reads from outside the record. The game's own read the cinema's
    // rating and take the stars off the world; tests put theirs in.
    struct Sources
    {
        // None while the cinema has not started: the gates are then not tested.
        std::function<std::optional<float>()> rating;
        std::function<void()> reclaimAllStars;
    };

    // The icon and the description term of each reward kind (set on the scene object).
    std::string cashSprite, diamondSprite, movieSprite, keyCommonSprite, keyRareSprite, keyEpicSprite,
        MarketingSprite;
    std::string cashIDT, diamondIDT, movieIDT, keyCommonIDT, keyRareIDT, keyEpicIDT, markingIDT;

    void Init();
    bool IsInitted() const { return isInitted; }
    void SetSources(Sources sources);

    void UpdateSeasonState();
    void AddExp();
    bool CanSpawnStars() const;
    bool CanBuyPaidPass() const;
    void BuyPaidPass();

    Engine::TimeSpan GetTimeRemaining() const;
    std::string GetTimeRemainingString() const;
    // The text of a remaining span: "Dd Hh Mm" with a day or more left, else "Hh Mm Ss"; a span
    // already past reads as zero.
    static std::string FormatTimeRemaining(Engine::TimeSpan remaining);

    const std::string& GetSpriteByRewardType(SeasonRewardType type) const;
    const std::string& GetDescIDTByRewardType(SeasonRewardType type) const;
    // The first row at or after curIndex that is a super level with its paid reward unclaimed,
    // or -1.
    int GetNextSuperRewardIndex(int curIndex) const;

    static int RowCount();
    // The row at a position, or none outside the table.
    static const Cfg::Lumora::SeasonData* Row(int index);

protected:
    void OnFrame() override;

private:
    void MendRecord();
    std::optional<float> Rating() const;
    void ReclaimAllStars() const;

    bool isInitted = false;
    Engine::TimeSpan seasonPassDuration;
    double lastCheckTime = 0.0;
    Sources sources_;
};

} // namespace Lumora
