/*
 * Presents the season's rewards and hands them out. Get builds a snapshot of one reward from the
 * table row and the saved record; Claim rebuilds that snapshot, marks the level claimed, grants
 * the goods, saves and has the season state re-evaluated. The record is the shared state
 * throughout, and the returned grant tells the page what was given, with granted left false when
 * nothing was.
 */
#include "progression/seasonpass/SeasonPassRewards.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/lumora/TableManager.h"
#include "engine/core/Log.h"
#include "framework/app/record/RecordConfig.h"
#include "framework/app/record/RecordHooks.h"
#include "framework/app/record/RecordManager.h"
#include "framework/app/record/SafeCount.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "progression/seasonpass/SeasonPassManager.h"
#include "simulation/movies/MoviesManager.h"

namespace Lumora
{
namespace
{

using Cfg::Lumora::SeasonRewardType;

Corvane::RecordData& Record() { return Corvane::RecordManager::Data(); }

// Returns a reference into the saved record, so a claim made through it changes the save itself.
Corvane::SeasonReward& Track(bool isPaid)
{
    return isPaid ? Record().PaidSeasonReward : Record().FreeSeasonReward;
}

bool IsKey(SeasonRewardType type)
{
    return type == SeasonRewardType::KeySuperRare || type == SeasonRewardType::KeyRare ||
           type == SeasonRewardType::KeyCommon;
}

std::int32_t KeyKind(SeasonRewardType type)
{
    switch (type)
    {
    case SeasonRewardType::KeySuperRare: return Corvane::RecordConfig::KeySuperRare;
    case SeasonRewardType::KeyRare: return Corvane::RecordConfig::KeyRare;
    default: return Corvane::RecordConfig::KeyNormal;
    }
}

} // namespace

// The season collections' buffs are multipliers (0.1 is 10 %); shown as whole percent like every
// multiplier of the game, a truncated 0.1 would read 0.
std::optional<std::int32_t> SeasonPassRewards::CollectionBuffPercent(std::int32_t id)
{
    // No result means the table has no such collection, which Grant treats as an error; 0 means
    // the collection exists but has no usable value.
    const auto& collections = Cfg::Lumora::TableManager::TbCollection().DataList();
    const auto found = std::find_if(collections.begin(), collections.end(), [id](const auto* row) { return row->Id == id; });
    if (found == collections.end())
        return std::nullopt;
    const std::vector<float>& values = (*found)->BuffValue;
    if (values.empty() || !std::isfinite(values.front()))
        return 0;
    // Clamped to a range that fits 32 bits, so the casts below stay defined.
    const double percent = std::clamp(static_cast<double>(values.front()) * 100.0, -2.0e9, 2.0e9);
    // The small addition makes up for single precision: 0.29 is stored slightly low and gives
    // 28.9999992, which would be cut to 28 but now reads 29.
    return Corvane::ClampToInt32(static_cast<std::int64_t>(std::trunc(percent + 1e-6)));
}

namespace
{

bool MovieExists(std::int32_t id)
{
    return Cfg::Lumora::TableManager::TbMovies().DataMap().contains(id);
}

// Runs after the level has been marked claimed, so a branch that leaves early does not give the
// claim back. Each branch sets granted only once the goods are in the record or handed on.
void Grant(SeasonPassGrant& grant)
{
    Corvane::RecordData& record = Record();
    switch (grant.rewardType)
    {
    case SeasonRewardType::Cash:
        record.AddCash(grant.count);
        Corvane::AnalyticsUtil::OvyCashGet(grant.count, "obtain_cash_seasonpass");
        grant.granted = true;
        return;
    case SeasonRewardType::KeySuperRare:
    case SeasonRewardType::KeyRare:
    case SeasonRewardType::KeyCommon:
        record.AddKeyCount(KeyKind(grant.rewardType), grant.count);
        // The record receives the full count; only the number of icons shown is limited.
        grant.keyIcons = std::clamp(grant.count, 0, SeasonPassRewards::MaxKeyIcons);
        grant.granted = true;
        return;
    case SeasonRewardType::Marketing:
    {
        // Looked up before unlocking, so an id without a row never enters the record.
        const std::optional<std::int32_t> buff = SeasonPassRewards::CollectionBuffPercent(grant.id);
        if (!buff)
        {
            Engine::Log::Error("SeasonPass: the reward names collection {}, which the collection table lacks; nothing granted",
                               grant.id);
            return;
        }
        record.UnlockCollection(grant.id);
        // The new collection's buff counts from now on.
        Corvane::RecordHooks::Game().SynProfitAndOfflineBuff();
        grant.buffPercent = *buff;
        grant.granted = true;
        return;
    }
    case SeasonRewardType::Diamond:
        // Added in 64 bits and clamped, so a nearly full balance stops at the limit instead of
        // wrapping to a negative one.
        record.SetDiamond(Corvane::ClampToInt32(static_cast<std::int64_t>(record.Diamond()) + grant.count));
        Corvane::AnalyticsUtil::OvyDiamondGet(grant.count, "seasonpass", "");
        grant.granted = true;
        return;
    case SeasonRewardType::Movie:
        // Checked first so that an unknown id never reaches the movies manager.
        if (!MovieExists(grant.id))
        {
            Engine::Log::Error("SeasonPass: the reward names movie {}, which the movie table lacks; nothing granted", grant.id);
            return;
        }
        if (MoviesManager* movies = MoviesManager::Instance())
        {
            movies->GainMovie(grant.id);
            grant.granted = true;
        }
        return;
    default:
        return; // a kind the game does not know: the level stays claimed, nothing is given
    }
}

} // namespace

// Tells a paid reward held back only by the missing pass from one whose level is not reached; Get
// reports both as Locked.
bool SeasonPassReward::NeedsPaidPass() const { return isPaid && levelReached && !Record().IsPaidPassEnable; }

// A reward with a description stays enabled even when locked or already claimed.
bool SeasonPassReward::IsEnabled() const
{
    return rewardState == SeasonPassRewardState::CanClaim || !rewardDesc.empty() || NeedsPaidPass();
}

SeasonPassReward SeasonPassRewards::Get(int index, bool isPaid)
{
    SeasonPassReward reward;
    reward.index = index;
    reward.isPaid = isPaid;
    const Cfg::Lumora::SeasonData* row = SeasonPassManager::Row(index);
    // Outside the table only the index and the track are filled in; the rest keeps its defaults.
    if (row == nullptr)
        return reward;
    const Corvane::RecordData& record = Record();
    reward.level = row->Level;
    reward.superLevel = row->SuperMark == 1;
    reward.rewardType = isPaid ? row->PaidRewardType : row->FreeRewardType;
    reward.rewardCount = isPaid ? row->PaidRewardCount : row->FreeRewardCount;
    reward.rewardId = isPaid ? row->PaidMovieId : row->FreeMovieId;
    reward.rewardDesc = isPaid ? row->PaidRewardDesc : row->FreeRewardDesc;
    // Compares with the row's Level, not its position: with levels numbered from 1, a player at
    // level 0 has reached none.
    reward.levelReached = record.CurrentSeasonLevel >= reward.level;
    const bool claimed = Track(isPaid).IsClaimed(reward.level);
    // Tested before the claimed flag, so without the pass a paid reward shows as Locked whatever
    // the record says.
    if (!reward.levelReached || (isPaid && !record.IsPaidPassEnable))
        reward.rewardState = SeasonPassRewardState::Locked;
    else
        reward.rewardState = claimed ? SeasonPassRewardState::Claimed : SeasonPassRewardState::CanClaim;
    return reward;
}

SeasonPassGrant SeasonPassRewards::Claim(const SeasonPassReward& asked)
{
    // The button was drawn earlier; the record decides.
    const SeasonPassReward reward = Get(asked.index, asked.isPaid);
    SeasonPassGrant grant;
    grant.rewardType = reward.rewardType;
    grant.count = reward.rewardCount;
    grant.id = reward.rewardId;
    // A second press on an old button ends here, because the fresh snapshot already reads Claimed.
    if (reward.rewardState != SeasonPassRewardState::CanClaim)
        return grant;
    // Marked before granting and saved after both, so the save holds the claim together with its
    // goods.
    Track(reward.isPaid).Claim(reward.level);
    Grant(grant);
    Corvane::AnalyticsUtil::OnGetSeasonPassReward(std::to_string(reward.level), reward.isPaid);
    if (Corvane::RecordManager* manager = Corvane::RecordManager::Existing())
        manager->Save();
    // Claiming the last waiting reward has to end CanClaim, and the final claim of both tracks
    // leads to Done.
    if (SeasonPassManager* season = SeasonPassManager::Instance())
        season->UpdateSeasonState();
    return grant;
}

} // namespace Lumora
