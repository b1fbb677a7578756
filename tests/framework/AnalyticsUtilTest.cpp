/*
 * Calls the analytics reporting functions and checks what reaches the handler behind them. A
 * recording handler keeps each delivered call as a kind, a name and a copy of its parameters,
 * while a fake game supplies the balances, rank, day flags and counters that the reports read and
 * write. The fixture installs both before a test and resets both static classes afterwards, since
 * they would otherwise carry state into the next test. Tests clear the recorded list between steps
 * so that later checks see new calls only. Expected attribution tokens are looked up in the
 * shipped configuration by moment name.
 */
#include "engine/app/Runtime.h"
#include "engine/resources/Resources.h"
#include "framework/core/AppConfig.h"
#include "framework/core/services/AnalyticsManager.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "framework/core/services/VideoSceneId.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{

using Corvane::AnalyticsParams;

// One recorded handler call. For an attribution call the name holds the token and the parameters
// stay empty; for the user property calls the name is empty and the parameters carry everything.
struct Sent
{
    std::string kind;
    std::string name;
    AnalyticsParams params;
};

// Puts the different handler calls into one list in arrival order, so a test can check the order
// across kinds directly or look at one kind through Of.
class RecordingHandler final : public Corvane::IAnalyticsHandler
{
public:
    std::vector<Sent> sent;

    void Init() override {}
    void AdjustEvent(std::string_view token) override { sent.push_back({"attribution", std::string(token), {}}); }
    void OVYEvent(std::string_view name, const AnalyticsParams* params) override { Keep("event", name, params); }
    void OVYUserSetOnce(const AnalyticsParams* params) override { Keep("set_once", "", params); }
    void OVYUserSet(const AnalyticsParams* params) override { Keep("set", "", params); }
    void OVYUserAdd(const AnalyticsParams* params) override { Keep("add", "", params); }

    // Returns copies, so a result taken earlier does not change when more calls are recorded or
    // the list is cleared. Call it again to see later entries.
    std::vector<Sent> Of(std::string_view kind) const
    {
        std::vector<Sent> found;
        for (const Sent& entry : sent)
            if (entry.kind == kind)
                found.push_back(entry);
        return found;
    }

private:
    // Copies the name and parameters, so an entry does not depend on the caller's objects after
    // the call. A null parameter pointer is stored as an empty set, which the checks cannot tell
    // from an empty set that was really passed.
    void Keep(std::string_view kind, std::string_view name, const AnalyticsParams* params)
    {
        sent.push_back({std::string(kind), std::string(name), params ? *params : AnalyticsParams{}});
    }
};

// Game state whose public fields a test changes between calls. The getters read the fields live,
// so a change takes effect at the next report without installing the state again.
class FakeGame final : public Corvane::AnalyticsGameState
{
public:
    std::int32_t cash = 1200;
    std::int32_t diamonds = 75;
    // Three different values, so a report that reads the wrong kind of key shows up.
    std::int32_t keys[3] = {4, 5, 6};
    // Holds the counters that the reports keep between calls. Each test gets a new game, so they
    // start out empty.
    std::map<std::string, std::int32_t> counters;

    std::int32_t Cash() const override { return cash; }
    std::int32_t Diamonds() const override { return diamonds; }
    std::int32_t rank = 42;
    bool noAds = false;
    bool firstDay = false;
    bool in3Day = false;

    // SynDate and MarkAttPopDue do nothing but count, which lets a test check how often they were
    // called.
    int synDates = 0;
    int attPopMarks = 0;

    std::int32_t Rank() const override { return rank; }
    void SynDate(const std::string&) override { ++synDates; }
    void MarkAttPopDue() override { ++attPopMarks; }
    bool IsNoAds() const override { return noAds; }
    bool IsFirstDay() const override { return firstDay; }
    bool IsIn3Day() const override { return in3Day; }
    // Indexes without a range check, so a caller has to turn away kinds outside 0 to 2 beforehand.
    std::int32_t KeyCount(std::int32_t type) const override { return keys[type]; }
    std::int32_t InitDiamondCount() const override { return 50; }
    // A counter that was never set reads as 0, because the map creates the missing entry on
    // access.
    std::int32_t GetCounter(const std::string& id) override { return counters[id]; }
    void SetCounter(const std::string& id, std::int32_t value) override { counters[id] = value; }
};

class AnalyticsUtilTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Resources::SetRoot(Engine::Resources::ResolveRoot({}));
        // The manager gets the address of a fixture member, so it must be reset in TearDown,
        // before the fixture goes away.
        Corvane::AnalyticsManager::SetHandler(&handler);
        Corvane::AnalyticsUtil::SetGameState(game);
    }
    void TearDown() override
    {
        Corvane::AnalyticsUtil::ResetForTests();
        Corvane::AnalyticsManager::ResetForTests();
    }

    // The shipped configuration (the attribution tokens) is read within a run.
    Engine::Runtime runtime;
    // Declared after the runtime, so the handler and the game are destroyed first and the runtime
    // outlives them.
    RecordingHandler handler;
    std::shared_ptr<FakeGame> game = std::make_shared<FakeGame>();
};

TEST_F(AnalyticsUtilTest, FrequentCashGainsAreSentAsOneSumEveryEighthCall)
{
    // Seven calls of 10 to 70 from two alternating sources add up to 280, and nothing may be sent
    // yet.
    for (int i = 1; i <= 7; ++i)
        Corvane::AnalyticsUtil::OvyCashGet(10 * i, i % 2 ? "obtain_cash_tip" : "obtain_cash_transaction");
    EXPECT_TRUE(handler.Of("add").empty());

    // The eighth call adds 20 from a third source, and 280 + 20 gives the 300 below. The three
    // sources therefore share one batch.
    Corvane::AnalyticsUtil::OvyCashGet(20, "obtain_cash_ticket");
    auto adds = handler.Of("add");
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_EQ(adds[0].params.at("total_get_cash"), "300");

    // A new batch starts; other sources are sent at once and leave the batch alone.
    Corvane::AnalyticsUtil::OvyCashGet(5, "obtain_cash_tip");
    Corvane::AnalyticsUtil::OvyCashGet(900, "offline");
    adds = handler.Of("add");
    ASSERT_EQ(adds.size(), 2u);
    // Had the waiting 5 been sent along, this would read 905.
    EXPECT_EQ(adds[1].params.at("total_get_cash"), "900");
}

TEST_F(AnalyticsUtilTest, KeyChangesReportTheRecordsCountUnderTheKindsProperty)
{
    struct Case
    {
        int kind;
        const char* property;
        const char* value;
    };
    for (const Case& c : {Case{0, "last_commen_key", "4"}, Case{1, "last_rare_key", "5"}, Case{2, "last_epic_key", "6"}})
    {
        handler.sent.clear();
        // The argument 99 differs from all the expected values, so the count must come from the
        // game state and not from the caller.
        Corvane::AnalyticsUtil::OnKeyChange(c.kind, 99);
        auto sets = handler.Of("set");
        ASSERT_EQ(sets.size(), 1u) << c.kind;
        // One property only: the counts of the other two kinds must not travel with it.
        EXPECT_EQ(sets[0].params.size(), 1u);
        EXPECT_EQ(sets[0].params.at(c.property), c.value);
    }
    handler.sent.clear();
    // The nearest kinds on either side of the valid range send nothing, whatever the call type.
    Corvane::AnalyticsUtil::OnKeyChange(3, 1);
    Corvane::AnalyticsUtil::OnKeyChange(-1, 1);
    EXPECT_TRUE(handler.sent.empty());
}

// The first start reports the initial diamonds as a gain and marks this in a counter; the second
// start finds the mark and sends no event.
TEST_F(AnalyticsUtilTest, TheStartingDiamondsAreReportedOncePerRecord)
{
    Corvane::AnalyticsUtil::OnGameStart();
    auto events = handler.Of("event");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "diamondget");
    EXPECT_EQ(events[0].params.at("res_source"), "init");
    EXPECT_EQ(events[0].params.at("obtained_amount"), "50");
    // The balance before is worked back from the present one: 75 diamonds minus the 50 starting
    // ones is 25.
    EXPECT_EQ(events[0].params.at("last_amount"), "25");
    EXPECT_EQ(events[0].params.at("new_amount"), "75");
    EXPECT_EQ(game->counters["InitDiamondAnalytic"], 1);

    handler.sent.clear();
    Corvane::AnalyticsUtil::OnGameStart();
    // Only events are looked at here, so this says nothing about user properties sent on a later
    // start.
    EXPECT_TRUE(handler.Of("event").empty());
}

TEST_F(AnalyticsUtilTest, PauseSetsRankAndCashAndReturnSendsNothing)
{
    // False is the return to the game, true is the pause.
    Corvane::AnalyticsUtil::OnAppPause(false);
    EXPECT_TRUE(handler.sent.empty());
    Corvane::AnalyticsUtil::OnAppPause(true);
    // The order matters: the rank goes first as a set-once property, then the cash.
    ASSERT_EQ(handler.sent.size(), 2u);
    EXPECT_EQ(handler.sent[0].kind, "set_once");
    EXPECT_EQ(handler.sent[0].params.at("first_exist_rank"), "42");
    EXPECT_EQ(handler.sent[1].params.at("last_cash"), "1200");
}

// A plain test without the fixture, so no game state is installed. The handler is, which shows
// that the silence comes from the absent game and not from an absent receiver. It relies on the
// fixture's TearDown having reset the state left by other tests.
TEST(AnalyticsUtilWithoutGame, ReportsThatNeedTheGameSendNothing)
{
    RecordingHandler handler;
    Corvane::AnalyticsManager::SetHandler(&handler);
    Corvane::AnalyticsUtil::OnGameStart();
    Corvane::AnalyticsUtil::OnAppPause(true);
    Corvane::AnalyticsUtil::OnKeyChange(0, 1);
    EXPECT_TRUE(handler.sent.empty());
    // The handler is local to this test, so the manager must let go of it before it leaves scope.
    Corvane::AnalyticsManager::ResetForTests();
}

using Corvane::VideoSceneId;

// Reading the token at run time keeps the tests valid when the configuration changes its tokens.
// Without a configuration the result is a readable text instead of a null access, so the failure
// message names the cause.
std::string Token(const std::string& moment)
{
    const Corvane::AppConfig* app = Corvane::AppConfig::Instance();
    return app != nullptr ? app->GetAttributionToken(moment) : "(no configuration)";
}

// The tokens in sending order. Comparing the whole vector checks the count, the order and the
// absence of extra tokens in one go.
std::vector<std::string> Tokens(const RecordingHandler& handler)
{
    std::vector<std::string> tokens;
    for (const Sent& entry : handler.Of("attribution"))
        tokens.push_back(entry.name);
    return tokens;
}

TEST_F(AnalyticsUtilTest, APagesAdButtonIsReportedOncePerVisit)
{
    // Ten refreshes of one open page count as a single showing, so one event and one token go out.
    for (int refresh = 0; refresh < 10; ++refresh)
        Corvane::AnalyticsUtil::OnRewardVideoBtnShow(VideoSceneId::excash);
    auto videos = handler.Of("event");
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_EQ(videos[0].name, "ads_video");
    EXPECT_EQ(videos[0].params.at("event_page"), "extra_cash");
    EXPECT_EQ(videos[0].params.at("ads_status"), "show_button");
    // The position is checked on purpose: ads_status would sort before event_page, so parameters
    // kept in sorted order would fail here.
    EXPECT_EQ(videos[0].params.begin()->first, "event_page");
    EXPECT_EQ(Tokens(handler), std::vector<std::string>{Token("video_button_excash")});
    // Another page's button is its own; the closed page's next visit is reported again.
    Corvane::AnalyticsUtil::OnRewardVideoBtnShow(VideoSceneId::offline);
    Corvane::AnalyticsUtil::ResetPageAdShowCount(VideoSceneId::excash);
    Corvane::AnalyticsUtil::OnRewardVideoBtnShow(VideoSceneId::excash);
    // One event from the ten refreshes, one for offline and one for excash after its reset.
    EXPECT_EQ(handler.Of("event").size(), 3u);

    // Under the no-ads purchase no video is reported at all.
    handler.sent.clear();
    game->noAds = true;
    Corvane::AnalyticsUtil::OvyVideo(VideoSceneId::excash, "complete_ad", "admob");
    Corvane::AnalyticsUtil::OnAdShowSucc("admob", "RewardedVideo", "excash");
    EXPECT_TRUE(handler.Of("event").empty());
}

TEST_F(AnalyticsUtilTest, OnlyRewardedVideosOfTheNetworkAreReported)
{
    // The placement is matched without regard to case, so QUICKPASS still finds its page,
    // express_access.
    Corvane::AnalyticsUtil::OnAdShowSucc("admob", "RewardedVideo", "QUICKPASS");
    Corvane::AnalyticsUtil::OnAdClicked("admob", "RewardedVideo", "no-such-place");
    // Interstitials and banners are dropped even with a known placement, which leaves two events
    // from four calls.
    Corvane::AnalyticsUtil::OnAdShowSucc("admob", "Interstitial", "excash");
    Corvane::AnalyticsUtil::OnAdClicked("admob", "Banner", "excash");
    auto videos = handler.Of("event");
    ASSERT_EQ(videos.size(), 2u);
    EXPECT_EQ(videos[0].params.at("event_page"), "express_access");
    EXPECT_EQ(videos[0].params.at("ads_status"), "show_ad");
    EXPECT_EQ(videos[0].params.at("ads_platform"), "admob");
    // An unknown placement does not suppress the report; it goes out with an empty page.
    EXPECT_EQ(videos[1].params.at("event_page"), "");
    EXPECT_EQ(videos[1].params.at("ads_status"), "click_ad");
}

// Only the case is forgiven. A trailing space, an empty text or the number 9 gives PARSE_ERROR.
TEST(VideoSceneIdTest, PlacementsReadTheirNamesIgnoringCase)
{
    struct Case
    {
        const char* text;
        VideoSceneId id;
    };
    for (const Case& c : {Case{"EXCASH", VideoSceneId::excash}, Case{"excash", VideoSceneId::excash},
                          Case{"refreshshopwindow", VideoSceneId::refreshShopwindow},
                          Case{"offline", VideoSceneId::offline}, Case{"", VideoSceneId::PARSE_ERROR},
                          Case{"excash ", VideoSceneId::PARSE_ERROR}, Case{"9", VideoSceneId::PARSE_ERROR}})
        EXPECT_EQ(Corvane::ParseVideoSceneId(c.text), c.id) << c.text;
    // Two separate texts exist for a scene: its name, with its own capitals, and the page name
    // used in events. PARSE_ERROR has an empty page name.
    EXPECT_EQ(Corvane::VideoSceneName(VideoSceneId::profitAdd), "profitAdd");
    EXPECT_EQ(Corvane::VideoEventPage(VideoSceneId::freeBoxAgain), "skip_waiting_again");
    EXPECT_EQ(Corvane::VideoEventPage(VideoSceneId::PARSE_ERROR), "");
}

// The cases build on each other and must stay in this order: each check compares the game's rank
// with the one stored by the check before and sends the milestones in between.
TEST_F(AnalyticsUtilTest, RankMilestonesAreSentOnceEachAsTheyArePassed)
{
    struct Case
    {
        std::int32_t rank;
        bool firstDay;
        std::vector<std::string> moments;
    };
    // Traced: from 9 to 12 passes 10, 11 and 12. The fall stores 11, so going back to 12 sends
    // rank_12 again. From 12 to 58 passes 13 to 20 singly, then 30, 40 and 50. At 59 no milestone
    // is passed, and the token comes from the first-day flag, which was off at 58.
    const std::vector<Case> cases = {
        {9, false, {}},
        {12, false, {"rank_10", "rank_11", "rank_12"}},
        {11, false, {}}, // a fall sends nothing; the rise sends what lies above the stored rank only
        {12, false, {"rank_12"}},
        {58, false, {"rank_13", "rank_14", "rank_15", "rank_16", "rank_17", "rank_18", "rank_19", "rank_20",
                     "rank_30", "rank_40", "rank_50"}},
        {59, true, {"rank_58_first_day"}},
        {600, false, {}}, // filled below: every milestone from 60 on
    };
    std::vector<std::string> from60;
    // These come from the list under test, so the last case checks that each is sent in list
    // order, not which ranks they are. Of 51 milestones, 14 lie at 50 or below, which leaves 37
    // here.
    for (std::int32_t milestone : Corvane::AnalyticsUtil::RankMilestones())
        if (milestone >= 60)
            from60.push_back("rank_" + std::to_string(milestone));
    // Taken by value because the list is const and the case for 600 gets its moments inside the
    // loop.
    for (Case c : cases)
    {
        if (c.rank == 600)
            c.moments = from60;
        handler.sent.clear();
        game->rank = c.rank;
        game->firstDay = c.firstDay;
        Corvane::AnalyticsUtil::CheckRank();
        std::vector<std::string> expected;
        for (const std::string& moment : c.moments)
            expected.push_back(Token(moment));
        EXPECT_EQ(Tokens(handler), expected) << c.rank;
        // The stored rank follows the game downwards too, which is why the next rise counts from
        // the lower value.
        EXPECT_EQ(game->counters["RankNow"], c.rank);
    }
    EXPECT_EQ(Corvane::AnalyticsUtil::RankMilestones().size(), 51u);
}

TEST_F(AnalyticsUtilTest, DiamondSpendsReportTheBalanceBeforeAndAfter)
{
    game->diamonds = 70; // after spending 30
    game->firstDay = true;
    Corvane::AnalyticsUtil::OvyDiamondUse(30, "speedup_building");
    Corvane::AnalyticsUtil::OvyDiamondUse(5, "change_name");
    auto events = handler.Of("event");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "diamonduse");
    std::vector<std::string> keys;
    for (const auto& [key, value] : events[0].params)
        keys.push_back(key);
    // Compares the keys in order: map_id, rank and isdebug stand ahead of the event's own
    // parameters.
    EXPECT_EQ(keys, (std::vector<std::string>{"map_id", "rank", "isdebug", "res_source", "consumed_amount",
                                              "last_amount", "new_amount"}));
    // The game already holds the balance after the spend, so the earlier one is 70 + 30 = 100.
    EXPECT_EQ(events[0].params.at("last_amount"), "100");
    EXPECT_EQ(events[0].params.at("new_amount"), "70");
    // The second spend on the first day is an attribution moment.
    EXPECT_EQ(Tokens(handler), std::vector<std::string>{Token("diamond_use_2")});
}

TEST_F(AnalyticsUtilTest, LevelUpsNameTheirAreaAndItem)
{
    // Below the lowest milestone, 10, so no rank token can mix into the token list checked at the
    // end.
    game->rank = 5;
    game->firstDay = true;
    for (int upgrade = 0; upgrade < 3; ++upgrade)
        Corvane::AnalyticsUtil::OnLevelUp(true, "Lobby", "MainBody", 2 + upgrade, 500, 0);
    // The last argument is 0 in the three calls before and 12 here, and only this call brings a
    // diamonduse event, placed ahead of its own level-up event.
    Corvane::AnalyticsUtil::OnLevelUp(false, "Lobby", "TicketOffice", 4, 300, 12);
    auto levelups = handler.Of("event");
    ASSERT_EQ(levelups.size(), 5u); // four level-ups and the diamond spend
    EXPECT_EQ(levelups[0].params.at("levelup_type"), "area");
    EXPECT_EQ(levelups[0].params.at("area"), "area_Lobby");
    EXPECT_EQ(levelups[0].params.at("item_id"), "levelup_MainBody");
    EXPECT_EQ(levelups[0].params.at("level_id"), "2");
    EXPECT_EQ(levelups[3].name, "diamonduse");
    EXPECT_EQ(levelups[3].params.at("res_source"), "levelup_item");
    EXPECT_EQ(levelups[4].params.at("levelup_type"), "item");
    EXPECT_EQ(levelups[4].params.at("item_id"), "levelup_TicketOffice");
    // The item upgrade does not count as an area upgrade, so the counter stays at 3.
    EXPECT_EQ(game->counters["UpgradeArea"], 3);
    EXPECT_EQ(Tokens(handler), std::vector<std::string>{Token("area_upgrade_3")});
}

TEST_F(AnalyticsUtilTest, CountedMomentsFireAtTheirCountWithinTheirDays)
{
    game->in3Day = true;
    // Each box has its own counter, and both feed the total. The first box of type 1 is a moment;
    // the one of type 0 sends no token.
    Corvane::AnalyticsUtil::OnDiamondGachaBox(1);
    Corvane::AnalyticsUtil::OnDiamondGachaBox(0);
    Corvane::AnalyticsUtil::OnUseDiamondToShortenWaitTime();
    // The second use within the three days sends shorten_wait_2. The third comes after the flag is
    // switched off and adds no token.
    Corvane::AnalyticsUtil::OnUseDiamondToShortenWaitTime();
    game->in3Day = false;
    Corvane::AnalyticsUtil::OnUseDiamondToShortenWaitTime();
    EXPECT_EQ(Tokens(handler), (std::vector<std::string>{Token("diamond_gacha_box_1"), Token("shorten_wait_2")}));
    EXPECT_EQ(game->counters["DiamondVantleBoxCount_1"], 1);
    EXPECT_EQ(game->counters["DiamondVantleBoxTotalCount"], 2);

    Corvane::AnalyticsUtil::OvyMovieGet(3);
    Corvane::AnalyticsUtil::OvyMovieGet(2);
    auto sets = handler.Of("set");
    ASSERT_EQ(sets.size(), 2u);
    // A running total and not the latest amount: 3 + 2 = 5.
    EXPECT_EQ(sets[1].params.at("last_vantle"), "5");
}

// Guards the configuration against a moment without a proper token and against two moments sharing
// one, which would make them impossible to tell apart.
TEST(ShippedAttributionTokens, EveryMomentHasItsOwnSixCharacterToken)
{
    Engine::Runtime runtime;
    Engine::Resources::SetRoot(Engine::Resources::ResolveRoot({}));
    const Corvane::AppConfig* app = Corvane::AppConfig::Instance();
    ASSERT_NE(app, nullptr);
    std::vector<std::string> moments = {"video_complete", "video_complete_excash_6", "video_complete_quickPass_3",
                                        "video_complete_profitAdd_1", "diamond_gacha_box_1", "diamond_use_2",
                                        "shorten_wait_2", "area_upgrade_3", "rank_58_first_day"};
    // Each scene adds two moments, one for the completed video and one for the shown button.
    for (int value = 0; value < Corvane::VideoSceneCount; ++value)
    {
        std::string name(Corvane::VideoSceneName(static_cast<VideoSceneId>(value)));
        moments.push_back("video_complete_" + name);
        moments.push_back("video_button_" + name);
    }
    for (std::int32_t milestone : Corvane::AnalyticsUtil::RankMilestones())
        moments.push_back("rank_" + std::to_string(milestone));
    // Nine fixed names and 51 milestones leave 18, two for each of nine scenes. A new scene or
    // milestone changes this number and the one for the distinct tokens below.
    ASSERT_EQ(moments.size(), 78u);
    std::set<std::string> distinct;
    for (const std::string& moment : moments)
    {
        std::string token = app->GetAttributionToken(moment);
        EXPECT_EQ(token.size(), 6u) << moment;
        distinct.insert(token);
    }
    EXPECT_EQ(distinct.size(), 78u);
    // This pass covers the whole table, including entries that the list above does not name. As
    // many distinct tokens as entries means that no token is used twice.
    std::set<std::string> all;
    for (const auto& [moment, token] : app->AttributionTokens)
        all.insert(token);
    EXPECT_EQ(all.size(), app->AttributionTokens.size());
}

TEST_F(AnalyticsUtilTest, ACompletedVideoCountsReportsAndRollsTheDayOver)
{
    game->in3Day = true;
    // Each completion raises the total and the scene's counter, calls SynDate and MarkAttPopDue
    // once and sends one event with two tokens.
    for (int video = 1; video <= 6; ++video)
        Corvane::AnalyticsUtil::OnGetReward(VideoSceneId::excash);
    EXPECT_EQ(game->counters["VideoSuccTotalCount"], 6);
    EXPECT_EQ(game->counters["VideoSuccCount_excash"], 6);
    EXPECT_EQ(game->synDates, 6);
    EXPECT_EQ(game->attPopMarks, 6);
    auto events = handler.Of("event");
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].params.at("ads_status"), "complete_ad");
    std::vector<std::string> expected;
    for (int video = 1; video <= 6; ++video)
    {
        expected.push_back(Token("video_complete"));
        expected.push_back(Token("video_complete_excash"));
    }
    // The sixth completion within the three days adds its own token after the usual pair, so 6 * 2
    // + 1 = 13 tokens are expected.
    expected.push_back(Token("video_complete_excash_6"));
    EXPECT_EQ(Tokens(handler), expected);

    // Under the no-ads purchase a completed placement reports nothing and counts nothing.
    handler.sent.clear();
    game->noAds = true;
    Corvane::AnalyticsUtil::OnGetReward(VideoSceneId::excash);
    EXPECT_TRUE(handler.sent.empty());
    // Still 6, so the no-ads check has to come before the counting and not just before the
    // sending.
    EXPECT_EQ(game->counters["VideoSuccTotalCount"], 6);
    EXPECT_EQ(game->synDates, 6);
}

} // namespace
