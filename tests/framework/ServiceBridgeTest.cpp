#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/bridge/ActivityBridge.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "framework/core/AppConfig.h"
#include "framework/core/services/AdsDummyHandler.h"
#include "framework/core/services/AdsGooglePlayHandler.h"
#include "framework/core/services/AdsManager.h"
#include "framework/core/services/AnalyticsGooglePlayHandler.h"
#include "framework/core/services/AnalyticsManager.h"
#include "framework/core/services/AppGooglePlayHandler.h"
#include "framework/core/services/AppManager.h"

namespace
{

using Engine::ActivityBridge;
using Engine::BridgeCall;
using Engine::BridgeMap;
using Engine::BridgeValue;

// Stands in for the Android activity: keeps every static call and answers the readiness and
// uptime questions.
class RecordingBridge : public ::testing::Test
{
protected:
    RecordingBridge()
    {
        Engine::Resources::SetRoot(Engine::Resources::ResolveRoot({}));
        ActivityBridge::SetDesktopAnswerer([this](const BridgeCall& call) -> BridgeValue {
            calls.push_back(call);
            if (call.method == "IsRewardVideoReady" || call.method == "IsInterstitialReady")
                return true;
            if (call.method == "GetSecondsFromStart")
                return std::int32_t{42};
            // Methods without an answer of their own get null. IsNativeAdReady is one of them, and
            // its handler reads the null as not ready.
            return nullptr;
        });
        Corvane::AdsManager::SetSaveRequest([this] { ++saves; });
        // Listeners and other analytics state live outside the fixture, so they are cleared before
        // a test as well as after it.
        Corvane::AnalyticsManager::ResetForTests();
    }
    // The answerer and the save request hold this, and listeners and the URL opener can hold
    // locals of a test by reference. They are removed here because the static objects that keep
    // them outlive the fixture, and a later call would reach dead memory.
    ~RecordingBridge() override
    {
        ActivityBridge::SetDesktopAnswerer(nullptr);
        Corvane::AdsManager::SetSaveRequest(nullptr);
        Corvane::AnalyticsManager::ResetForTests();
        Corvane::UrlOpener::Set(nullptr);
    }

    std::vector<std::string> Described() const
    {
        std::vector<std::string> texts;
        for (const BridgeCall& call : calls)
            texts.push_back(ActivityBridge::Describe(call));
        return texts;
    }

    // As a member it exists before the constructor body sets the hooks and is still alive while
    // the destructor body removes them.
    Engine::Runtime runtime;
    std::vector<BridgeCall> calls;
    int saves = 0;
};

TEST_F(RecordingBridge, EachAdRequestIsOneStaticCallWithItsLogLine)
{
    auto* ads = Corvane::AdsGooglePlayHandler::Instance();
    Engine::ScopedLogCapture log;
    // Init comes before the requests because a handler that was not bound at that point skips its
    // calls.
    ads->Init();
    EXPECT_TRUE(log.Contains("AdsGooglePlayHandler Init"));

    struct Case
    {
        std::function<void()> request;
        std::string call;
        std::string logLine;
    };
    const std::vector<Case> cases = {
        {[&] { ads->ShowBanner("main", Corvane::BannerPos::Top); }, R"(com.corvane.sdk.MainActivity.ShowBanner("main", "Top"))",
         "ShowBanner main Top"},
        {[&] { ads->ShowBanner("shop", Corvane::BannerPos::Bottom); },
         R"(com.corvane.sdk.MainActivity.ShowBanner("shop", "Bottom"))", "ShowBanner shop Bottom"},
        {[&] { ads->HideBanner(); }, "com.corvane.sdk.MainActivity.HideBanner()", "HideBanner"},
        {[&] { ads->ShowInterVideo("level"); }, R"(com.corvane.sdk.MainActivity.ShowInterstitial("level"))",
         "AdsGooglePlayHandler ShowInterVideo level"},
        {[&] { ads->ShowRewardVideo("EXCASH", [] {}); }, R"(com.corvane.sdk.MainActivity.ShowRewardVideo("EXCASH"))",
         "ShowRewardVideo EXCASH"},
        {[&] { ads->ShowNativeAd("pause", 10, 20, 300, 250); },
         R"(com.corvane.sdk.MainActivity.ShowNativeAd("pause", 10, 20, 300, 250))", "AdsGooglePlayHandler ShowNativeAd"},
        {[&] { ads->HideNativeAd(); }, "com.corvane.sdk.MainActivity.HideNativeAd()", "AdsGooglePlayHandler HideNativeAd"},
        {[&] { ads->ShowMREC("home"); }, R"(com.corvane.sdk.MainActivity.ShowMREC("home"))", "ShowMREC home"},
        {[&] { ads->HideMREC(); }, "com.corvane.sdk.MainActivity.HideMREC()", "HideMREC"},
    };
    for (const Case& c : cases)
    {
        // Calls and log lines are cleared for each row. The whole list is then compared, so a
        // request that made a second call, or none, fails as well as one with wrong arguments.
        calls.clear();
        log.Clear();
        c.request();
        EXPECT_EQ(Described(), std::vector<std::string>{c.call});
        EXPECT_TRUE(log.Contains(c.logLine)) << c.logLine;
    }

    calls.clear();
    EXPECT_TRUE(ads->IsRewardVideoReady());
    EXPECT_TRUE(ads->IsInterVideoReady());
    EXPECT_FALSE(ads->IsNativeAdReady());
    // The question about the native ad does reach the activity although it comes back false, so
    // that answer is the null from the fixture and not a skipped call.
    EXPECT_EQ(Described(), (std::vector<std::string>{"com.corvane.sdk.MainActivity.IsRewardVideoReady()",
                                                     "com.corvane.sdk.MainActivity.IsInterstitialReady()",
                                                     "com.corvane.sdk.MainActivity.IsNativeAdReady()"}));
    // The map of a native ad's rectangle goes as boxed integers, not texts.
    ads->ShowNativeAd("pause", 1, 2, 3, 4);
    EXPECT_TRUE(std::holds_alternative<std::int32_t>(calls.back().arguments[1]));
}

TEST_F(RecordingBridge, CallsAreSkippedWhileTheActivityIsNotBound)
{
    // With no answerer the two Init calls find no activity. The answerer set afterwards would say
    // true to everything, so an empty list shows that the handlers keep to what Init found.
    ActivityBridge::SetDesktopAnswerer(nullptr);
    auto* ads = Corvane::AdsGooglePlayHandler::Instance();
    ads->Init();
    auto* app = Corvane::AppGooglePlayHandler::Instance();
    app->Init();
    ActivityBridge::SetDesktopAnswerer([this](const BridgeCall& call) -> BridgeValue {
        calls.push_back(call);
        return true;
    });
    EXPECT_FALSE(ads->IsRewardVideoReady());
    ads->ShowRewardVideo("EXCASH", [] {});
    ads->ShowBanner("main", Corvane::BannerPos::Top);
    // An unbound handler gives 0 seconds and asks nothing.
    EXPECT_EQ(app->GetSecondsFromStart(), 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(RecordingBridge, TheThreeReportsCarryThePlatformAndTheWatchedRewardRunsOnce)
{
    auto* ads = Corvane::AdsGooglePlayHandler::Instance();
    ads->Init();
    std::vector<std::string> shown;
    std::vector<std::string> clicked;
    Corvane::AnalyticsManager::AddAdShowListener([&](const std::string& platform, const std::string& type,
                                                     const std::string& id) { shown.push_back(platform + "/" + type + "/" + id); });
    Corvane::AnalyticsManager::AddAdClickListener([&](const std::string& platform, const std::string& type,
                                                      const std::string& id) { clicked.push_back(platform + "/" + type + "/" + id); });
    int rewards = 0;
    // The handler remembers the placement and the reward from this request. The reports that
    // follow bring only the platform, so "applovin/RewardedVideo/EXCASH" is put together from both
    // sides.
    ads->ShowRewardVideo("EXCASH", [&] { ++rewards; });

    EXPECT_TRUE(ActivityBridge::SendMessage("AdsGooglePlayHandler", "OnRewardVideoShowed", "applovin"));
    EXPECT_TRUE(ActivityBridge::SendMessage("AdsGooglePlayHandler", "OnRewardVideoClicked", "applovin"));
    EXPECT_TRUE(ActivityBridge::SendMessage("AdsGooglePlayHandler", "OnRewardVideoWatched", "admob"));
    EXPECT_EQ(shown, std::vector<std::string>{"applovin/RewardedVideo/EXCASH"});
    EXPECT_EQ(clicked, std::vector<std::string>{"applovin/RewardedVideo/EXCASH"});
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(saves, 1);
    // The platform is taken from the watched report, which says admob, although the showing and
    // the click were reported by applovin.
    EXPECT_EQ(Corvane::AdsManager::rewardAdPlatform, "admob");
    // Watching ends the request: the placement is cleared along with the reward, which is why the
    // reports further down find neither.
    EXPECT_TRUE(ads->RewardVideoId().empty());

    // A second report finds no waiting reward: nothing is granted, the save is still asked.
    ActivityBridge::SendMessage("AdsGooglePlayHandler", "OnRewardVideoWatched", "admob");
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(saves, 2);
    // A report after the video carries an empty placement.
    ActivityBridge::SendMessage("AdsGooglePlayHandler", "OnRewardVideoShowed", "admob");
    EXPECT_EQ(shown.back(), "admob/RewardedVideo/");
}

TEST_F(RecordingBridge, UnknownMessagesAndObjectsAreLoggedAndIgnored)
{
    auto* ads = Corvane::AdsGooglePlayHandler::Instance();
    ads->Init();
    int rewards = 0;
    ads->ShowRewardVideo("EXCASH", [&] { ++rewards; });
    Engine::ScopedLogCapture log;
    // The return value tells whether the object was found, not whether it knew the message. An
    // unknown message to a known object gives true, an unknown object gives false, and both leave
    // a warning, hence the count of 2.
    EXPECT_TRUE(ActivityBridge::SendMessage("AdsGooglePlayHandler", "OnRewardVideoFailed", "admob"));
    EXPECT_FALSE(ActivityBridge::SendMessage("NoSuchObject", "OnRewardVideoWatched", "admob"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2u);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(saves, 0);
    // The unknown message does not end the request, so the placement stays and the reward still
    // waits.
    EXPECT_EQ(ads->RewardVideoId(), "EXCASH");
}

TEST_F(RecordingBridge, ARewardThatAsksForTheNextVideoKeepsThatRequest)
{
    auto* ads = Corvane::AdsGooglePlayHandler::Instance();
    ads->Init();
    int second = 0;
    // The reward runs inside the handling of the watched report and asks for BOOST there. The
    // handler must let go of the EXCASH request before it runs the reward; clearing afterwards
    // would wipe out the new placement and callback, and the second report would grant nothing.
    ads->ShowRewardVideo("EXCASH", [&] { ads->ShowRewardVideo("BOOST", [&] { ++second; }); });
    ActivityBridge::SendMessage("AdsGooglePlayHandler", "OnRewardVideoWatched", "admob");
    EXPECT_EQ(ads->RewardVideoId(), "BOOST");
    ActivityBridge::SendMessage("AdsGooglePlayHandler", "OnRewardVideoWatched", "admob");
    EXPECT_EQ(second, 1);
}

TEST_F(RecordingBridge, AnalyticsMapsAreCopiedBeforeTheCall)
{
    auto* analytics = Corvane::AnalyticsGooglePlayHandler::Instance();
    Corvane::AnalyticsGooglePlayHandler::SetAppAnalyticsSdk({});
    analytics->Init();
    analytics->WaitForReadiness();

    Corvane::AnalyticsParams params{{"rank", "12"}, {"area", "lobby"}};
    // The map goes in by pointer, and the caller changes rank to 13 right after the call. The
    // recorded event must still show 12, so the handler has to copy the entries before it returns.
    // They also come out as rank, then area, which is the order they were given in and not the
    // alphabetical one.
    analytics->OVYEvent("levelup", &params);
    params["rank"] = "13"; // the caller reuses its map at once
    analytics->OVYUserSet(&params);
    // A null map is allowed and is passed on as null, not as an empty map.
    analytics->OVYUserSetOnce(nullptr);
    analytics->OVYUserAdd(&params);
    analytics->OnCustomEvent("custom", &params);
    analytics->AdjustEvent("k7q2dx");
    EXPECT_EQ(Described(),
              (std::vector<std::string>{
                  R"(com.corvane.sdk.MainActivity.OVYEvent("levelup", {rank=12, area=lobby}))",
                  "com.corvane.sdk.MainActivity.OVYUserSet({rank=13, area=lobby})",
                  "com.corvane.sdk.MainActivity.OVYUserSetOnce(null)",
                  "com.corvane.sdk.MainActivity.OVYUserAdd({rank=13, area=lobby})",
                  R"(com.corvane.sdk.MainActivity.CustomEventWithParams("custom", {rank=13, area=lobby}))",
                  R"(com.corvane.sdk.MainActivity.AdjustEvent("k7q2dx"))",
              }));
    // std::get throws if the argument is of another kind, so the kind is asserted first.
    ASSERT_TRUE(std::holds_alternative<BridgeMap>(calls[0].arguments[1]));
    EXPECT_EQ(std::get<BridgeMap>(calls[0].arguments[1]).entries[0].second, "12");
}

TEST_F(RecordingBridge, AttributionReachesTheSdkOnlyOnceItIsReady)
{
    std::vector<std::string> sdkEvents;
    // Without an SDK the check fails: attribution reaches only the Java side.
    Corvane::AnalyticsGooglePlayHandler::SetAppAnalyticsSdk(
        {nullptr, [&](std::string_view name) { sdkEvents.emplace_back(name); }});
    auto* analytics = Corvane::AnalyticsGooglePlayHandler::Instance();
    analytics->Init();
    analytics->WaitForReadiness();
    analytics->AdjustEvent("aaaaaa");
    // A logging function was given, but the readiness function is null. That counts as not ready,
    // so the event does not reach the SDK.
    EXPECT_TRUE(sdkEvents.empty());

    // Unbound and ready: no Java call, the SDK still logs it.
    ActivityBridge::SetDesktopAnswerer(nullptr);
    Corvane::AnalyticsGooglePlayHandler::SetAppAnalyticsSdk(
        {[] { return true; }, [&](std::string_view name) { sdkEvents.emplace_back(name); }});
    // Init runs again because both conditions have changed: the activity is no longer bound and
    // the readiness function now says true. The two routes are independent, so losing the Java
    // side must not stop the SDK from getting the event.
    analytics->Init();
    analytics->WaitForReadiness();
    // Drops the calls recorded while the activity was bound, so that the empty list below speaks
    // for the second event alone.
    calls.clear();
    analytics->AdjustEvent("bbbbbb");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(sdkEvents, std::vector<std::string>{"bbbbbb"});
}

TEST_F(RecordingBridge, AppServicesAskTheUptimeAndOpenTheirAddresses)
{
    std::vector<std::string> opened;
    Corvane::UrlOpener::Set([&](std::string_view url) { opened.emplace_back(url); });
    // The handlers build their addresses from these fields when a request is made, so the values
    // must be in place before the requests below.
    Corvane::AppConfig::Instance()->GDPRMail = "help@lumora.example";
    Corvane::AppConfig::Instance()->StoreAppId = "com.corvane.lumora";
    Corvane::AppConfig::Instance()->ProtocolURL = "https://t.example/terms";
    Corvane::AppConfig::Instance()->PrivacyURL = "https://t.example/privacy";
    auto* app = Corvane::AppGooglePlayHandler::Instance();
    app->Init();
    Corvane::AppManager::SetHandler(app);
    // AppManager passes the question to the handler set above, and 42 is the fixture's answer.
    EXPECT_EQ(Corvane::AppManager::GetSecondsFromStart(), 42);
    EXPECT_EQ(Described().back(), "com.corvane.sdk.MainActivity.GetSecondsFromStart()");

    app->RequestStoreReview();
    app->FeedBack();
    app->ShowUserProtocol();
    app->ShowPrivacyPolicy();
    Corvane::AppDummyHandler::Instance()->FeedBack();
    // The list also fixes the order of the requests. The dummy handler opens the same mail as the
    // real one, so feedback works alike with both. Blanks in the mail text are written as %20,
    // unlike the plus signs that UrlOpener::Escape produces.
    EXPECT_EQ(opened, (std::vector<std::string>{
                          "market://details?id=com.corvane.lumora",
                          "mailto:help@lumora.example?subject=FeedBack&body=I%20meet%20some%20problems%20",
                          "https://t.example/terms",
                          "https://t.example/privacy",
                          "mailto:help@lumora.example?subject=FeedBack&body=I%20meet%20some%20problems%20",
                      }));
    // Handler and config are static and are not touched by the fixture's destructor. Both are
    // undone here so that later tests do not meet this handler or these addresses.
    Corvane::AppManager::SetHandler(nullptr);
    Corvane::AppConfig::UnloadForTests();
}

TEST(UrlEscape, BlanksBecomePlusAndOnlyUnreservedBytesStay)
{
    // Escaping works on bytes: the blank becomes a plus, so a real plus has to become %2B to stay
    // distinct, and é is two bytes in UTF-8 and gives %C3%A9.
    EXPECT_EQ(Corvane::UrlOpener::Escape("a b+c&d=é"), "a+b%2Bc%26d%3D%C3%A9");
    EXPECT_EQ(Corvane::UrlOpener::Escape("-_.!~*'()"), "-_.!~*'()");
}

} // namespace

namespace
{

TEST(MockAdReadiness, AScriptedRunFixesWhatTheDrawWouldSay)
{
    Engine::Runtime runtime;
    using Readiness = Corvane::AdsDummyHandler::Readiness;
    struct Case
    {
        const char* text;
        bool parses;
        Readiness readiness;
    };
    auto* mock = Corvane::AdsDummyHandler::Instance();
    // The texts are case-sensitive. "Ready" does not parse, and the result is then Drawn, the
    // value it held before the call.
    for (const Case& c : {Case{"ready", true, Readiness::Ready}, Case{"not ready", true, Readiness::NotReady},
                          Case{"drawn", true, Readiness::Drawn}, Case{"Ready", false, Readiness::Drawn}})
    {
        Readiness parsed = Readiness::Drawn;
        ASSERT_EQ(Corvane::AdsDummyHandler::ParseReadiness(c.text, parsed), c.parses) << c.text;
        EXPECT_EQ(parsed, c.readiness) << c.text;
        Corvane::AdsDummyHandler::SetReadiness(parsed);
        // A drawn answer is random, so there is no fixed value to expect for it.
        if (parsed == Readiness::Drawn)
            continue;
        // One random draw could agree by luck; twenty in a row make it plain that the scripted
        // value decides.
        for (int draw = 0; draw < 20; ++draw)
            EXPECT_EQ(mock->IsRewardVideoReady(), parsed == Readiness::Ready) << c.text;
    }
    // The setting is static, so it goes back to Drawn for the tests that follow.
    Corvane::AdsDummyHandler::SetReadiness(Readiness::Drawn);
}

} // namespace
