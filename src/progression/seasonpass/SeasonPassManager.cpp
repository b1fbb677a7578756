/*
 * Runs the season pass as a state machine over the saved record. OnFrame triggers a check about
 * once a second, and AddExp asks for one directly after each star; UpdateSeasonState then opens
 * the season by rating, ends it by the clock and otherwise derives the state from the level and
 * the claimed counts. Init has to come first, because it sets the duration the expiry test uses
 * and brings saved values into range. The level doubles as a position in the season table, so a
 * level equal to the row count means the track is finished.
 */
#include "progression/seasonpass/SeasonPassManager.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "config/assets/GameConfig.h"
#include "config/lumora/TableManager.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/schedule/Time.h"
#include "framework/app/record/RecordManager.h"
#include "framework/app/record/SafeCount.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "simulation/DistrictsManager.h"
#include "world/labels/WorldUI.h"

namespace Lumora
{
namespace
{

const GameConfig& Config()
{
    // Stands in when no configuration is loaded, so callers can use the reference without a null
    // test.
    static const GameConfig defaults;
    const GameConfig* config = GameConfig::Instance();
    return config != nullptr ? *config : defaults;
}

Corvane::RecordData& Record() { return Corvane::RecordManager::Data(); }

// The states in which the season clock runs. Hidden and Locked come before the start and TimeOut
// after the end, so none of them counts.
bool IsRunning(Corvane::SeasonPassState state)
{
    using enum Corvane::SeasonPassState;
    return state == Enable || state == CanClaim || state == MaxLevel || state == Done;
}

} // namespace

void SeasonPassManager::Init()
{
    // Converted once here for the expiry test; GetTimeRemaining reads the setting itself.
    seasonPassDuration = Engine::TimeSpan::FromDays(Config().SeasonPassDuration);
    MendRecord();
    isInitted = true;
}

// Either function may be left empty; Rating and ReclaimAllStars then fall back to the game's own
// objects.
void SeasonPassManager::SetSources(Sources sources) { sources_ = std::move(sources); }

void SeasonPassManager::MendRecord()
{
    Corvane::RecordData& record = Record();
    const int rows = RowCount();
    if (record.CurrentSeasonLevel < 0 || record.CurrentSeasonLevel > rows)
    {
        Engine::Log::Warning("SeasonPassManager: saved season level {} is outside 0..{}; kept within", record.CurrentSeasonLevel,
                             rows);
        // The row count itself is allowed, as it stands for a finished track. With 30 rows a saved
        // 35 becomes 30 and a saved -2 becomes 0.
        record.CurrentSeasonLevel = std::clamp(record.CurrentSeasonLevel, 0, rows);
    }
    if (record.CurrentSeasonLevelEXP < 0)
    {
        Engine::Log::Warning("SeasonPassManager: saved season experience {} is negative; starts at 0",
                             record.CurrentSeasonLevelEXP);
        record.CurrentSeasonLevelEXP = 0;
    }
}

void SeasonPassManager::OnFrame()
{
    if (!isInitted || Record().SeasonPassState == SeasonPassState::TimeOut)
        return;
    // Measured in real time, so slowing or pausing the game's own time does not hold back the
    // season's end.
    if (Engine::Time::RealtimeSinceStartup() - lastCheckTime >= 1.0)
        UpdateSeasonState();
}

std::optional<float> SeasonPassManager::Rating() const
{
    if (sources_.rating)
        return sources_.rating();
    const DistrictsManager* districts = DistrictsManager::Existing();
    // An unstarted cinema gives no rating at all rather than 0, which would be tested against the
    // gates as a real value.
    if (districts == nullptr || !districts->IsInitted())
        return std::nullopt;
    return Cfg::Lumora::TableManager::TbDistricts().GetTotalDataValueCurLevel(Cfg::Lumora::FacilityDataType::Rating);
}

void SeasonPassManager::ReclaimAllStars() const
{
    if (sources_.reclaimAllStars)
        sources_.reclaimAllStars();
    else if (WorldUI* labels = WorldUI::Existing())
        labels->ReclaimAllStar();
}

void SeasonPassManager::UpdateSeasonState()
{
    // Stamped before any early return, so a check that changes nothing still waits a full second
    // for the next one. Direct calls from elsewhere push the next check back too.
    lastCheckTime = Engine::Time::RealtimeSinceStartup();
    Corvane::RecordData& record = Record();
    switch (record.SeasonPassState)
    {
    case SeasonPassState::TimeOut:
        return;
    case SeasonPassState::Hidden:
    case SeasonPassState::Locked:
    {
        const std::optional<float> rating = Rating();
        if (!rating)
            return;
        // The opening gate is tested first, so a rating that meets both gates goes from Hidden
        // straight to Enable. A rating that drops again never turns Locked back into Hidden.
        if (*rating >= static_cast<float>(Config().EnableSeasonRank))
        {
            // The season's time runs from this moment for each player, not from a shared calendar
            // date.
            record.SeasonStartTime = Engine::WallClock::Now();
            record.SeasonPassState = SeasonPassState::Enable;
        }
        else if (*rating >= static_cast<float>(Config().ShowSeasonRank))
            record.SeasonPassState = SeasonPassState::Locked;
        return;
    }
    default:
        break;
    }
    // A state value this machine does not know is left as it is.
    if (!IsRunning(record.SeasonPassState))
        return;
    // Tested ahead of the Done exit, so a completed season also times out. Nothing here leads out
    // of TimeOut again.
    if (Engine::WallClock::Now() > record.SeasonStartTime + seasonPassDuration)
    {
        record.SeasonPassState = SeasonPassState::TimeOut;
        ReclaimAllStars();
        return;
    }
    if (record.SeasonPassState == SeasonPassState::Done)
        return;
    const int level = record.CurrentSeasonLevel;
    const int rows = RowCount();
    const int freeClaimed = record.FreeSeasonReward.ClaimedCount();
    const int paidClaimed = record.PaidSeasonReward.ClaimedCount();
    if (level < rows)
    {
        // The level is the number of rewards reached on each track, so fewer claims than that
        // means one is waiting. At level 3 with 3 free and 2 paid claims the state is CanClaim for
        // an owner of the pass and Enable for others.
        const bool claimable = freeClaimed < level || (record.IsPaidPassEnable && paidClaimed < level);
        record.SeasonPassState = claimable ? SeasonPassState::CanClaim : SeasonPassState::Enable;
    }
    else
        record.SeasonPassState =
            freeClaimed == rows && paidClaimed == rows ? SeasonPassState::Done : SeasonPassState::MaxLevel;
}

void SeasonPassManager::AddExp()
{
    Corvane::RecordData& record = Record();
    // The current level selects the row whose Exp must be filled to leave it: level 0 fills row 0.
    const Cfg::Lumora::SeasonData* row = Row(record.CurrentSeasonLevel);
    if (row == nullptr)
        return; // every level reached: a late star brings nothing
    std::int32_t exp = Config().EachStarExp;
    // Owners of the paid pass earn double, computed in 64 bits and clamped so a large setting
    // cannot wrap.
    if (record.IsPaidPassEnable)
        exp = Corvane::ClampToInt32(static_cast<std::int64_t>(exp) * 2);
    // The season total only grows, while the level's own count is reduced at each level-up.
    Corvane::AddSaturating(record.SeasonTotalEXP, exp);
    Corvane::AddSaturating(record.CurrentSeasonLevelEXP, exp);
    if (record.CurrentSeasonLevelEXP >= row->Exp)
    {
        record.CurrentSeasonLevel += 1;
        // The surplus carries over: with 95 stored, a star worth 10 and a row needing 100, the
        // level rises and 5 remain. The row was fetched before the level changed, so the price is
        // that of the level just left. One star raises at most one level.
        record.CurrentSeasonLevelEXP -= row->Exp;
        Corvane::AnalyticsUtil::OnSeasonPassLevelup();
    }
    // Run at once so that a new level shows as claimable without waiting for the next timed check.
    UpdateSeasonState();
}

// MaxLevel is left out because AddExp ignores stars once every level is reached.
bool SeasonPassManager::CanSpawnStars() const
{
    const SeasonPassState state = Record().SeasonPassState;
    return state == SeasonPassState::Enable || state == SeasonPassState::CanClaim;
}

bool SeasonPassManager::CanBuyPaidPass() const
{
    const Corvane::RecordData& record = Record();
    return !record.IsPaidPassEnable && IsRunning(record.SeasonPassState);
}

// Sets the flag alone. The caller asks CanBuyPaidPass first, and the state takes up the newly
// claimable paid rewards at the next check.
void SeasonPassManager::BuyPaidPass() { Record().IsPaidPassEnable = true; }

Engine::TimeSpan SeasonPassManager::GetTimeRemaining() const
{
    const Corvane::RecordData& record = Record();
    if (record.SeasonPassState == SeasonPassState::Hidden || record.SeasonPassState == SeasonPassState::Locked)
        return {};
    // Negative once the end has passed, so callers that use the span directly must expect that.
    return (record.SeasonStartTime + Engine::TimeSpan::FromDays(Config().SeasonPassDuration)) - Engine::WallClock::Now();
}

std::string SeasonPassManager::GetTimeRemainingString() const
{
    const SeasonPassState state = Record().SeasonPassState;
    if (state == SeasonPassState::Hidden || state == SeasonPassState::Locked)
        return "";
    return FormatTimeRemaining(GetTimeRemaining());
}

std::string SeasonPassManager::FormatTimeRemaining(Engine::TimeSpan remaining)
{
    // Between the end and the next check the span is already past; the text stops at zero.
    const std::int64_t seconds = std::max<std::int64_t>(remaining.WholeSeconds(), 0);
    // For 93784 seconds this gives 1 day, 2 hours and 3 minutes, shown as "1d 2h 3m"; the 4
    // seconds left over appear only when less than a day remains.
    const std::int64_t days = seconds / 86400;
    const std::int64_t hours = seconds / 3600 % 24;
    const std::int64_t minutes = seconds / 60 % 60;
    if (days > 0)
        return fmt::format("{}d {}h {}m", days, hours, minutes);
    return fmt::format("{}h {}m {}s", hours, minutes, seconds % 60);
}

// Cash and unknown kinds share the default icon. The reference points into this object, so copy
// the text if it must outlive the manager.
const std::string& SeasonPassManager::GetSpriteByRewardType(SeasonRewardType type) const
{
    switch (type)
    {
    case SeasonRewardType::KeySuperRare: return keyEpicSprite;
    case SeasonRewardType::KeyRare: return keyRareSprite;
    case SeasonRewardType::KeyCommon: return keyCommonSprite;
    case SeasonRewardType::Marketing: return MarketingSprite;
    case SeasonRewardType::Diamond: return diamondSprite;
    case SeasonRewardType::Movie: return movieSprite;
    default: return cashSprite;
    }
}

const std::string& SeasonPassManager::GetDescIDTByRewardType(SeasonRewardType type) const
{
    switch (type)
    {
    case SeasonRewardType::KeySuperRare: return keyEpicIDT;
    case SeasonRewardType::KeyRare: return keyRareIDT;
    case SeasonRewardType::KeyCommon: return keyCommonIDT;
    case SeasonRewardType::Marketing: return markingIDT;
    case SeasonRewardType::Diamond: return diamondIDT;
    case SeasonRewardType::Movie: return movieIDT;
    default: return cashIDT;
    }
}

int SeasonPassManager::GetNextSuperRewardIndex(int curIndex) const
{
    const Corvane::RecordData& record = Record();
    // Walks table positions, while claims are recorded by the row's Level, so the two must not be
    // mixed. A negative start begins at the first row.
    for (int index = std::max(curIndex, 0); index < RowCount(); ++index)
    {
        const Cfg::Lumora::SeasonData* row = Row(index);
        if (row->SuperMark == 1 && !record.PaidSeasonReward.IsClaimed(row->Level))
            return index;
    }
    return -1;
}

int SeasonPassManager::RowCount()
{
    return static_cast<int>(Cfg::Lumora::TableManager::TbSeason().DataList().size());
}

const Cfg::Lumora::SeasonData* SeasonPassManager::Row(int index)
{
    const auto& rows = Cfg::Lumora::TableManager::TbSeason().DataList();
    // The null past the end is how AddExp recognises a finished track.
    return index >= 0 && index < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(index)] : nullptr;
}

} // namespace Lumora
