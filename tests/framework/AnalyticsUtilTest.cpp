#include "framework/core/services/AnalyticsManager.h"
#include "framework/core/services/AnalyticsUtil.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{

using Corvane::AnalyticsParams;

struct Sent
{
    std::string kind;
    std::string name;
    AnalyticsParams params;
};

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

    std::vector<Sent> Of(std::string_view kind) const
    {
        std::vector<Sent> found;
        for (const Sent& entry : sent)
            if (entry.kind == kind)
                found.push_back(entry);
        return found;
    }

private:
    void Keep(std::string_view kind, std::string_view name, const AnalyticsParams* params)
    {
        sent.push_back({std::string(kind), std::string(name), params ? *params : AnalyticsParams{}});
    }
};

class FakeGame final : public Corvane::AnalyticsGameState
{
public:
    std::int32_t cash = 1200;
    std::int32_t diamonds = 75;
    std::int32_t keys[3] = {4, 5, 6};
    std::map<std::string, std::int32_t> counters;

    std::int32_t Cash() const override { return cash; }
    std::int32_t Diamonds() const override { return diamonds; }
    std::int32_t Rank() const override { return 42; }
    std::int32_t KeyCount(std::int32_t type) const override { return keys[type]; }
    std::int32_t InitDiamondCount() const override { return 50; }
    std::int32_t GetCounter(const std::string& id) override { return counters[id]; }
    void SetCounter(const std::string& id, std::int32_t value) override { counters[id] = value; }
};

class AnalyticsUtilTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Corvane::AnalyticsManager::SetHandler(&handler);
        Corvane::AnalyticsUtil::SetGameState(game);
    }
    void TearDown() override
    {
        Corvane::AnalyticsUtil::ResetForTests();
        Corvane::AnalyticsManager::ResetForTests();
    }

    RecordingHandler handler;
    std::shared_ptr<FakeGame> game = std::make_shared<FakeGame>();
};

TEST_F(AnalyticsUtilTest, FrequentCashGainsAreSentAsOneSumEveryEighthCall)
{
    for (int i = 1; i <= 7; ++i)
        Corvane::AnalyticsUtil::OvyCashGet(10 * i, i % 2 ? "obtain_cash_tip" : "obtain_cash_transaction");
    EXPECT_TRUE(handler.Of("add").empty());

    Corvane::AnalyticsUtil::OvyCashGet(20, "obtain_cash_ticket");
    auto adds = handler.Of("add");
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_EQ(adds[0].params.at("total_get_cash"), "300");

    // A new batch starts; other sources are sent at once and leave the batch alone.
    Corvane::AnalyticsUtil::OvyCashGet(5, "obtain_cash_tip");
    Corvane::AnalyticsUtil::OvyCashGet(900, "offline");
    adds = handler.Of("add");
    ASSERT_EQ(adds.size(), 2u);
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
        Corvane::AnalyticsUtil::OnKeyChange(c.kind, 99);
        auto sets = handler.Of("set");
        ASSERT_EQ(sets.size(), 1u) << c.kind;
        EXPECT_EQ(sets[0].params.size(), 1u);
        EXPECT_EQ(sets[0].params.at(c.property), c.value);
    }
    handler.sent.clear();
    Corvane::AnalyticsUtil::OnKeyChange(3, 1);
    Corvane::AnalyticsUtil::OnKeyChange(-1, 1);
    EXPECT_TRUE(handler.sent.empty());
}

TEST_F(AnalyticsUtilTest, TheStartingDiamondsAreReportedOncePerRecord)
{
    Corvane::AnalyticsUtil::OnGameStart();
    auto events = handler.Of("event");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "diamondget");
    EXPECT_EQ(events[0].params.at("res_source"), "init");
    EXPECT_EQ(events[0].params.at("obtained_amount"), "50");
    EXPECT_EQ(events[0].params.at("last_amount"), "25");
    EXPECT_EQ(events[0].params.at("new_amount"), "75");
    EXPECT_EQ(game->counters["InitDiamondAnalytic"], 1);

    handler.sent.clear();
    Corvane::AnalyticsUtil::OnGameStart();
    EXPECT_TRUE(handler.Of("event").empty());
}

TEST_F(AnalyticsUtilTest, PauseSetsRankAndCashAndReturnSendsNothing)
{
    Corvane::AnalyticsUtil::OnAppPause(false);
    EXPECT_TRUE(handler.sent.empty());
    Corvane::AnalyticsUtil::OnAppPause(true);
    ASSERT_EQ(handler.sent.size(), 2u);
    EXPECT_EQ(handler.sent[0].kind, "set_once");
    EXPECT_EQ(handler.sent[0].params.at("first_exist_rank"), "42");
    EXPECT_EQ(handler.sent[1].params.at("last_cash"), "1200");
}

TEST(AnalyticsUtilWithoutGame, ReportsThatNeedTheGameSendNothing)
{
    RecordingHandler handler;
    Corvane::AnalyticsManager::SetHandler(&handler);
    Corvane::AnalyticsUtil::OnGameStart();
    Corvane::AnalyticsUtil::OnAppPause(true);
    Corvane::AnalyticsUtil::OnKeyChange(0, 1);
    EXPECT_TRUE(handler.sent.empty());
    Corvane::AnalyticsManager::ResetForTests();
}

} // namespace
