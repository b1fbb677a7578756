/*
 * Tests the labels shown over a running test cinema: countdown bars, emojis, cash pops and stars.
 * The fixture edits the tables, starts the world and points the label prefabs at small JSON
 * templates. A test then asks the label canvas for a label, runs frames or moves the clock, and
 * reads the label's state back. Services, the time scale, the saved star counts and the first-star
 * flag are shared outside the fixture, so setup, teardown or the test itself has to set them
 * before they are relied on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Random.h"
#include "engine/render/CameraComponent.h"
#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiComponents.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/app/record/RecordTypes.h"
#include "framework/core/Messenger.h"
#include "simulation/CinemaTestWorld.h"
#include "simulation/DistrictController.h"
#include "simulation/FacilityController.h"
#include "simulation/InteractionPoint.h"
#include "simulation/customers/CustomerController.h"
#include "simulation/services/SeasonPassService.h"
#include "simulation/services/TutorialService.h"
#include "world/labels/BuildingCountDownItem.h"
#include "world/labels/CheckoutCashItem.h"
#include "world/labels/CountDownBars.h"
#include "world/labels/EmojiItems.h"
#include "world/labels/StarFlight.h"
#include "world/labels/StarItem.h"
#include "world/labels/WorldLabelsService.h"
#include "world/labels/WorldUI.h"

namespace
{

using CinemaTest::CinemaTestWorld;
using CinemaTest::StandInCustomer;
using nlohmann::json;
using namespace Lumora;

// Serves both as the facility whose queue is tested and as the key under which the star tests save
// their counts.
constexpr std::int32_t QueueId = 40002;
constexpr std::int32_t HallBodyId = 40001;
// Length in seconds of one frame at 60 per second, used as a timing tolerance. Elsewhere the frame
// counts follow the same rate, so 60 frames stand for one second.
constexpr double Frame = 1.0 / 60.0;

// Builds a countdown bar template. Each ref names a child object further down, so the names Green,
// Blue and Button must match in both places. The kind is used as object name and component type
// alike, which lets one layout serve the queue bar and the interaction bar.
json Bar(const char* kind)
{
    return {{"name", kind},
            {"components", json::array({{{"type", kind},
                                         {"speedUpBtn", {{"ref", "Button"}}},
                                         {"fillImageGreen", {{"ref", "Green"}}},
                                         {"fillImageBlue", {{"ref", "Blue"}}}}})},
            {"children", json::array({{{"name", "Green"}, {"components", json::array({{{"type", "Image"}}})}},
                                      {{"name", "Blue"}, {"components", json::array({{{"type", "Image"}}})}},
                                      {{"name", "Button"},
                                       {"components", json::array({{{"type", "Image"}}, {{"type", "Button"}}})}}})}};
}

// Builds a template with a single component and no children. The fields are taken by value, so
// adding the type here leaves the caller's object unchanged, and a type already among them would
// be replaced.
json Plain(const char* kind, json fields = json::object())
{
    fields["type"] = kind;
    return {{"name", kind}, {"components", json::array({fields})}};
}

class CountingSeason final : public SeasonPassService
{
public:
    // Goes up by one per AddExp call, so a test reads from it how many stars have paid out.
    int experience = 0;
    bool CanSpawnStars() override { return true; }
    void AddExp() override { ++experience; }
};

class Tutorial final : public TutorialService
{
public:
    // Read on each IsNovice call, so a test can switch the tutorial on or off halfway through.
    bool novice = false;
    bool IsNovice() override { return novice; }
};

// Keeps the star's landing until the test lets it land.
class HeldFlight final : public StarFlight
{
public:
    // Landing callbacks in the order the flights began. They are only stored here; a test runs one
    // by calling it.
    std::vector<std::function<void()>> landings;
    void FlyFromScreenPoint(glm::vec2, std::function<void()> landed) override { landings.push_back(std::move(landed)); }
};

// The small test cinema with label templates of its own: the queue counter 40002 serves in 8
// seconds, the hall's main body 40001 builds.
class WorldLabelsTest : public ::testing::Test
{
protected:
    // The order matters: table rows and extra files are put in place before LoadTables, component
    // types are registered before a template that names them is instantiated, and the label canvas
    // is fetched only after the world has started and run a frame.
    void SetUp() override
    {
        // Index 1 is the second entry of the level list. Eight seconds make the speed-up step a
        // round number: a quarter of 8 is 2.
        for (json& row : world.facilities)
            if (row["id"] == QueueId)
                row["level_info"][1]["queue_time"] = 8.0;
        // Called from SetUp rather than from a constructor, so a derived fixture's override is
        // reached, and early enough for its edits to be loaded.
        AdjustTables();
        world.extraFiles = {{"Labels/Queue", Bar("QueueCountDownItem")},
                            {"Labels/Interaction", Bar("InteractionCountDownItem")},
                            {"Labels/Building",
                             {{"name", "Building"},
                              {"components", json::array({{{"type", "BuildingCountDownItem"},
                                                           {"countDownText", {{"ref", "Text"}}},
                                                           {"fillImage", {{"ref", "Fill"}}}}})},
                              {"children", json::array({{{"name", "Text"}, {"components", json::array({{{"type", "Text"}}})}},
                                                        {{"name", "Fill"}, {"components", json::array({{{"type", "Image"}}})}}})}}},
                            {"Labels/Emoji", Plain("EmojiItem")},
                            {"Labels/RoomEmoji", Plain("EmojiScreeningRoomItem", {{"emojiSprites", json::array()}})},
                            {"Labels/Cash", Plain("CheckoutCashItem")},
                            {"Labels/Star", Plain("StarItem", {{"radius", 2.0}})}};
        world.LoadTables();
        world.OpenHall();
        Engine::UI::RegisterComponents();
        RegisterWorldLabelComponents();
        world.Start();
        world.RunFrames(1);
        labels = WorldUI::Instance();
        labels->queueCountDownItemPrefab = "Labels/Queue";
        labels->interactionCountDownItemPrefab = "Labels/Interaction";
        labels->buildingCountDownItemPrefab = "Labels/Building";
        // Four emoji kinds share one template path on purpose: the pool test relies on it to show
        // that pools are kept per kind and not per path.
        labels->emojiLineUpItemPrefab = labels->emojiWaitMovieItemPrefab = labels->emojiHappyItemPrefab
            = labels->emojiChairItemPrefab = "Labels/Emoji";
        labels->emojiScreeningRoomItemPrefab = "Labels/RoomEmoji";
        labels->checkoutCashItemPrefab = "Labels/Cash";
        labels->starPrefab = "Labels/Star";
        // The fixture keeps its own shared pointers to both services, so tests can change or read
        // them after they are installed.
        InstallSeasonPassService(season);
        InstallTutorialService(tutorial);
        // A static flag that outlives a single test. Without this reset, a test that used up the
        // first star would change what a later one in the same process sees.
        StarItem::noviceFirstStar = true;
    }

    // Hook for derived fixtures to change table rows before they are loaded. The base fixture
    // needs no further changes.
    virtual void AdjustTables() {}

    // Takes out what was installed globally, so the next test does not find this one's services.
    // The star flight is cleared here for every test, though only one installs it.
    void TearDown() override
    {
        InstallSeasonPassService(nullptr);
        InstallTutorialService(nullptr);
        StarFlight::Install(nullptr);
    }

    FacilityController& Queue() { return world.Facility(QueueId); }

    // Searches the objects below the label canvas and leaves out inactive ones, so labels waiting
    // hidden in a pool are not counted.
    template <typename T>
    std::vector<T*> Shown() const
    {
        std::vector<T*> found;
        labels->Owner().GetComponentsInChildren<T>(found, false);
        return found;
    }

    // A stand-in customer at the head of the queue, being served.
    void Serve()
    {
        // The point handed out need not be the head of the queue, so it is released and the front
        // point is held instead. A failed assertion here returns from this helper only, not from
        // the calling test.
        InteractionPoint* tail = Queue().Points().GetPoint(&customer);
        ASSERT_NE(tail, nullptr);
        tail->Release(&customer);
        Queue().Points().front()->Hold(&customer);
        Queue().Service().StartDequeue([] {});
    }

    // A customer object that never runs: labels only read its anchors and times.
    CustomerController& Customer()
    {
        auto* object = Engine::SceneObject::Create("Customer");
        // Switched off before the component is added, so the controller joins an object that is
        // already inactive.
        object->SetActive(false);
        return *object->AddComponent<CustomerController>();
    }

    // Declared first and therefore destroyed last, after the customer and the services declared
    // below it.
    CinemaTestWorld world;
    StandInCustomer customer;
    // Not owned here; null until SetUp has fetched the instance.
    WorldUI* labels = nullptr;
    std::shared_ptr<CountingSeason> season = std::make_shared<CountingSeason>();
    std::shared_ptr<Tutorial> tutorial = std::make_shared<Tutorial>();
};

// The step is a quarter of the whole duration, not of the time left. With 8 seconds in all and
// about 1 gone, two clicks lead to about 3 and then 5 seconds; a quarter of the rest would give
// smaller and shrinking steps.
TEST_F(WorldLabelsTest, SpeedUpTakesAQuarterOfTheQueuePerClick)
{
    Serve();
    ASSERT_FLOAT_EQ(Queue().Service().QueueTimeDuration(), 8.0f);
    QueueCountDownItem* bar = labels->ShowQueueCountDown(Queue());
    ASSERT_NE(bar, nullptr);
    world.RunFrames(60);
    const float gone = Queue().Service().QueueTimeElapsed();
    // Two frames of slack, because the exact frame on which counting begins does not matter to
    // this test.
    ASSERT_NEAR(gone, 1.0f, 2 * Frame);
    const float expected[] = {gone + 2.0f, gone + 4.0f};
    for (float after : expected)
    {
        // The elapsed time is read right after this with no frame in between, so the click has to
        // take effect within the call.
        bar->speedUpBtn->onClick.CallLater();
        EXPECT_NEAR(Queue().Service().QueueTimeElapsed(), after, 1e-4f);
    }
    // The fill is compared only after a frame, which gives the bar a chance to redraw. About 5 of
    // 8 seconds gives a fill near 0.63, and the tolerance of 0.01 equals 0.08 seconds, or nearly
    // five frames.
    world.RunFrames(1);
    EXPECT_NEAR(bar->fillImageGreen->fillAmount, Queue().Service().QueueTimeElapsed() / 8.0f, 0.01f);
}

TEST_F(WorldLabelsTest, QuickPassTurnsShownAndPooledBarsBlueAndANewBarStartsGreen)
{
    Serve();
    QueueCountDownItem* shown = labels->ShowQueueCountDown(Queue());
    ASSERT_NE(shown, nullptr);
    // The pool made two: the second waits unshown.
    ASSERT_EQ(labels->queueCountDownPool->Size(), 2u);
    // Sent while exactly two bars exist, one shown and one waiting, so both must react although
    // only one is visible.
    Corvane::Messenger::Broadcast<bool>("OnSwithQuickPass", true);
    QueueCountDownItem* pooled = labels->ShowQueueCountDown(Queue());
    ASSERT_NE(pooled, nullptr);
    // Both earlier bars are in use by now, so the pool has to make a third. That one was created
    // after the broadcast and did not receive it, which is why it is expected to be green.
    QueueCountDownItem* fresh = labels->ShowQueueCountDown(Queue());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(labels->queueCountDownPool->Size(), 3u) << "grows by one when all are in use";
    struct Case
    {
        const char* what;
        QueueCountDownItem* bar;
        bool blue;
    };
    for (const Case& c : {Case{"shown", shown, true}, Case{"pooled", pooled, true}, Case{"made after", fresh, false}})
    {
        // The flag and the two images are checked together: exactly one image may be active, and
        // it must agree with the flag.
        EXPECT_EQ(c.bar->quickPass, c.blue) << c.what;
        EXPECT_EQ(c.bar->fillImageBlue->Owner().ActiveSelf(), c.blue) << c.what;
        EXPECT_EQ(c.bar->fillImageGreen->Owner().ActiveSelf(), !c.blue) << c.what;
    }
    Corvane::Messenger::Broadcast<bool>("OnSwithQuickPass", false);
    EXPECT_FALSE(shown->quickPass);
}

TEST_F(WorldLabelsTest, QueueBarHidesWhenTheServiceEndsTheDistrictBuildsOrTheFacilityGoes)
{
    struct Case
    {
        const char* what;
        std::function<void()> change;
    };
    // Three independent reasons to hide. Each case changes one of them and leaves the others as
    // they were set at the top of the loop.
    const Case cases[] = {
        {"service over", [this] { Queue().Service().CancelDequeue(); }},
        {"facility off", [this] { Queue().Owner().SetActive(false); }},
        {"district building",
         [this] { Queue().DistrictController()->DistrictRecordData()->DistrictState = Corvane::DistrictState::Building; }},
    };
    for (const Case& c : cases)
    {
        // Undoes what an earlier case may have left behind: the second switches the facility off,
        // the third sets the district to building.
        Queue().Owner().SetActive(true);
        Queue().DistrictController()->DistrictRecordData()->DistrictState = Corvane::DistrictState::Operating;
        Serve();
        QueueCountDownItem* bar = labels->ShowQueueCountDown(Queue());
        // The bar must survive two frames before the change; otherwise its being hidden afterwards
        // would not show that the change was the cause.
        world.RunFrames(2);
        ASSERT_TRUE(bar->IsShown()) << c.what;
        c.change();
        world.RunFrames(1);
        EXPECT_FALSE(bar->IsShown()) << c.what;
        // Ends the service for the cases that did not do so themselves. Together with the fresh
        // customer and the released points, this lets the next Serve start from an empty queue.
        Queue().Service().CancelDequeue();
        customer = StandInCustomer();
        for (InteractionPoint* point : Queue().Points())
            point->Release(&customer);
    }
}

TEST_F(WorldLabelsTest, ABarWhoseTargetIsGoneIsLeftAlone)
{
    CustomerController& target = Customer();
    // Filled in by hand because the inactive customer does not advance its own times. One of four
    // seconds would make a fill of 0.25.
    target.InteractiveTimeDuration = 4.0f;
    target.InteractiveTimeElapsed = 1.0f;
    labels->ShowInteractiveCountDown(target);
    ASSERT_EQ(Shown<InteractionCountDownItem>().size(), 1u);
    InteractionCountDownItem* bar = Shown<InteractionCountDownItem>().front();
    Engine::Destroy(&target.Owner());
    // Gives the bar one update with its target already destroyed. It must neither hide nor take
    // over a value, so the fill checked below is 0 and not 0.25.
    world.RunFrames(1);
    EXPECT_TRUE(bar->IsShown());
    bar->speedUpBtn->onClick.CallLater(); // nothing to speed up, nothing to crash on
    EXPECT_FLOAT_EQ(bar->fillImageGreen->fillAmount, 0.0f);
}

TEST_F(WorldLabelsTest, CountdownReadsTheTimeLeftAndHidesAtTheFirstCheckAfterTheEnd)
{
    FacilityController& body = world.Facility(HallBodyId);
    Corvane::DistrictRecordData* record = body.DistrictController()->DistrictRecordData();
    struct Case
    {
        double seconds;
        const char* text;
    };
    // At most two units are shown and a zero part is dropped. 3725 seconds are 1 hour, 2 minutes
    // and 5 seconds, and the seconds are left out beside hours; 125 gives both parts, while 120
    // gives minutes alone.
    for (const Case& c : {Case{3725, "1h 2m"}, Case{125, "2m 5s"}, Case{120, "2m"}, Case{45, "45s"}})
    {
        record->BuildCompleteTime = Engine::WallClock::Now().AddSeconds(c.seconds);
        // The text is read without running a frame, so showing the label must already fill it in.
        labels->ShowBuildingCountDown(body);
        const auto shown = Shown<BuildingCountDownItem>();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown.front()->countDownText->text, c.text) << c.seconds;
        // Hidden before the next round, so that the search finds exactly one countdown each time.
        shown.front()->Hide();
    }
    record->BuildCompleteTime = Engine::WallClock::Now().AddSeconds(1);
    labels->ShowBuildingCountDown(body);
    BuildingCountDownItem* countDown = Shown<BuildingCountDownItem>().front();
    // Moves the clock half a second past the end, while the label's own check interval has barely
    // begun.
    world.AdvanceClock(1.5);
    world.RunFrames(1);
    EXPECT_TRUE(countDown->IsShown()) << "no check yet";
    // Twenty frames in all make about 0.33 seconds, just past the 0.3 second interval, so one
    // check has happened by then.
    world.RunFrames(19);
    EXPECT_FALSE(countDown->IsShown()) << "hidden at the 0.3 s check after the end";
}

// The hall's main body builds in no time at all (a table slip).
class BuildWithoutLengthTest : public WorldLabelsTest
{
protected:
    // Clears the time on each level entry, so the result does not depend on which level the body
    // is at.
    void AdjustTables() override
    {
        for (json& row : world.facilities)
            if (row["id"] == HallBodyId)
                for (json& level : row["level_info"])
                    level["up_cost_time"] = 0;
    }
};

TEST_F(BuildWithoutLengthTest, ItsCountdownShowsAFullBar)
{
    FacilityController& body = world.Facility(HallBodyId);
    // Confirms that the table edit arrived. With a length of zero there is nothing to divide by,
    // so the fill cannot come from an ordinary ratio.
    ASSERT_LE(body.Levels().UpCostTime(), 0);
    // Thirty seconds ahead keeps the countdown from hiding itself during the 20 frames below,
    // which are enough for one 0.3 second check.
    body.DistrictController()->DistrictRecordData()->BuildCompleteTime = Engine::WallClock::Now().AddSeconds(30);
    labels->ShowBuildingCountDown(body);
    const auto shown = Shown<BuildingCountDownItem>();
    ASSERT_EQ(shown.size(), 1u);
    world.RunFrames(20);
    EXPECT_FLOAT_EQ(shown.front()->fillImage->fillAmount, 1.0f);
}

TEST_F(WorldLabelsTest, EmojisFollowForSixSecondsAndCashPopsStayForTwoOfGameTime)
{
    CustomerController& walker = Customer();
    labels->ShowEmojiHappy(walker);
    labels->ShowCheckoutCash(walker, 120);
    const auto emojis = Shown<EmojiItem>();
    const auto pops = Shown<CheckoutCashItem>();
    ASSERT_EQ(emojis.size(), 1u);
    ASSERT_EQ(pops.size(), 1u);

    // Moved after both labels appeared, which separates the emoji that follows from the cash pop
    // that keeps its first position.
    walker.Owner().SetPosition({3.0f, 0.0f, 4.0f});
    // 600 frames would be ten seconds at normal speed, longer than either label stays. At scale 0
    // the lifetimes stand still, yet the emoji's position must keep updating.
    Engine::Time::SetTimeScale(0.0f);
    world.RunFrames(600);
    EXPECT_TRUE(emojis.front()->IsShown()) << "no game time passes at time scale 0";
    EXPECT_TRUE(pops.front()->IsShown());
    EXPECT_EQ(emojis.front()->worldPosition, glm::vec3(3.0f, 0.0f, 4.0f)) << "follows its customer";
    EXPECT_EQ(pops.front()->worldPosition, glm::vec3(0.0f)) << "stays where it appeared";
    Engine::Time::SetTimeScale(1.0f);
    // 122 frames are just over two seconds, enough for the cash pop. The 240 that follow bring the
    // total to 362, just over the emoji's six seconds.
    world.RunFrames(2 * 60 + 2);
    EXPECT_FALSE(pops.front()->IsShown());
    EXPECT_TRUE(emojis.front()->IsShown());
    world.RunFrames(4 * 60);
    EXPECT_FALSE(emojis.front()->IsShown());
}

// The canvas keeps its shown labels on a list instead of searching itself each frame: the list
// follows every show, every hide and every reuse, and each listed label is placed through the camera.
TEST_F(WorldLabelsTest, TheShownListFollowsShowsHidesAndReusesAndEveryListedLabelIsPlaced)
{
    // Placing a label needs a camera to project through, so the test brings its own and marks it
    // as the main one.
    auto* eye = Engine::SceneObject::Create("Eye");
    eye->SetPosition({0.0f, 10.0f, -10.0f});
    eye->AddComponent<Engine::CameraComponent>()->isMain = true;
    CustomerController& walker = Customer();
    walker.Owner().SetPosition({2.0f, 0.0f, 1.0f});
    labels->ShowEmojiHappy(walker);
    labels->ShowCheckoutCash(walker, 10);
    labels->ShowCheckoutCash(walker, 20);
    struct Moment
    {
        int frames;
        std::size_t shown;
    };
    // Cash pops stay two seconds, emojis six; then one emoji is shown again from its pool.
    for (const Moment moment : {Moment{1, 3}, Moment{2 * 60 + 2, 1}, Moment{4 * 60, 0}})
    {
        world.RunFrames(moment.frames);
        EXPECT_EQ(labels->ShownLabelCount(), moment.shown) << "after " << moment.frames << " more frames";
        // A search of the object tree serves as an independent count, so a label missing from the
        // list or left on it too long shows up as a difference.
        EXPECT_EQ(Shown<WorldLabel>().size(), moment.shown);
    }
    labels->ShowEmojiHappy(walker);
    world.RunFrames(1);
    const auto shown = Shown<EmojiItem>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(labels->ShownLabelCount(), 1u);
    const auto* canvas = labels->Owner().GetComponent<Engine::UI::Canvas>();
    // Falls back to 1 when there is no canvas or its scale is not positive, so the division below
    // stays valid.
    const float scale = canvas != nullptr && canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
    // The label's offset is in canvas units, so the projected screen point is divided by the
    // canvas scale before the two are compared.
    const glm::vec2 expected = *WorldLabel::ScreenPointOf(shown.front()->worldPosition) / scale;
    const glm::vec2 placed = Engine::UI::RectOf(shown.front()->Owner()).anchorOffset;
    EXPECT_NEAR(placed.x, expected.x, 1e-3f);
    EXPECT_NEAR(placed.y, expected.y, 1e-3f);
}

TEST_F(WorldLabelsTest, PoolsGrowOneAtATimeAndEachKindKeepsItsOwn)
{
    CustomerController& walker = Customer();
    // A pool starts with two labels, so the third call is the one that makes it grow, and by one
    // only.
    for (int i = 0; i < 3; ++i)
        labels->ShowEmojiLineUp(walker);
    labels->ShowEmojiChair(walker);
    ASSERT_NE(labels->emojiLineUpPool, nullptr);
    EXPECT_EQ(labels->emojiLineUpPool->Size(), 3u);
    EXPECT_EQ(labels->emojiChairPool->Size(), 2u) << "a pool of the same name is still its own pool";
    // Seven seconds outlast the six an emoji stays, so the labels are hidden and free again before
    // the second round.
    world.RunFrames(7 * 60);
    for (int i = 0; i < 3; ++i)
        labels->ShowEmojiLineUp(walker);
    EXPECT_EQ(labels->emojiLineUpPool->Size(), 3u) << "hidden labels are reused";
}

TEST_F(WorldLabelsTest, AScreeningRoomEmojiWithoutPicturesKeepsItsIcon)
{
    CustomerController& watcher = Customer();
    // The template's picture list is empty, so there is nothing to choose from; the label must
    // still come up.
    labels->ShowEmojiScreeningRoom(watcher);
    const auto shown = Shown<EmojiScreeningRoomItem>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown.front()->IsShown());
}

TEST_F(WorldLabelsTest, StarsGatherWithinHalfTheirRadiusAtFourSavedStarsOrFewer)
{
    struct Case
    {
        std::int32_t saved;
        std::vector<float> draws; // x, y, z of each try inside the cube
        glm::vec3 offset;
    };
    // The template's radius is 2. Above four saved stars a draw is scaled by 2, so 1 becomes 2; at
    // four or fewer it is scaled by 1, so 1 stays 1 and -0.5 stays -0.5. The point (1, 1, 1) has
    // length of about 1.73, over 1, so the next three draws are used and -1 becomes -2.
    const Case cases[] = {
        {5, {1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}},
        {4, {1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
        {0, {0.0f, 0.0f, -0.5f}, {0.0f, 0.0f, -0.5f}},
        // A corner of the cube lies outside the sphere and is drawn again.
        {9, {1.0f, 1.0f, 1.0f, 0.0f, -1.0f, 0.0f}, {0.0f, -2.0f, 0.0f}},
    };
    const glm::vec3 spawn(10.0f, 3.0f, -2.0f);
    for (const Case& c : cases)
    {
        auto random = std::make_shared<Engine::ScriptedRandom>();
        for (float draw : c.draws)
            random->QueueFloat(draw);
        // Lives until the end of the loop body, so each case draws from its own script and leaves
        // no numbers to the next.
        Engine::ScopedRandomOverride scripted(random);
        // Set before the star is shown, because the spread depends on the saved count at that
        // moment.
        Corvane::RecordManager::Data().SetStarSpawnCount(QueueId, c.saved);
        StarItem* star = labels->ShowStar(QueueId, spawn);
        ASSERT_NE(star, nullptr);
        const glm::vec3 offset = star->worldPosition - spawn;
        EXPECT_NEAR(offset.x, c.offset.x, 1e-5f) << c.saved;
        EXPECT_NEAR(offset.y, c.offset.y, 1e-5f) << c.saved;
        EXPECT_NEAR(offset.z, c.offset.z, 1e-5f) << c.saved;
    }
}

TEST_F(WorldLabelsTest, TheTutorialsFirstStarCollectsItselfOnceAndASecondClickGivesNothing)
{
    tutorial->novice = true;
    Corvane::RecordManager::Data().SetStarSpawnCount(QueueId, 2);
    // Collected within the call itself: it comes back hidden, the saved count has dropped from 2
    // to 1, and one experience is paid. No flight is installed here, so the payout does not wait
    // for a landing.
    StarItem* first = labels->ShowStar(QueueId, {});
    EXPECT_FALSE(first->IsShown());
    EXPECT_EQ(Corvane::RecordManager::Data().GetStarSpawnCount(QueueId), 1);
    EXPECT_EQ(season->experience, 1);

    StarItem* second = labels->ShowStar(QueueId, {});
    EXPECT_TRUE(second->IsShown()) << "later stars wait for a tap";
    // Three clicks, one payout. The second star pays on its first click only, and the first star
    // was already collected, so experience ends at 2 and the saved count at 0.
    second->OnStarClick();
    second->OnStarClick();
    first->OnStarClick();
    EXPECT_EQ(season->experience, 2);
    EXPECT_EQ(Corvane::RecordManager::Data().GetStarSpawnCount(QueueId), 0);

    // A star shown without a saved count (an old save, a hand-edited one) never goes below 0.
    tutorial->novice = false;
    labels->ShowStar(QueueId, {})->OnStarClick();
    EXPECT_EQ(Corvane::RecordManager::Data().GetStarSpawnCount(QueueId), 0);
}

TEST_F(WorldLabelsTest, AStarClickHoldsAllInputUntilItsIconLands)
{
    auto flight = std::make_shared<HeldFlight>();
    StarFlight::Install(flight);
    Corvane::RecordManager::Data().SetStarSpawnCount(QueueId, 1);
    // Taken as a baseline, so the test checks that the click's own block is released without
    // assuming that no others exist.
    const int blocksBefore = Corvane::UIManager::InputBlockCount();
    labels->ShowStar(QueueId, {})->OnStarClick();
    ASSERT_EQ(flight->landings.size(), 1u);
    EXPECT_TRUE(Corvane::UIManager::IsInputBlocked());
    EXPECT_EQ(season->experience, 0);
    // Running the stored callback stands for the icon's arrival. Both the release of the input and
    // the experience hang on it; neither may happen at the click.
    flight->landings.front()();
    EXPECT_EQ(Corvane::UIManager::InputBlockCount(), blocksBefore);
    EXPECT_EQ(season->experience, 1);
}

TEST_F(WorldLabelsTest, ReclaimingStarsHidesThemAndKeepsTheSavedCounts)
{
    // Reclaiming must not create the pool as a side effect, hence the check that it is still null.
    labels->ReclaimAllStar(); // before any star: nothing to take back
    EXPECT_EQ(labels->starPool, nullptr);
    Corvane::RecordManager::Data().SetStarSpawnCount(QueueId, 3);
    std::vector<StarItem*> stars;
    for (int i = 0; i < 3; ++i)
        stars.push_back(labels->ShowStar(QueueId, {}));
    labels->ReclaimAllStar();
    for (StarItem* star : stars)
        EXPECT_FALSE(star->IsShown());
    // Reclaiming is not collecting: the stars vanish from view, but the saved count stays at 3.
    EXPECT_EQ(Corvane::RecordManager::Data().GetStarSpawnCount(QueueId), 3);
}

} // namespace
