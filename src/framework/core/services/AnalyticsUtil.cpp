/*
 * Turns game moments into analytics events, user properties and attribution tokens. Callers report
 * after the game record has changed, because balances and rank are read from the registered game
 * state at that point and earlier amounts are worked back from them. Saved counters decide which
 * moments are the second, third or sixth of their kind. Ad reports arrive through the listeners
 * that Init registers, while completed videos come through OnGetReward. All of it shares one
 * unlocked state object, so calls must not overlap across threads.
 */
#include "framework/core/services/AnalyticsUtil.h"

#include <algorithm>
#include <climits>
#include <array>
#include <iterator>
#include <vector>

#include "framework/core/AppConfig.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/Messenger.h"
#include "framework/core/TimeManager.h"
#include "framework/core/services/AdsManager.h"
#include "framework/core/services/AnalyticsManager.h"
#include "framework/core/services/AppManager.h"

namespace Corvane
{
namespace
{

struct AnalyticsUtilState
{
    std::shared_ptr<AnalyticsGameState> game;
    // One shared map for every user-property call, as the analytics SDK expects one pair a call.
    AnalyticsParams map;
    // Number of batched cash gains since the last report; cashPool holds their sum, and both are
    // reset together.
    std::int32_t cashCounter = 0;
    std::int32_t cashPool = 0;
    std::vector<ListenerToken> listeners;
    // Button shows per placement since the last reset. The extra last slot takes placements
    // outside the known range.
    std::array<std::int32_t, VideoSceneCount + 1> pageAdShowCount{};
};

AnalyticsUtilState& State()
{
    // Built on first use, so it is ready whichever code calls first, and shared by the whole file.
    static AnalyticsUtilState state;
    return state;
}

std::string Number(std::int64_t value)
{
    return std::to_string(value);
}

// Gains from these sources are pooled and reported in batches; other sources are reported one by
// one.
bool IsBatchedCashSource(std::string_view reason)
{
    return reason == "obtain_cash_tip" || reason == "obtain_cash_transaction" || reason == "obtain_cash_ticket";
}

// The attribution event of a game moment; a moment the configuration has no token for sends nothing.
void SendToken(const std::string& moment)
{
    const AppConfig* app = AppConfig::Instance();
    // With no configuration the token is empty, which AdjustSetEvent ignores.
    AnalyticsManager::AdjustSetEvent(app != nullptr ? app->GetAttributionToken(moment) : std::string());
}

// Raises a saved counter by `by` and answers the new value; 0 without the game.
std::int32_t RaiseCounter(const std::string& id, std::int32_t by = 1)
{
    AnalyticsGameState* game = State().game.get();
    if (game == nullptr)
        return 0;
    // Added in 64 bits and clamped, so a counter at 2147483647 raised by 1 stays there instead of
    // overflowing.
    std::int64_t raised = static_cast<std::int64_t>(game->GetCounter(id)) + by;
    auto value = static_cast<std::int32_t>(std::clamp<std::int64_t>(raised, INT32_MIN, INT32_MAX));
    game->SetCounter(id, value);
    return value;
}

std::size_t PlacementIndex(VideoSceneId placement)
{
    // A negative value becomes a huge unsigned one, so the single upper test sends it to the last
    // slot as well.
    auto index = static_cast<std::size_t>(placement);
    return index <= static_cast<std::size_t>(VideoSceneCount) ? index : static_cast<std::size_t>(VideoSceneCount);
}

// The head of every resource and progress event: the map, the rank and whether this is a debug run.
AnalyticsParams ResourceParams()
{
    AnalyticsGameState* game = State().game.get();
    AnalyticsParams params;
    params["map_id"] = "1";
    // Without a game the event is still built, with rank 0.
    params["rank"] = Number(game ? game->Rank() : 0);
    params["isdebug"] = AnalyticsUtil::GetIsDebugString();
    return params;
}

template <typename Send>
void SendUserProperty(std::string_view key, std::string_view value, Send send)
{
    AnalyticsParams& map = State().map;
    // Emptied first, so a call never carries the previous call's key. The pointer given to the
    // back end refers to this shared map and its contents change at the next call, so a back end
    // that needs them later must copy them.
    map.clear();
    map[std::string(key)] = std::string(value);
    send(&map);
}

} // namespace

void AnalyticsUtil::Init()
{
    // Each call adds another pair of listeners, so calling this twice in a run would report each
    // ad twice.
    AnalyticsManager::AddAdShowListener(OnAdShowSucc);
    AnalyticsManager::AddAdClickListener(OnAdClicked);
}

void AnalyticsUtil::SetGameState(std::shared_ptr<AnalyticsGameState> state)
{
    State().game = std::move(state);
}

void AnalyticsUtil::ResetForTests()
{
    AnalyticsUtilState& state = State();
    state.game.reset();
    state.cashCounter = 0;
    state.cashPool = 0;
    // Dropping the tokens here lets the next OnGameStart register without piling up old ones.
    state.listeners.clear();
    state.pageAdShowCount.fill(0);
}

std::string AnalyticsUtil::GetIsDebugString()
{
    return BuildConfig::IsDebug() ? "debug" : "online";
}

void AnalyticsUtil::AddOvyBaseParams(AnalyticsParams& params)
{
    // Missing game values are sent as 0. Keys already in the map under these names are
    // overwritten, while the caller's other keys stay.
    AnalyticsGameState* game = State().game.get();
    params["map_id"] = "1";
    params["rank"] = Number(game ? game->Rank() : 0);
    params["last_cash"] = Number(game ? game->Cash() : 0);
    params["last_gem"] = Number(game ? game->Diamonds() : 0);
    params["isdebug"] = GetIsDebugString();
}

void AnalyticsUtil::OVYUserSet(std::string_view key, std::string_view value)
{
    SendUserProperty(key, value, AnalyticsManager::OVYUserSet);
}

void AnalyticsUtil::OVYUserSetOnce(std::string_view key, std::string_view value)
{
    SendUserProperty(key, value, AnalyticsManager::OVYUserSetOnce);
}

void AnalyticsUtil::OVYUserAdd(std::string_view key, std::string_view value)
{
    SendUserProperty(key, value, AnalyticsManager::OVYUserAdd);
}

void AnalyticsUtil::OnGameStart()
{
    AnalyticsUtilState& state = State();
    AnalyticsGameState* game = state.game.get();
    // The game state must be registered before this call; without it nothing below happens,
    // including the diamond listener.
    if (game == nullptr)
        return;
    state.listeners.push_back(Messenger::AddListener<int>("OnDiamondUpdate", [](int balance) { DiamondUpdate(balance); }));
    OVYUserSet("last_cash", Number(game->Cash()));
    const AppConfig* app = AppConfig::Instance();
    OVYUserSet("last_version", app ? app->Version : std::string());
    OVYUserSet("isdebug", GetIsDebugString());
    // The saved counter works as a flag: 0 means that the starting diamonds were never reported.
    // It is set to 1 before the event goes out, so later starts skip this.
    if (game->GetCounter("InitDiamondAnalytic") == 0)
    {
        game->SetCounter("InitDiamondAnalytic", 1);
        OvyDiamondGet(game->InitDiamondCount(), "init", "");
    }
    OVYUserSetOnce("first_loading_times", Number(AppManager::GetSecondsFromStart()));
}

void AnalyticsUtil::OnAppPause(bool paused)
{
    AnalyticsGameState* game = State().game.get();
    // Only going into the background is reported; resuming sends nothing.
    if (!paused || game == nullptr)
        return;
    OVYUserSetOnce("first_exist_rank", Number(game->Rank()));
    OVYUserSet("last_cash", Number(game->Cash()));
}

void AnalyticsUtil::OvyCashGet(std::int32_t amount, std::string_view reason)
{
    AnalyticsUtilState& state = State();
    // An unbatched gain is sent at once and leaves the pool and its count untouched.
    if (!IsBatchedCashSource(reason))
    {
        OVYUserAdd("total_get_cash", Number(amount));
        return;
    }
    state.cashCounter += 1;
    // The pool is a report, not money: saturate rather than wrap on a long run of large sales.
    std::int64_t pooled = static_cast<std::int64_t>(state.cashPool) + amount;
    state.cashPool = static_cast<std::int32_t>(std::clamp<std::int64_t>(pooled, INT32_MIN, INT32_MAX));
    // Gains of 100 and 250 leave a pool of 350 and a count of 2. When the count reaches
    // CashBatchSize one property call carries the whole sum. The pool is in memory only, so an
    // unfinished batch does not survive the run.
    if (state.cashCounter >= CashBatchSize)
    {
        OVYUserAdd("total_get_cash", Number(state.cashPool));
        state.cashCounter = 0;
        state.cashPool = 0;
    }
}

void AnalyticsUtil::OvyDiamondGet(std::int32_t amount, std::string_view source, std::string_view productId)
{
    AnalyticsGameState* game = State().game.get();
    std::int32_t diamonds = game ? game->Diamonds() : 0;
    AnalyticsParams params = ResourceParams();
    params["res_source"] = std::string(source);
    params["obtained_amount"] = Number(amount);
    // The gain is already in the balance: 150 diamonds after a gain of 50 give a last_amount of
    // 100. The subtraction is done in 64 bits so that it cannot overflow.
    params["last_amount"] = Number(static_cast<std::int64_t>(diamonds) - amount);
    params["new_amount"] = Number(diamonds);
    if (const AppConfig* app = AppConfig::Instance())
    {
        std::string description = app->GetIAPDesc(productId);
        // A product without a description, such as the empty id of the starting grant, leaves
        // "purchase_id" out of the event.
        if (!description.empty())
            params["purchase_id"] = description;
    }
    AnalyticsManager::OVYEvent("diamondget", &params);
}

void AnalyticsUtil::OnKeyChange(std::int32_t keyType, std::int32_t)
{
    AnalyticsGameState* game = State().game.get();
    if (game == nullptr)
        return;
    static constexpr std::string_view properties[] = {"last_commen_key", "last_rare_key", "last_epic_key"};
    // The key type indexes the table, so only 0 to 2 may pass; others are ignored.
    if (keyType < 0 || keyType >= static_cast<std::int32_t>(std::size(properties)))
        return;
    // The count is read from the record; the second argument is not used, so the record must be up
    // to date before the call.
    OVYUserSet(properties[keyType], Number(game->KeyCount(keyType)));
}

void AnalyticsUtil::OnShopEnter(std::string_view enterPath)
{
    AnalyticsParams params;
    params["enter_path"] = std::string(enterPath);
    AddOvyBaseParams(params);
    AnalyticsManager::OVYEvent("shopenter", &params);
}

void AnalyticsUtil::DiamondUpdate(std::int32_t)
{
    // The balance in the message is ignored in favour of the record's own value.
    if (AnalyticsGameState* game = State().game.get())
        OVYUserSet("last_gem", Number(game->Diamonds()));
}

void AnalyticsUtil::OvyVideo(VideoSceneId placement, std::string_view status, std::string_view platform)
{
    AnalyticsGameState* game = State().game.get();
    // Players who bought the removal of ads are left out of video reports. With no game registered
    // the event still goes out, with zero balances.
    if (game != nullptr && game->IsNoAds())
        return;
    AnalyticsParams params;
    params["event_page"] = std::string(VideoEventPage(placement));
    params["ads_platform"] = std::string(platform);
    params["ads_status"] = std::string(status);
    AddOvyBaseParams(params);
    AnalyticsManager::OVYEvent("ads_video", &params);
}

void AnalyticsUtil::OnRewardVideoBtnShow(VideoSceneId placement)
{
    std::int32_t& count = State().pageAdShowCount[PlacementIndex(placement)];
    // Only the first show since the last reset is reported. A page that redraws its button calls
    // this again and finds the count at 1; ResetPageAdShowCount makes the next show count afresh.
    if (count > 0)
        return;
    count += 1;
    // An unparsed placement has no token of its own, but the video event below is still sent.
    if (placement != VideoSceneId::PARSE_ERROR)
        SendToken("video_button_" + std::string(VideoSceneName(placement)));
    OvyVideo(placement, "show_button", "");
}

void AnalyticsUtil::OnGetReward(VideoSceneId placement)
{
    AnalyticsGameState* game = State().game.get();
    // Nothing is counted for a no-ads player, so the video counters hold only rewards outside that
    // mode.
    if (game == nullptr || game->IsNoAds())
        return;
    const std::string name(VideoSceneName(placement));
    RaiseCounter("VideoSuccTotalCount");
    std::int32_t count = RaiseCounter("VideoSuccCount_" + name);
    // The platform is the one stored by the latest rewarded-video report, which the ad handler
    // sets before it runs the completion.
    OvyVideo(placement, "complete_ad", AdsManager::rewardAdPlatform);
    OVYUserSet("last_complete_ad", Number(TimeManager::TimeStampNow()));
    OVYUserAdd("total_complete_ad", "1");
    // The record moves to the new day first, so that the prompt marked next belongs to today.
    game->SynDate(TimeManager::GetDateStr());
    game->MarkAttPopDue();

    SendToken("video_complete");
    // The general token and the counters above cover unparsed placements too; the tokens by name
    // need a known one.
    if (placement == VideoSceneId::PARSE_ERROR)
        return;
    SendToken("video_complete_" + name);
    // The placements whose n-th video in the first three days is an attribution moment of its own.
    struct Threshold
    {
        VideoSceneId placement;
        std::int32_t count;
    };
    for (const Threshold& threshold : {Threshold{VideoSceneId::excash, 6}, Threshold{VideoSceneId::quickPass, 3},
                                       Threshold{VideoSceneId::profitAdd, 1}})
        if (placement == threshold.placement && count == threshold.count && game->IsIn3Day())
            SendToken("video_complete_" + name + "_" + Number(threshold.count));
}

std::int32_t AnalyticsUtil::GetPageAdShowCount(VideoSceneId placement)
{
    return State().pageAdShowCount[PlacementIndex(placement)];
}

void AnalyticsUtil::ResetPageAdShowCount(VideoSceneId placement)
{
    State().pageAdShowCount[PlacementIndex(placement)] = 0;
}

void AnalyticsUtil::OvyDiamondUse(std::int32_t amount, std::string_view source)
{
    // Counts this spending before the event is built, so the second use may send its own token
    // first.
    OnDiamondUsed(amount);
    AnalyticsGameState* game = State().game.get();
    std::int32_t diamonds = game ? game->Diamonds() : 0;
    AnalyticsParams params = ResourceParams();
    params["res_source"] = std::string(source);
    params["consumed_amount"] = Number(amount);
    // The cost has already been taken: 70 diamonds left after spending 30 give a last_amount of
    // 100. Calling this before the charge would shift both amounts.
    params["last_amount"] = Number(static_cast<std::int64_t>(diamonds) + amount);
    params["new_amount"] = Number(diamonds);
    AnalyticsManager::OVYEvent("diamonduse", &params);
}

void AnalyticsUtil::OnDiamondUsed(std::int32_t)
{
    AnalyticsGameState* game = State().game.get();
    // RaiseCounter stands first so that the count rises whatever the other tests say. Only the
    // second use on the first day sends the token; without a game the result is 0 and never
    // matches.
    if (RaiseCounter("DiamondUsedCount") == 2 && game != nullptr && game->IsFirstDay())
        SendToken("diamond_use_2");
}

const std::vector<std::int32_t>& AnalyticsUtil::RankMilestones()
{
    // Built once, in ascending order: 10 to 20 by ones, 30 to 300 by tens and 325 to 600 by 25s,
    // which makes 11 + 28 + 12 = 51 ranks.
    static const std::vector<std::int32_t> milestones = [] {
        std::vector<std::int32_t> ranks;
        for (std::int32_t rank = 10; rank <= 20; ++rank)
            ranks.push_back(rank);
        for (std::int32_t rank = 30; rank <= 300; rank += 10)
            ranks.push_back(rank);
        for (std::int32_t rank = 325; rank <= 600; rank += 25)
            ranks.push_back(rank);
        return ranks;
    }();
    return milestones;
}

void AnalyticsUtil::CheckRank()
{
    AnalyticsGameState* game = State().game.get();
    if (game == nullptr)
        return;
    // The old rank must be read before it is overwritten below, since the milestones depend on the
    // gap between the two.
    std::int32_t previous = game->GetCounter("RankNow");
    std::int32_t now = game->Rank();
    game->SetCounter("RankNow", now);
    OVYUserSet("last_levelup_date", Number(TimeManager::TimeStampNow()));
    OVYUserSet("last_rank_1", Number(now));
    for (std::int32_t milestone : RankMilestones())
        if (previous < milestone && milestone <= now)
            SendToken("rank_" + Number(milestone));
    // Fires on the step past 58, so 58 to 59 or 55 to 60 counts, while arriving at exactly 58 does
    // not.
    if (previous <= 58 && 58 < now && game->IsFirstDay())
        SendToken("rank_58_first_day");
}

void AnalyticsUtil::OnLevelUp(bool isMainBody, std::string_view districtKind, std::string_view facilityKind,
                              std::int32_t newLevel, std::int64_t, std::int32_t diamondCost)
{
    // The rank is read here, so the new level must already be in the record.
    CheckRank();
    // Upgrades that cost no diamonds send no spending event and do not raise the diamond use
    // count.
    if (diamondCost > 0)
        OvyDiamondUse(diamondCost, "levelup_item");
    if (isMainBody)
    {
        OVYUserAdd("total_up_area", "1");
        AnalyticsGameState* game = State().game.get();
        // The third area upgrade on the first day is a moment of its own. Item upgrades raise no
        // saved counter.
        if (RaiseCounter("UpgradeArea") == 3 && game != nullptr && game->IsFirstDay())
            SendToken("area_upgrade_3");
    }
    else
    {
        OVYUserAdd("total_up_item", "1");
    }
    AnalyticsParams params;
    params["levelup_type"] = isMainBody ? "area" : "item";
    params["area"] = "area_" + std::string(districtKind);
    params["item_id"] = "levelup_" + std::string(facilityKind);
    params["level_id"] = Number(newLevel);
    AddOvyBaseParams(params);
    AnalyticsManager::OVYEvent("levelup", &params);
}

void AnalyticsUtil::OnDiamondGachaBox(std::int32_t boxIndex)
{
    // One counter covers all boxes and the next one only this index. The token depends on the
    // total, so it marks the first box of any kind within three days.
    std::int32_t total = RaiseCounter("DiamondVantleBoxTotalCount");
    RaiseCounter("DiamondVantleBoxCount_" + Number(boxIndex));
    AnalyticsGameState* game = State().game.get();
    if (total == 1 && game != nullptr && game->IsIn3Day())
        SendToken("diamond_gacha_box_1");
}

void AnalyticsUtil::OnUseDiamondToShortenWaitTime()
{
    AnalyticsGameState* game = State().game.get();
    // The counter rises on each use, and only the second one can send the token, if it falls
    // within three days.
    if (RaiseCounter("UseDiamondToShortenWaitTime") == 2 && game != nullptr && game->IsIn3Day())
        SendToken("shorten_wait_2");
}

void AnalyticsUtil::OvyMovieGet(std::int32_t count)
{
    // Checked here because RaiseCounter would answer 0 without a game, and that would be reported
    // as a real total.
    if (State().game == nullptr)
        return;
    // The property carries the running total, not the gain: 5 more on a saved 40 reports 45.
    OVYUserSet("last_vantle", Number(RaiseCounter("MovieTotalCount", count)));
}

void AnalyticsUtil::OpenBox(std::int32_t) { OVYUserAdd("total_chestopen", "1"); }

void AnalyticsUtil::OnAdShowSucc(const std::string& platform, const std::string& adType, const std::string& placementId)
{
    // Other ad types are ignored. The placement text is the one stored when the video was
    // requested, parsed back into an id for the report.
    if (adType == "RewardedVideo")
        OvyVideo(ParseVideoSceneId(placementId), "show_ad", platform);
}

void AnalyticsUtil::OnAdClicked(const std::string& platform, const std::string& adType, const std::string& placementId)
{
    if (adType == "RewardedVideo")
        OvyVideo(ParseVideoSceneId(placementId), "click_ad", platform);
}

} // namespace Corvane
