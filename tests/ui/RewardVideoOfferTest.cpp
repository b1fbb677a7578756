/*
 * Drives the reward video offer, its ad button and its skip button through simulated frames, with
 * a dummy ad handler answering for the ad service and an analytics handler that records what is
 * reported. The fixture builds the page inactive; a test then sets the ad readiness or the no-ads
 * flag, activates the page, lets frames pass and presses a button. The test itself calls the
 * watched callback that would end a video. Handlers, readiness and the no-ads flag are shared by
 * the whole process, so the fixture puts them back when it is destroyed.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/UiFixture.h"
#include "engine/schedule/Time.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/services/AdsDummyHandler.h"
#include "framework/core/services/AdsManager.h"
#include "framework/core/services/AnalyticsManager.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "engine/resources/Resources.h"
#include "ui/UiPages.h"
#include "ui/services/AdButton.h"
#include "ui/services/RewardVideoOffer.h"

namespace
{

using Corvane::AdsDummyHandler;
using Readiness = Corvane::AdsDummyHandler::Readiness;

// Keeps the ads_status of each ads_video event in order of arrival, so a test can count how often
// a status was reported; other events are dropped.
class VideoEvents final : public Corvane::IAnalyticsHandler
{
public:
    std::vector<std::string> statuses;
    void Init() override {}
    void AdjustEvent(std::string_view) override {}
    void OVYEvent(std::string_view name, const Corvane::AnalyticsParams* params) override
    {
        if (name == "ads_video" && params != nullptr)
            statuses.push_back(params->at("ads_status"));
    }
    void OVYUserSetOnce(const Corvane::AnalyticsParams*) override {}
    void OVYUserSet(const Corvane::AnalyticsParams*) override {}
    void OVYUserAdd(const Corvane::AnalyticsParams*) override {}
};

// An offer of the extra-cash video on a page: the ad button with both icons and the skip button.
class OfferFixture : public UiFixture
{
protected:
    // The page stays inactive while it is put together, so the offer has its placement, buttons
    // and reward before it is first activated.
    OfferFixture()
    {
        Corvane::AdsManager::SetHandler(AdsDummyHandler::Instance());
        // The manager gets a pointer to a member of this fixture. The destructor body resets the
        // manager, and that runs before the members are destroyed.
        Corvane::AnalyticsManager::SetHandler(&events);
        AdsDummyHandler::SetReadiness(Readiness::NotReady);
        page = Box("ExCashPage", root, {600, 600});
        page->SetActive(false);
        auto* adObject = ImageBox("AdButton", page, {200, 80});
        // The fixture never assigns the button's adIcon and loadingIcon, so AdButton has to fill
        // them itself; both children exist under these names before the component is added.
        ImageBox("adIcon", adObject, {40, 40});
        ImageBox("loadingIcon", adObject, {40, 40});
        button = adObject->AddComponent<Lumora::AdButton>();
        auto* skipObject = ImageBox("SkipButton", page, {200, 80});
        skip = skipObject->AddComponent<Engine::UI::Button>();
        offer = page->AddComponent<Lumora::RewardVideoOffer>();
        offer->placement = "excash";
        offer->adButton = button;
        offer->skipButton = skip;
        offer->SetReward([this] { ++rewards; });
    }
    ~OfferFixture() override
    {
        AdsDummyHandler::SetReadiness(Readiness::Drawn);
        Corvane::AdsManager::SetHandler(nullptr);
        Corvane::AnalyticsManager::ResetForTests();
        Corvane::AnalyticsUtil::ResetForTests();
        Corvane::RecordManager::Data().isNoAds = false;
    }
    void Run(double seconds)
    {
        // Adding 0.5 rounds to the nearest frame, so a product that lands just below a whole
        // number does not lose one: 0.6 seconds gives 36 frames and 2.5 seconds gives 150.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i)
            Frame(1.0 / 60.0);
    }
    // Both flags are checked, so showing both icons at once, or neither, does not pass as the ad
    // look.
    bool AdLook() const { return button->adIcon->Owner().ActiveSelf() && !button->loadingIcon->Owner().ActiveSelf(); }

    VideoEvents events;
    Engine::SceneObject* page = nullptr;
    Lumora::AdButton* button = nullptr;
    Engine::UI::Button* skip = nullptr;
    Lumora::RewardVideoOffer* offer = nullptr;
    int rewards = 0;
};

TEST_F(OfferFixture, TheLoadingLookAsksAgainEveryThreeSecondsAndTheVideoGrantsTheReward)
{
    page->SetActive(true);
    Frame();
    EXPECT_FALSE(AdLook());
    EXPECT_FALSE(button->interactable);
    EXPECT_FALSE(skip->Owner().ActiveSelf());

    AdsDummyHandler::SetReadiness(Readiness::Ready);
    // With the opening frame this makes 151 frames, about 2.52 seconds, still short of the
    // three-second retry. The next 0.6 seconds bring it to about 3.12.
    Run(2.5);
    EXPECT_FALSE(AdLook()); // not asked again yet
    Run(0.6);
    EXPECT_TRUE(AdLook());
    EXPECT_TRUE(button->interactable);

    button->Press();
    EXPECT_FALSE(AdLook()); // a click shows the loading look at once
    EXPECT_TRUE(AdsDummyHandler::Instance()->rewardedVideoShown);
    // No real video plays, so the test reports the end of it by hand; the reward is expected from
    // this callback.
    AdsDummyHandler::Instance()->OnRewardVideoWatched();
    EXPECT_EQ(rewards, 1);
    // Refreshed many times in one visit, the button was reported once.
    Run(10.0);
    EXPECT_EQ(std::count(events.statuses.begin(), events.statuses.end(), "show_button"), 1);
    // Hiding and showing the page starts a new visit, and the second report is expected at once,
    // without a frame in between.
    page->SetActive(false);
    page->SetActive(true);
    EXPECT_EQ(std::count(events.statuses.begin(), events.statuses.end(), "show_button"), 2);
}

TEST_F(OfferFixture, AfterTheNoAdsPurchaseTheSkipButtonGrantsAtOnce)
{
    // Set before the page is activated, so the offer opens with the purchase already in effect.
    Corvane::RecordManager::Data().isNoAds = true;
    page->SetActive(true);
    Frame();
    EXPECT_FALSE(button->Owner().ActiveSelf());
    EXPECT_TRUE(skip->Owner().ActiveSelf());
    skip->Press();
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(AdsDummyHandler::Instance()->rewardedVideoShown);
    EXPECT_TRUE(events.statuses.empty());
}

TEST_F(OfferFixture, AVideoWatchedAfterThePageWasDestroyedGrantsNothing)
{
    AdsDummyHandler::SetReadiness(Readiness::Ready);
    page->SetActive(true);
    Frame();
    offer->Request();
    // The page goes away between the request and the callback. The reward counter lives in the
    // fixture, so it can still be read afterwards, while the page, button, skip and offer pointers
    // are not used again.
    Engine::Destroy(page);
    AdsDummyHandler::Instance()->OnRewardVideoWatched();
    EXPECT_EQ(rewards, 0);
}

// A page that places no buttons of its own: its offer makes the shipped ad and skip buttons, and
// they work as a page's own would.
TEST_F(OfferFixture, AnOfferWithoutButtonsOfItsOwnMakesTheSharedOnes)
{
    Lumora::RegisterUiPages();
    Engine::Resources::SetRoot(Engine::Resources::ResolveRoot({}));
    Engine::SceneObject* bare = Box("BoostPage", root, {600, 600});
    // Inactive again until placement and reward are set. No button is assigned here, which is what
    // makes the offer supply its own on activation.
    bare->SetActive(false);
    auto* shared = bare->AddComponent<Lumora::RewardVideoOffer>();
    shared->placement = "boost_profit";
    shared->SetReward([this] { ++rewards; });
    bare->SetActive(true);
    Frame();
    Lumora::AdButton* made = shared->adButton.Get();
    ASSERT_NE(made, nullptr);
    ASSERT_NE(shared->skipButton.Get(), nullptr);
    EXPECT_EQ(made->AdSceneId, "boost_profit");
    ASSERT_TRUE(made->adIcon && made->loadingIcon) << "the shared ad button has both looks";
    EXPECT_TRUE(made->loadingIcon->Owner().ActiveSelf());
    EXPECT_FALSE(shared->skipButton->Owner().ActiveSelf());

    AdsDummyHandler::SetReadiness(Readiness::Ready);
    Run(3.1);
    EXPECT_TRUE(made->adIcon->Owner().ActiveSelf());
    made->Press();
    ASSERT_TRUE(AdsDummyHandler::Instance()->rewardedVideoShown);
    AdsDummyHandler::Instance()->OnRewardVideoWatched();
    EXPECT_EQ(rewards, 1);
}

} // namespace
