/*
 * Drives the ad, analytics and app services through their static managers, over a fresh
 * preferences file and a data folder of the test's own. The fixture clears the handlers and
 * switches left in those managers, runs their Init calls, and detaches everything again while the
 * runtime is still alive. The tests then call a manager and read the effect from the desktop or
 * dummy handler behind it, from the written log file, or after a simulated restart.
 */
#include "framework/core/services/AdsDummyHandler.h"
#include "framework/core/services/AdsManager.h"
#include "framework/core/services/AnalyticsDesktopHandler.h"
#include "framework/core/services/AnalyticsManager.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "framework/core/services/AppManager.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "SettingsFixture.h"

#include "engine/app/Runtime.h"
#include "engine/io/Files.h"
#include "framework/core/ResourcesManager.h"

using namespace Corvane;

namespace
{

class ServicesTest : public SettingsFixture
{
protected:
    void SetUp() override
    {
        // Must come first: it creates the folder that becomes the persistent data folder below.
        SettingsFixture::SetUp();
        ResourcesManager::SetTextSource([](std::string_view) { return std::nullopt; });
        previousDataDir = Engine::Files::PersistentDataDir();
        Engine::Files::SetPersistentDataDir(folder);
        // The managers keep static state, so it is cleared before Init. The Init calls follow the
        // order the start-up steps use: app, ads, analytics, analytics helpers.
        AnalyticsManager::ResetForTests();
        AdsManager::SetHandler(nullptr);
        AdsManager::SetHideAllAds(false);
        AppManager::SetHandler(nullptr);
        AppManager::Init();
        AdsManager::Init();
        AnalyticsManager::Init();
        AnalyticsUtil::Init();
    }
    void TearDown() override
    {
        // The handlers are components of this test's runtime.
        AdsManager::SetHandler(nullptr);
        AppManager::SetHandler(nullptr);
        AnalyticsManager::ResetForTests();
        ResourcesManager::SetTextSource(nullptr);
        Engine::Files::SetPersistentDataDir(previousDataDir);
        SettingsFixture::TearDown();
    }

    std::filesystem::path previousDataDir;
    // Built before SetUp and destroyed after TearDown, so it outlives the handlers' whole use.
    Engine::Runtime runtime;
};

TEST_F(ServicesTest, TheAdFreeSwitchSuppressesAllButRewardedVideos)
{
    auto* mock = AdsDummyHandler::Instance();
    AdsManager::SetIsAdFree(true);
    AdsManager::ShowBanner("main", BannerPos::Top);
    AdsManager::ShowInterVideo("level");
    AdsManager::ShowNativeAd("shop", 0, 0, 100, 50);
    EXPECT_FALSE(mock->bannerShown || mock->interstitialShown || mock->nativeShown);

    int rewards = 0;
    // The callback is held until the video counts as watched, while the show count already rises
    // when the video is shown.
    AdsManager::ShowRewardVideo("excash", [&] { ++rewards; });
    EXPECT_TRUE(mock->rewardedVideoShown);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(AdsManager::RewardVideoShowTimes(), 1);
    mock->OnRewardVideoWatched();
    EXPECT_EQ(rewards, 1);
    mock->OnRewardVideoWatched(); // nothing pending any more
    EXPECT_EQ(rewards, 1);
}

TEST_F(ServicesTest, HidingAllAdsGrantsRewardedVideosAtOnce)
{
    AdsManager::SetHideAllAds(true);
    int rewards = 0;
    AdsManager::ShowRewardVideo("offline", [&] { ++rewards; });
    // The callback has run before ShowRewardVideo returns, with no video shown.
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(AdsDummyHandler::Instance()->rewardedVideoShown);
    AdsManager::ShowNativeAd("", 0, 0, 1, 1);
    EXPECT_FALSE(AdsDummyHandler::Instance()->nativeShown);
}

TEST_F(ServicesTest, AnalyticsCallsBecomeJsonLinesAndEmptyTokensAreDropped)
{
    auto* handler = AnalyticsDesktopHandler::Instance();
    // The readiness check ends on a thread of its own, so the test waits for it before logging.
    handler->WaitForReadiness();
    EXPECT_TRUE(AnalyticsDesktopHandler::IsAnalyticsSdkReady());

    AnalyticsManager::AdjustSetEvent("");
    AnalyticsManager::AdjustSetEvent("ab12cd");
    AnalyticsUtil::OnShopEnter("diamond_lack");
    AnalyticsParams once;
    once["first_loading_times"] = "3";
    AnalyticsManager::OVYUserSetOnce(&once);

    ASSERT_EQ(handler->Lines().size(), 4u); // the token, its SDK copy, the event, the property
    std::ifstream file(handler->LogPath());
    std::vector<nlohmann::json> written;
    for (std::string line; std::getline(file, line);)
        written.push_back(nlohmann::json::parse(line));
    // The file is read while the handler is still live, so each line must have reached the disk by
    // now.
    ASSERT_EQ(written.size(), 4u);
    EXPECT_EQ(written[0]["kind"], "attribution");
    EXPECT_EQ(written[0]["name"], "ab12cd");
    EXPECT_EQ(written[1]["kind"], "sdk_event");
    EXPECT_EQ(written[2]["name"], "shopenter");
    EXPECT_EQ(written[2]["params"]["enter_path"], "diamond_lack");
    EXPECT_EQ(written[3]["kind"], "user_set_once");
}

TEST_F(ServicesTest, TheStoreReviewMarkOutlivesTheRun)
{
    EXPECT_FALSE(AppManager::IsStoreReviewed());
    AppManager::RequestStoreReview();
    AppManager::SetIsStoreReviewed(true);
    // Saves the preferences, reopens the file and drops the caches, so the mark read next comes
    // from disk.
    Restart();
    EXPECT_TRUE(AppManager::IsStoreReviewed());
}

} // namespace
