/*
 * Sends reward icons and particles across the real main page and status bar and checks when they
 * land, where, and in which order the effects follow. Callbacks, sounds and messenger events are
 * written to one shared log, so a single comparison covers both their number and their order.
 * Tests step through time with Run and look just before and just after a landing. The pages must
 * be open before the flight manager is set up, because their counters are the targets.
 */
#include <memory>

#include <glm/geometric.hpp>
#include <set>
#include <string>
#include <vector>

#include "ShippedPagesFixture.h"
#include "engine/audio/AudioBackEnd.h"
#include "engine/audio/AudioClip.h"
#include "engine/schedule/Time.h"
#include "framework/app/audio/AudioManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/Messenger.h"
#include "framework/core/pool/PoolManager.h"
#include "ui/screens/MainInfoBarPage.h"
#include "ui/screens/MainPage.h"
#include "world/fly/FlyComponents.h"
#include "world/fly/FlyItemManager.h"
#include "world/fly/FlyItemTarget.h"

namespace
{

using Corvane::UIManager;
using namespace Lumora;

// Sounds as they are played, into the same list the test writes its callbacks and events to.
class RecordingAudio final : public Engine::AudioBackEnd
{
public:
    // The log belongs to the fixture and is held by reference, so this back end must be removed
    // before the fixture's members go.
    explicit RecordingAudio(std::vector<std::string>& log) : log_(log) {}
    std::string_view Name() const override { return "recording"; }
    // Channel numbers only count up and are not used again after release.
    int AcquireChannel() override { return next_++; }
    void ReleaseChannel(int) override {}
    void Play(int, const Engine::AudioClip& clip, float, float, bool) override { log_.push_back("sound " + clip.Name()); }
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    // A sound counts as finished as soon as it is logged, so none is ever reported as still
    // playing.
    bool IsPlaying(int) const override { return false; }

private:
    std::vector<std::string>& log_;
    int next_ = 0;
};

// The shipped main page, status bar and flight canvas, with sounds and landings written down.
class RewardFlights : public ShippedPages
{
protected:
    RewardFlights()
    {
        // The recording back end goes in before the audio manager starts, and the fly components
        // are registered before the pages are opened.
        Engine::AudioBackEnd::Install(std::make_unique<RecordingAudio>(log));
        Corvane::AudioManager::Init();
        Engine::SceneObject::Create("RecordManager")->AddComponent<Corvane::RecordManager>();
        RegisterFlyComponents();
        UIManager::Open<MainPage>(MainPage::Template);
        UIManager::Open<MainInfoBarPage>(MainInfoBarPage::Template);
        flights = FlyItemManager::PlaceAndInit();
        listeners.push_back(Corvane::Messenger::AddListener<std::string>(
            "OnFlyDone", [this](const std::string& landed) { log.push_back("OnFlyDone " + landed); }));
        listeners.push_back(
            Corvane::Messenger::AddListener("OnStarFlyDone", [this] { log.push_back("OnStarFlyDone"); }));
        // Gives the pages time to finish opening; whatever they logged meanwhile is then dropped,
        // so each test starts with an empty log.
        Run(0.6);
        log.clear();
    }
    ~RewardFlights() override
    {
        // The time scale is global and one test sets it to zero. The back end goes next, while the
        // log it writes to still exists.
        Engine::Time::SetTimeScale(1.0f);
        Engine::AudioBackEnd::Install(nullptr);
    }
    // The text is copied into the callback, which may therefore run long after the call that made
    // it.
    std::function<void()> Note(std::string what)
    {
        return [this, what] { log.push_back(what); };
    }
    int LiveChildren(const char* prefix) const
    {
        int live = 0;
        // Finding the prefix at position 0 means that the name starts with it. Inactive children
        // are skipped, because landed icons stay in the pool under the same parent.
        for (Engine::SceneObject* child : flights->Owner().Children())
            live += child->ActiveSelf() && child->Name().rfind(prefix, 0) == 0 ? 1 : 0;
        return live;
    }

    std::vector<std::string> log;
    std::vector<Corvane::ListenerToken> listeners;
    FlyItemManager* flights = nullptr;
};

TEST_F(RewardFlights, EightCashIconsLandOnceInCallbackSoundEventOrder)
{
    ASSERT_NE(flights, nullptr);
    flights->FlyFromScreenPoint(FlyItemType::Cash, {360, 400}, 8, Note("callback"));
    EXPECT_EQ(LiveChildren("FlyItem"), 8);
    Run(0.5);
    // Each icon hops out its own way before they all head for the counter.
    std::set<std::pair<int, int>> spots;
    // Positions are cut to whole pixels and a set drops equal ones, so a size of 8 means that no
    // two icons share a spot.
    for (Engine::SceneObject* child : flights->Owner().Children())
        if (child->ActiveSelf() && child->Name().rfind("FlyItem", 0) == 0)
        {
            const glm::vec2 at = Engine::UI::RectOf(*child).WorldPivot();
            spots.insert({static_cast<int>(at.x), static_cast<int>(at.y)});
        }
    EXPECT_EQ(spots.size(), 8u);
    // This brings the total to 2.0 s, just short of the landing; the next run passes it at 2.2 s.
    Run(1.5);
    // The message is evaluated only if the check fails, so front() is not called on an empty log.
    EXPECT_TRUE(log.empty()) << log.front();
    Run(0.2);
    // Eight icons give one entry of each kind: callback, sound and event belong to the flight, not
    // to the single icon.
    EXPECT_EQ(log, (std::vector<std::string>{"callback", "sound Audio/GetMoney", "OnFlyDone Cash"}));
    EXPECT_EQ(LiveChildren("FlyItem"), 0);
    // Nine icons were made at the start; eight flying never grew the pool.
    EXPECT_EQ(Corvane::PoolManager::GetPoolByName("FlyItem")->pooledObjects.size(), 9u);
}

TEST_F(RewardFlights, FlightsRunOnRealTimeWhileTheGameIsPaused)
{
    // Game time now stands still, so a flight that moved on scaled time would never land.
    Engine::Time::SetTimeScale(0.0f);
    flights->FlyFromScreenPoint(FlyItemType::Star, {100, 900}, 1, Note("star"));
    flights->FlyParticleFromWorldPos(FlyItemType::ParticleDiamondPop, {600, 1200, 0}, Note("particle"));
    Run(1.0);
    EXPECT_TRUE(log.empty());
    Run(0.15);
    // A particle trail lands after 1.1 s, its sound and event before its caller.
    EXPECT_EQ(log, (std::vector<std::string>{"sound Audio/GetGem", "OnFlyDone Diamond", "particle"}));
    // The total is now 1.95 s, with the particle landed and the star still on its way; the last
    // run takes it to 2.2 s.
    Run(0.8);
    EXPECT_EQ(log.size(), 3u);
    Run(0.25);
    // An icon lands after 2.1 s, its caller before its sound and event.
    EXPECT_EQ(log, (std::vector<std::string>{"sound Audio/GetGem", "OnFlyDone Diamond", "particle", "star",
                                             "sound Audio/GetStar", "OnStarFlyDone"}));
}

TEST_F(RewardFlights, KeysFlyToTheKeyCounterAndLandWithoutAnEvent)
{
    flights->FlyFromScreenPoint(FlyItemType::KeyRare, {360, 640}, 3, Note("callback"));
    // At 1.5 s the keys are still flying but near their goal, so being within 120 pixels of the
    // key counter shows which target they chose.
    Run(1.5);
    const glm::vec2 counter = flights->keyTarget->WorldPivot();
    for (Engine::SceneObject* child : flights->Owner().Children())
        if (child->ActiveSelf() && child->Name().rfind("FlyItem", 0) == 0)
            EXPECT_LT(glm::length(Engine::UI::RectOf(*child).WorldPivot() - counter), 120.0f);
    Run(0.7);
    EXPECT_EQ(log, (std::vector<std::string>{"callback", "sound Audio/GetKey"}));
}

TEST_F(RewardFlights, AFlightThatCannotStartStillCallsBack)
{
    struct Case
    {
        const char* what;
        std::function<void(FlyItemManager&, std::function<void()>)> start;
    };
    // Each case fails for a different reason, yet a caller that waits for its callback must not be
    // left hanging.
    const Case cases[] = {
        {"no icons", [](FlyItemManager& m, auto done) { m.FlyFromScreenPoint(FlyItemType::Cash, {0, 0}, 0, done); }},
        {"fewer than none", [](FlyItemManager& m, auto done) { m.FlyFromScreenPoint(FlyItemType::Cash, {0, 0}, -3, done); }},
        {"no pool for the particle",
         [](FlyItemManager& m, auto done) { m.FlyParticleFromWorldPos(FlyItemType::ParticleGift, {0, 0, 0}, done); }},
        // The shop's page was never opened, so there is no counter to fly to.
        {"target page never opened",
         [](FlyItemManager& m, auto done) { m.FlyFromScreenPoint(FlyItemType::CashShop, {0, 0}, 5, done); }},
    };
    for (const Case& each : cases)
    {
        log.clear();
        each.start(*flights, Note("callback"));
        // No time runs after the start, so the callback has to come within the call itself, with
        // no sound, event or icon beside it.
        EXPECT_EQ(log, (std::vector<std::string>{"callback"})) << each.what;
        EXPECT_EQ(LiveChildren("FlyItem"), 0) << each.what;
    }
}

TEST_F(RewardFlights, ParticlesToTheStatusBarReachItsCounters)
{
    auto* bar = dynamic_cast<MainInfoBarPage*>(UIManager::GetPage(MainInfoBarPage::Template));
    ASSERT_NE(bar, nullptr);
    const auto& targets = bar->Owner().GetComponent<FlyItemTarget>()->Targets;
    // The second value is the index in the bar's target list: 0 for the cash counter, 1 for the
    // diamond counter.
    for (auto [type, entry] : {std::pair{FlyItemType::ParticleCash, 0}, std::pair{FlyItemType::ParticleDiamond, 1}})
    {
        flights->FlyFullScreenParticleToMainInfoBar(type, {});
        Engine::SceneObject* trail = nullptr;
        // A burst's name can start with the same prefix as the trail's, so names containing Bomb
        // are left out.
        for (Engine::SceneObject* child : flights->Owner().Children())
            if (child->ActiveSelf() && child->Name().rfind(type == FlyItemType::ParticleCash ? "ParticleCash" : "ParticleDiamond", 0) == 0 &&
                child->Name().find("Bomb") == std::string::npos)
                trail = child;
        ASSERT_NE(trail, nullptr);
        // At 1.0 s the trail is still active but already at its counter; it lands at 1.1 s, and
        // the later 0.3 s run clears it away before the next type.
        Run(1.0);
        const glm::vec2 at = Engine::UI::RectOf(*trail).WorldPivot();
        const glm::vec2 counter = targets[static_cast<std::size_t>(entry)]->WorldPivot();
        EXPECT_NEAR(at.x, counter.x, 1.0f);
        EXPECT_NEAR(at.y, counter.y, 1.0f);
        Run(0.3);
    }
}

TEST_F(RewardFlights, BurstsHideThemselvesSoAHundredNeverGrowTheirPool)
{
    for (int i = 0; i < 100; ++i)
    {
        ASSERT_NE(flights->PlayParticleBomb(ParticleBombType::ParticleGiftBomb), nullptr);
        // A burst must be hidden again within 1.05 s. If one lasted longer, the next would need a
        // second object and the pool would grow past 1.
        Run(1.05);
    }
    EXPECT_EQ(Corvane::PoolManager::GetPoolByName("ParticleGiftBomb")->pooledObjects.size(), 1u);
    EXPECT_EQ(LiveChildren("ParticleGiftBomb"), 0);
}

} // namespace
