/*
 * Drives the mock ads and the app dialogs and checks what they change and give back: sound volume,
 * game speed, callbacks and opened links. An ad request goes through AdsManager to the dummy
 * handler and shows an object on its canvas, and the canvas's buttons end it. A dialog is opened
 * through UIManager and then given its callback or text by OnOpen. The handler, link opener, speed
 * and configuration are static, so the fixture's destructor resets them for the next test.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/UiFixture.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/schedule/Time.h"
#include "framework/app/audio/AudioManager.h"
#include "framework/app/pages/UIManager.h"
#include "framework/core/AppConfig.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/TimeManager.h"
#include "framework/core/services/AdsDummyHandler.h"
#include "framework/core/services/AdsManager.h"
#include "ui/UiPages.h"
#include "ui/services/AdsDummyCanvas.h"
#include "ui/services/AppDialogs.h"
#include "ui/services/AppServicePages.h"
#include "ui/widgets/LinkOpener.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/PointerEvents.h"

namespace
{

using Corvane::UIManager;
using namespace Lumora;

// The shipped templates of the mock ads and the app dialogs over the page manager.
class AppServicePages : public UiFixture
{
protected:
    // The page templates and the canvas maker are registered before anything is opened;
    // StartMockAds relies on the maker for the handler's canvas.
    AppServicePages()
    {
        RegisterUiPages();
        InstallAdsDummyCanvas();
        Engine::Resources::SetRoot(Engine::Resources::ResolveRoot({}));
        root->AddComponent<UIManager>()->Init();
    }
    // The link opener's callback holds references to a test's local vectors, which are gone by
    // now. Dropping it keeps a later link from writing into them.
    ~AppServicePages() override
    {
        Corvane::AdsDummyHandler::SetCanvasMaker(nullptr);
        Corvane::AdsManager::SetHandler(nullptr);
        Corvane::UrlOpener::Set(nullptr);
        Corvane::TimeManager::ResetSpeed();
        Corvane::BuildConfig::UnloadForTests();
        Corvane::AppConfig::UnloadForTests();
    }
    // Adding 0.5 rounds to the nearest frame: 0.6 s gives 36.5, cut to 36 frames. Without it, a
    // product that falls just under 36 would lose a frame.
    void Run(double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i)
            Frame(1.0 / 60.0);
    }
    // The mock back end with its canvas, as start-up makes them.
    AdsDummyCanvas* StartMockAds()
    {
        // The handler has to be set before Init, and its canvas is asked for only afterwards. The
        // result is null if there is no canvas of this type, so callers check it first.
        auto* handler = Corvane::AdsDummyHandler::Instance();
        Corvane::AdsManager::SetHandler(handler);
        Corvane::AdsManager::Init();
        return dynamic_cast<AdsDummyCanvas*>(handler->Canvas());
    }
    // Takes the parents into account: an object that is switched on under a hidden parent does not
    // count as shown.
    static bool Shown(const Engine::Handle<Engine::SceneObject>& object) { return object->ActiveInHierarchy(); }
};

// Both buttons hide the video and bring back the sound, but only the reward button runs the
// callback. The volume is 0.4 before the video and 1 after it, so the sound returns to full and
// not to its earlier level.
TEST_F(AppServicePages, TheMockVideoGrantsOnlyThroughItsRewardButtonAndGivesTheSoundBack)
{
    AdsDummyCanvas* canvas = StartMockAds();
    ASSERT_NE(canvas, nullptr);
    EXPECT_FALSE(Shown(canvas->rewardedVideoObject));
    struct Case
    {
        const char* button;
        int rewards;
    };
    int rewards = 0;
    for (const Case& c : {Case{"close", 0}, Case{"reward", 1}})
    {
        rewards = 0;
        Corvane::AudioManager::SetVolume(0.4f);
        Corvane::AdsManager::ShowRewardVideo("EXCASH", [&] { ++rewards; });
        EXPECT_TRUE(Shown(canvas->rewardedVideoObject)) << c.button;
        EXPECT_EQ(Corvane::AudioManager::Volume(), 0.0f) << c.button;
        Frame();
        // A tap at the button's centre goes through the event system, unlike Press, so a button
        // covered by something else would fail here. The frame before it comes between showing the
        // video and using the button's rectangle.
        Engine::UI::EventSystem::Tap(Engine::UI::RectOf(std::string(c.button) == "close"
                                                            ? canvas->closeRewardedVideo->Owner()
                                                            : canvas->getVideoReward->Owner())
                                         .WorldRect()
                                         .Center());
        EXPECT_FALSE(Shown(canvas->rewardedVideoObject)) << c.button;
        EXPECT_EQ(rewards, c.rewards) << c.button;
        EXPECT_EQ(Corvane::AudioManager::Volume(), 1.0f) << c.button;
        EXPECT_FALSE(Corvane::AdsDummyHandler::Instance()->rewardedVideoShown) << c.button;
    }
    // A closed video's reward stays waiting until the next request replaces it.
    Corvane::AdsManager::ShowRewardVideo("EXCASH", [&] { rewards += 10; });
    canvas->CloseRewardedVideo();
    Corvane::AdsDummyHandler::Instance()->OnRewardVideoWatched();
    // The last case left 1 and the waiting callback adds 10. A result of 1 would mean that closing
    // had dropped the callback, and 21 that it had run twice.
    EXPECT_EQ(rewards, 11);
}

TEST_F(AppServicePages, TheMockInterstitialMutesUntilClosed)
{
    AdsDummyCanvas* canvas = StartMockAds();
    ASSERT_NE(canvas, nullptr);
    Corvane::AdsManager::ShowInterVideo("level");
    EXPECT_TRUE(Shown(canvas->interstitialObject));
    EXPECT_EQ(Corvane::AudioManager::Volume(), 0.0f);
    canvas->closeInterstitial->Press();
    EXPECT_FALSE(Shown(canvas->interstitialObject));
    EXPECT_EQ(Corvane::AudioManager::Volume(), 1.0f);
}

// A top banner has its anchor and pivot at y = 1, so it hangs down from the upper edge. A bottom
// one is anchored at y = 0.
TEST_F(AppServicePages, BannerEdgesNativeRectangleAndNoBannerInScreenshotMode)
{
    AdsDummyCanvas* canvas = StartMockAds();
    ASSERT_NE(canvas, nullptr);
    Corvane::AdsManager::ShowBanner("main", Corvane::BannerPos::Top);
    EXPECT_TRUE(Shown(canvas->bannerObject));
    EXPECT_EQ(canvas->bannerRectTransform->anchorMin, glm::vec2(0.0f, 1.0f));
    EXPECT_EQ(canvas->bannerRectTransform->pivot, glm::vec2(0.5f, 1.0f));
    Corvane::AdsManager::ShowBanner("main", Corvane::BannerPos::Bottom);
    EXPECT_EQ(canvas->bannerRectTransform->anchorMax, glm::vec2(1.0f, 0.0f));
    Corvane::AdsManager::HideBanner();
    EXPECT_FALSE(Shown(canvas->bannerObject));

    // Screen pixels become whole canvas units at the canvas's scale.
    float scale = canvas->canvas->ScaleFactor();
    Corvane::AdsManager::ShowNativeAd("pause", 100, 301, 451, 250);
    EXPECT_TRUE(Shown(canvas->nativeContainer));
    // Canvas offsets grow upwards while the given y counts down from the top, hence the minus.
    // Fractions are cut, not rounded: at a scale of 2, y = 301 gives 150.5 and so -150.
    EXPECT_EQ(canvas->nativeRectTransform->anchorOffset,
              glm::vec2(std::trunc(100 / scale), -std::trunc(301 / scale)));
    EXPECT_EQ(canvas->nativeRectTransform->sizeOffset, glm::vec2(std::trunc(451 / scale), std::trunc(250 / scale)));
    Corvane::AdsManager::HideNativeAd();
    EXPECT_FALSE(Shown(canvas->nativeContainer));

    Corvane::BuildConfig::Instance()->IsScreenShotMode = true;
    // Goes to the handler directly, so it is the handler itself that must refuse. The banner was
    // hidden above, so it can be visible here only if this call showed it.
    Corvane::AdsDummyHandler::Instance()->ShowBanner("main", Corvane::BannerPos::Top);
    EXPECT_FALSE(Shown(canvas->bannerObject));
}

// The time scale goes from 2 to 0.5, then to 0 while the dialog is open, and back to 2 on
// confirming. SpeedUp sets the kept speed, and SetSpeed changes only the current one.
TEST_F(AppServicePages, EachDialogStopsTheGameAndRestoresTheKeptSpeedNotTheEarlierOne)
{
    std::vector<std::string> opened;
    Corvane::UrlOpener::Set([&](std::string_view url) { opened.emplace_back(url); });
    std::vector<std::string> results;
    struct Case
    {
        const char* name;
        // Opens the page and hands over its callback or text in one go, so the loop can treat the
        // three dialogs alike.
        std::function<Corvane::UIBasePage*()> open;
        // The table holds base page pointers, so each entry casts back to its own type to reach
        // the button.
        std::function<void(Corvane::UIBasePage*)> confirm;
    };
    const std::vector<Case> cases = {
        {"privacy",
         [&] {
             auto* page = UIManager::Open<PrivacyCanvas>(PrivacyCanvas::Template);
             page->OnOpen([&](bool agreed) { results.push_back(agreed ? "agreed" : "refused"); });
             return page;
         },
         [](Corvane::UIBasePage* page) { dynamic_cast<PrivacyCanvas*>(page)->btnAgree->Press(); }},
        {"rate",
         [&] {
             auto* page = UIManager::Open<RateCanvas>(RateCanvas::Template);
             page->OnOpen([&] { results.push_back("market"); });
             return page;
         },
         [](Corvane::UIBasePage* page) { dynamic_cast<RateCanvas*>(page)->marketBtn->Press(); }},
        {"age notice",
         [&] {
             auto* page = UIManager::Open<CADPACanvas>(CADPACanvas::Template);
             page->OnOpen("For players aged 12 and over.");
             return page;
         },
         [](Corvane::UIBasePage* page) { dynamic_cast<CADPACanvas*>(page)->btnOK->Press(); }},
    };
    Corvane::TimeManager::SpeedUp(2.0f);
    for (const Case& c : cases)
    {
        Corvane::TimeManager::SetSpeed(0.5f);
        Corvane::UIBasePage* page = c.open();
        ASSERT_NE(page, nullptr) << c.name;
        EXPECT_EQ(Engine::Time::TimeScale(), 0.0f) << c.name;
        Run(0.6); // the opening runs on real time while the game stands still
        EXPECT_FALSE(UIManager::IsInputBlocked()) << c.name;
        c.confirm(page);
        // The speed is back as soon as the button is pressed, while the page still needs the run
        // below to finish closing.
        EXPECT_EQ(Engine::Time::TimeScale(), 2.0f) << c.name;
        Run(0.6);
        EXPECT_FALSE(page->IsOpened()) << c.name;
    }
    // In table order; the age notice has no callback and adds nothing.
    EXPECT_EQ(results, (std::vector<std::string>{"agreed", "market"}));
    // A closed page can still be fetched by its template, with the text it was given.
    auto* notice = dynamic_cast<CADPACanvas*>(UIManager::GetPage(CADPACanvas::Template));
    EXPECT_EQ(notice->infoText->text, "For players aged 12 and over.");
    // Confirming opens no address by itself; the rate dialog leaves the market to its callback.
    EXPECT_TRUE(opened.empty());
}

// Taps over the whole text of the shipped dialog, from the top and left to right: the words of the
// first link open the terms of use, those of the second the privacy policy, and nothing else
// opens anything.
TEST_F(AppServicePages, PrivacyLinksOpenTheTermsThenThePolicy)
{
    // Each address once, in the order first opened.
    std::vector<std::string> opened;
    // Taps three pixels apart hit the same link many times, so repeats are dropped and only the
    // order of first opening is compared.
    Corvane::UrlOpener::Set([&](std::string_view url) {
        if (std::find(opened.begin(), opened.end(), url) == opened.end())
            opened.emplace_back(url);
    });
    auto* page = UIManager::Open<PrivacyCanvas>(PrivacyCanvas::Template);
    page->OnOpen(nullptr);
    Run(0.5);
    Engine::SceneObject& desc = page->linkText->Owner();
    auto* opener = desc.GetComponent<Talwen::UI::LinkOpener>();
    ASSERT_NE(opener, nullptr) << "the dialog's text takes no taps on its links";
    const Engine::UI::UIRect area = Engine::UI::RectOf(desc).WorldRect();
    // Screen y grows upwards, so starting from the maximum reads the first line first. The
    // comparison below depends on that order.
    for (float y = area.Max().y; y >= area.min.y; y -= 3.0f)
        for (float x = area.min.x; x <= area.Max().x; x += 3.0f)
        {
            // Given straight to the opener, so the result depends only on where the point lies in
            // the text.
            Engine::UI::PointerEventData tap;
            tap.position = {x, y};
            opener->OnPointerClick(tap);
        }
    const Corvane::AppConfig* config = Corvane::AppConfig::Instance();
    EXPECT_EQ(opened, (std::vector<std::string>{config->ProtocolURL, config->PrivacyURL}));
    // Agreeing without a callback only closes.
    page->OnAgree();
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

// Closing must leave the callback uncalled and GoToMarket false, yet still set the game going
// again at speed 1.
TEST_F(AppServicePages, TheRateDialogsCloseButtonDropsTheCallback)
{
    int markets = 0;
    auto* page = UIManager::Open<RateCanvas>(RateCanvas::Template);
    page->OnOpen([&] { ++markets; });
    Run(0.6);
    page->closeBtn->Press();
    EXPECT_EQ(markets, 0);
    EXPECT_FALSE(page->GoToMarket);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

} // namespace
