/*
 * Exercises AdMgr's rewarded-video path with doubles for the ad network, the analytics and the
 * task service. A request goes from AdMgr to FakeNetwork, which only stores the completion, so a
 * test can ask again or destroy the page before calling it. The reward callback, the ad task's
 * count and the log then show how the manager reacted. The doubles are installed through static
 * setters, so the fixture's teardown has to take them out again.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/services/AdsManager.h"
#include "framework/core/services/AnalyticsManager.h"
#include "services/AdMgr.h"
#include "simulation/services/TaskService.h"

namespace
{

using Lumora::AdMgr;
using Lumora::VideoSceneId;

// The network: keeps the latest request so the test decides when its video completes.
class FakeNetwork final : public Corvane::IAdsHandler
{
public:
    bool ready = false;
    std::vector<std::string> requests;
    Corvane::Callback completion;

    void Init() override {}
    void ShowBanner(std::string_view, Corvane::BannerPos) override {}
    void HideBanner() override {}
    void ShowInterVideo(std::string_view) override {}
    bool IsRewardVideoReady() override { return ready; }
    // The assignment drops the previous request's callback: after two requests only the second can
    // be completed, though requests still lists both placements.
    void ShowRewardVideo(std::string_view placement, Corvane::Callback done) override
    {
        requests.emplace_back(placement);
        completion = std::move(done);
    }
    void ShowNativeAd(std::string_view, int, int, int, int) override {}
    void HideNativeAd() override {}
};

class CountingTasks final : public Lumora::TaskService
{
public:
    std::vector<std::pair<int, int>> statics;
    void AddStatics(std::int32_t amount, std::int32_t taskType) override { statics.emplace_back(amount, taskType); }
};

class CountingAnalytics final : public Corvane::IAnalyticsHandler
{
public:
    int sent = 0;
    void Init() override {}
    void AdjustEvent(std::string_view) override { ++sent; }
    void OVYEvent(std::string_view, const Corvane::AnalyticsParams*) override { ++sent; }
    void OVYUserSetOnce(const Corvane::AnalyticsParams*) override { ++sent; }
    void OVYUserSet(const Corvane::AnalyticsParams*) override { ++sent; }
    void OVYUserAdd(const Corvane::AnalyticsParams*) override { ++sent; }
};

// A page that offers a placement, as far as its reward's liveness goes.
class PageStub final : public Engine::Component
{
};

class AdMgrTest : public ::testing::Test
{
protected:
    AdMgrTest()
    {
        Corvane::AdsManager::SetHandler(&network);
        Corvane::AnalyticsManager::SetHandler(&analytics);
        Lumora::InstallTaskService(tasks);
    }
    // This body runs before the members are destroyed, so the static managers let go of network
    // and analytics while both still exist.
    ~AdMgrTest() override
    {
        Corvane::AdsManager::SetHandler(nullptr);
        Corvane::AnalyticsManager::ResetForTests();
        Lumora::InstallTaskService(std::make_shared<Lumora::TaskService>());
    }

    // Members are built in declaration order, so the runtime is up before AdMgr::Instance() is
    // called for ads.
    Engine::Runtime runtime;
    FakeNetwork network;
    CountingAnalytics analytics;
    std::shared_ptr<CountingTasks> tasks = std::make_shared<CountingTasks>();
    AdMgr* ads = AdMgr::Instance();
};

// With no-ads on, HasVideo is true although network.ready is false, and the callback runs inside
// ShowRewardVideo, so rewards is 1 as soon as the call returns. The pair {1, 7} is one step for
// task type 7; no request, analytics event or show time goes with it.
TEST_F(AdMgrTest, NoAdsGrantsBeforeTheRequestReturnsAndOnlyAdvancesTheAdTask)
{
    Corvane::RecordManager::Data().isNoAds = true;
    EXPECT_TRUE(ads->HasVideo());
    int rewards = 0;
    ads->ShowRewardVideo(VideoSceneId::excash, [&](const std::any&) { ++rewards; });
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(network.requests.empty());
    EXPECT_EQ(tasks->statics, (std::vector<std::pair<int, int>>{{1, 7}}));
    EXPECT_EQ(analytics.sent, 0);
    EXPECT_TRUE(ads->LastShowTimes().empty());
    Corvane::RecordManager::Data().isNoAds = false;
    EXPECT_FALSE(ads->HasVideo());
    network.ready = true;
    EXPECT_TRUE(ads->HasVideo());
}

// The extra argument travels as std::any and comes back to the callback of its own request. It is
// wrapped in std::string because any_cast<std::string> throws if the any holds a const char*.
TEST_F(AdMgrTest, TwoRequestsAndOneCompletionGrantTheSecondsReward)
{
    std::vector<std::string> granted;
    ads->ShowRewardVideo(VideoSceneId::excash, [&](const std::any&) { granted.push_back("excash"); });
    ads->ShowRewardVideo(
        VideoSceneId::offline, [&](const std::any& param) { granted.push_back(std::any_cast<std::string>(param)); },
        std::string("offline param"));
    EXPECT_EQ(network.requests, (std::vector<std::string>{"excash", "offline"}));
    ASSERT_TRUE(network.completion);
    network.completion();
    EXPECT_EQ(granted, std::vector<std::string>{"offline param"});
    EXPECT_EQ(ads->CurrentSid(), VideoSceneId::offline);
    EXPECT_EQ(ads->LastShowTimes().count(VideoSceneId::offline), 1u);
    EXPECT_EQ(tasks->statics.size(), 1u);
}

TEST_F(AdMgrTest, AVideoCompletedAfterItsPageClosedGrantsNothing)
{
    Engine::SceneObject* page = Engine::SceneObject::Create("ExCashPage");
    auto* component = page->AddComponent<PageStub>();
    int rewards = 0;
    ads->ShowRewardVideo(VideoSceneId::excash, Engine::Handle<Engine::Component>(component),
                         [&](const std::any&) { ++rewards; });
    // The handle doesn't keep the component alive, so the completion finds the page gone and drops
    // the reward with a log line. The capture has to start before the completion to catch that
    // line.
    Engine::Destroy(page);
    Engine::ScopedLogCapture log;
    network.completion();
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(log.Contains("the page of excash is gone"));
    // The video was still watched: the ad task advances.
    EXPECT_EQ(tasks->statics.size(), 1u);
}

// Parsing a placement ignores case, EXCASH giving excash, while the way back keeps the
// enumerator's own spelling, as in accessBuild.
TEST_F(AdMgrTest, PlacementIdsAreTheValueNames)
{
    EXPECT_EQ(ads->GetSid("EXCASH"), VideoSceneId::excash);
    EXPECT_EQ(ads->GetSid(""), VideoSceneId::PARSE_ERROR);
    EXPECT_EQ(ads->GetVid(VideoSceneId::accessBuild), "accessBuild");
    EXPECT_EQ(ads->GetInterid(Lumora::InterSceneId::hangup), "hangup");
    EXPECT_FALSE(ads->IsInCd(VideoSceneId::freeBox));
}

} // namespace
