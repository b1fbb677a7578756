/*
 * Plays customers frame by frame through a small cinema and checks their places, their states and
 * what was sold. Templates, level values and config have to be set before StartAll, which builds
 * the scene from them; customers are spawned after it, then frames are run and the outcome is
 * read. Each case gets a world of its own, but the hooks and the record are shared state that lies
 * outside it. The waiting times follow from the table data: a service of 10 seconds at the counter
 * and an interaction of 5 seconds at the spots, unless a case changes them.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/core/TimeManager.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/CustomerTestWorld.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/InteractionPoint.h"
#include "simulation/customers/CustomerController.h"
#include "simulation/customers/CustomerHooks.h"
#include "simulation/customers/CustomerShadowsManager.h"
#include "simulation/customers/CustomersManager.h"

using CinemaTest::CustomerTestWorld;
using CinemaTest::StandInCustomer;
using Lumora::CustomerController;
using Lumora::CustomerRouteType;
using Lumora::CustomerState;
using nlohmann::json;

namespace
{

// The hall's queue counter (three places, head first), its fixed spots (two) and the hall itself.
constexpr std::int32_t Queue = 40002;
constexpr std::int32_t Spots = 40003;
// The type of facility 40002, not its id: the ReservoirType setting lists facility types.
constexpr std::int32_t QueueType = 4002;

// Either state counts as gone, so a test need not know which of the two a leave has reached when
// it looks.
bool HasLeft(const CustomerController& customer)
{
    return customer.customerState == CustomerState::Sleep || customer.customerState == CustomerState::MoveAlongRoute;
}

// Asks the places rather than the customer, so a place the customer no longer targets but never
// gave up is found as well.
bool HoldsAnything(const CustomerController& customer, Lumora::FacilityController& facility)
{
    for (const Lumora::InteractionPoint* point : facility.Points())
        if (point->IsHeldBy(&customer))
            return true;
    return false;
}

// Someone stands on every place of the facility.
void FillAll(Lumora::FacilityController& facility, std::vector<std::unique_ptr<StandInCustomer>>& others)
{
    for (Lumora::InteractionPoint* point : facility.Points())
    {
        others.push_back(std::make_unique<StandInCustomer>());
        point->Hold(others.back().get());
    }
}

struct WalkUpCase
{
    const char* name;
    int heldAhead;    // the queue place already taken by someone else, or −1
    int expectTarget; // the place the newcomer makes for
};

TEST(CustomerQueue, ANewcomerWalksUpPastEveryFreePlaceToTheFirstTakenOne)
{
    const WalkUpCase cases[] = {
        {"a free line: straight to the head", -1, 0},
        {"someone at the head: to the place behind", 0, 1},
        {"someone just ahead: waits at the tail", 1, 2},
    };
    // A new world for each case, because a held place or a waiting customer would change the next
    // one.
    for (const WalkUpCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CustomerTestWorld world;
        world.StartAll();
        Lumora::FacilityController& queue = world.Facility(Queue);
        StandInCustomer other;
        if (c.heldAhead >= 0)
            queue.Points()[static_cast<std::size_t>(c.heldAhead)]->Hold(&other);
        CustomerController* customer = world.SpawnFor(Queue);
        ASSERT_NE(customer, nullptr);
        // With three places the tail is index 2. The check comes before any frame is run, as the
        // first one already moves the customer's target on.
        ASSERT_EQ(customer->TargetPoint(), queue.Points()[2]) << "newcomers join at the tail";
        // One frame is enough, because the customer picks the furthest place it can reach in one
        // go instead of moving up place by place. With someone at 0 it makes for 1; with someone
        // at 1 it has nowhere to go and stays at 2.
        world.RunFrames(1);
        EXPECT_EQ(customer->TargetPoint(), queue.Points()[static_cast<std::size_t>(c.expectTarget)]);
        // Target 2 is where it already stands, so it idles; any other target means it has set off
        // walking.
        EXPECT_EQ(customer->customerState, c.expectTarget == 2 ? CustomerState::Idle : CustomerState::Walk);
        // Giving up the tail at once, and not on arrival at the new place, leaves it open for the
        // next newcomer.
        if (c.expectTarget != 2)
            EXPECT_FALSE(queue.Points()[2]->IsHeldBy(customer)) << "the tail is given up";
    }
}

struct LeaveCase
{
    const char* name;
    bool timeOutLeave;
    bool reservoir;     // the spots are the cinema's waiting places, with room for one
    int customers;      // idle customers placed on the spots
    double seconds;     // idle time played
    int expectLeft;
};

TEST(CustomerLeaving, LeavingIsAllowedOnlyIdleAtATimedOutFacilityPastItsTimeOrOverItsRoom)
{
    // The spots' interaction time is 5 seconds; a customer looks for a next facility on its
    // first idle frame and then every 3 seconds, so it may leave at its 6th idle second.
    const LeaveCase cases[] = {
        {"idle longer than the interaction time", true, false, 1, 6.3, 1},
        {"idle, but not yet as long", true, false, 1, 5.5, 0},
        {"a facility that never sends customers away", false, false, 1, 20.0, 0},
        {"waiting places over their room: one leaves at once", true, true, 2, 0.1, 1},
        {"waiting places within their room", true, true, 1, 0.1, 0},
    };
    for (const LeaveCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CustomerTestWorld world;
        // A facility sends customers away only with IsTimeOutLeave set; the third case turns it
        // off and plays 20 seconds, four times the interaction time, without a leave.
        world.SetTemplate(Spots, {{"PointType", 0}, {"IsTimeOutLeave", c.timeOutLeave}}, 2);
        if (c.reservoir)
        {
            // 4003 is the type of the spots, which makes them the waiting places. Their rows have
            // capacity -1, meaning no limit, so a real limit has to be set too: with room for 1,
            // two customers are one too many and a single customer is not.
            world.gameConfig["ReservoirType"] = {4003};
            world.SetLevelValue(Spots, 0, "capacity", 0);
            world.SetLevelValue(Spots, 1, "capacity", 1);
        }
        world.StartAll();
        Lumora::FacilityController& spots = world.Facility(Spots);
        std::vector<CustomerController*> placed;
        for (int i = 0; i < c.customers; ++i)
            placed.push_back(world.SpawnFor(Spots, spots.Points()[static_cast<std::size_t>(i)]));
        // All must be idle from the start, since the seconds below are counted as idle time.
        for (CustomerController* customer : placed)
            ASSERT_EQ(customer->customerState, CustomerState::Idle);
        // Looks fall at about 0, 3 and 6 idle seconds. 6.3 seconds takes in the first look past
        // the limit of 5, whereas 5.5 is past the limit too but ends before that look. The
        // overfull case needs only the look on the first idle frame, so 0.1 is enough.
        world.RunSeconds(c.seconds);
        int left = 0;
        for (CustomerController* customer : placed)
            left += HasLeft(*customer) ? 1 : 0;
        EXPECT_EQ(left, c.expectLeft);
    }
}

TEST(CustomerInteraction, AQuickPassStartedMidwayCutsTheDurationOnceAndKeepsTheTimeSpent)
{
    struct Case
    {
        const char* name;
        bool canQuickPass;
        float expectDuration;
    };
    const Case cases[] = {{"a facility that takes the quick pass", true, 1.0f},
                          {"a facility that does not", false, 10.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CustomerTestWorld world;
        world.SetTemplate(Spots, {{"PointType", 0}, {"CanQuickPass", c.canQuickPass}}, 2);
        world.SetLevelValue(Spots, 1, "interaction_time", 10);
        world.StartAll();
        // The last argument starts the customer at its place and already interacting, so no
        // walking time enters the sums below.
        CustomerController* customer = world.SpawnFor(Spots, world.Facility(Spots).Points()[0], true);
        ASSERT_EQ(customer->customerState, CustomerState::Interactive);
        ASSERT_FLOAT_EQ(customer->InteractiveTimeDuration, 10.0f);
        world.RunFrames(30);
        // The pass is switched on in the record after the interaction has begun, so the customer
        // has to notice it while running and not just when it starts.
        Corvane::RecordManager::Data().QuickPassDuration = 100.0f;
        world.RunFrames(1);
        EXPECT_FLOAT_EQ(customer->InteractiveTimeDuration, c.expectDuration);
        // 30 frames before the pass and 1 after make 31/60, about 0.52 seconds. The cut changes
        // the duration and must not set the elapsed time back to 0.
        EXPECT_NEAR(customer->InteractiveTimeElapsed, 31.0f / 60.0f, 1e-4f);
        world.RunFrames(1);
        EXPECT_FLOAT_EQ(customer->InteractiveTimeDuration, c.expectDuration) << "shortened only once";
        // Another 30 frames bring the total to 62/60, about 1.03 seconds: just past the shortened
        // duration of 1, but far from 10.
        world.RunSeconds(0.5);
        EXPECT_EQ(customer->customerState, c.canQuickPass ? CustomerState::Idle : CustomerState::Interactive);
        // The record is not part of the world, so the pass is taken back here.
        Corvane::RecordManager::Data().QuickPassDuration = 0.0f;
    }
}

// Every way of finding nothing further ends with the customer leaving by its facility's route and
// holding no place, never standing on for ever.
TEST(CustomerDeadEnds, EachDeadEndEndsInALeave)
{
    // The two functions run at different moments. Prepare changes templates and config and so
    // comes before StartAll; block occupies places, which exist only after it.
    struct Case
    {
        const char* name;
        std::int32_t facility;
        void (*prepare)(CustomerTestWorld&);
        void (*block)(CustomerTestWorld&, std::vector<std::unique_ptr<StandInCustomer>>&);
        bool startUp;
        double seconds;
    };
    const Case cases[] = {
        {"no free place when it arrives", Spots, [](CustomerTestWorld&) {},
         [](CustomerTestWorld& w, std::vector<std::unique_ptr<StandInCustomer>>& o) { FillAll(w.Facility(Spots), o); },
         false, 0.0},
        {"served at the head of a queue with nowhere further to go", Queue, [](CustomerTestWorld&) {},
         [](CustomerTestWorld&, std::vector<std::unique_ptr<StandInCustomer>>&) {}, false, 14.0},
        {"a restrained facility with nothing next and the waiting places full", Spots,
         [](CustomerTestWorld& w) {
             // The spots' interaction lasts 5 seconds, so at 5.5 the customer has finished and
             // looked for somewhere to go. Making the queue's type the waiting places and then
             // filling the queue closes that way out as well.
             w.SetTemplate(Spots, {{"PointType", 0}, {"IsFixedRestrain", true}, {"CustomerRouteType", 1}}, 2);
             w.gameConfig["ReservoirType"] = {QueueType};
         },
         [](CustomerTestWorld& w, std::vector<std::unique_ptr<StandInCustomer>>& o) { FillAll(w.Facility(Queue), o); },
         true, 5.5},
        {"a restrained facility with nothing next and no waiting places built", Spots,
         [](CustomerTestWorld& w) {
             w.SetTemplate(Spots, {{"PointType", 0}, {"IsFixedRestrain", true}, {"CustomerRouteType", 1}}, 2);
             // No facility row has type 9999, so the search for waiting places finds none at all,
             // unlike the case above, where they exist but are full.
             w.gameConfig["ReservoirType"] = {9999};
         },
         [](CustomerTestWorld&, std::vector<std::unique_ptr<StandInCustomer>>&) {}, true, 5.5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CustomerTestWorld world;
        world.SetTemplate(Queue, {{"PointType", 1}, {"CustomerRouteType", 1}}, 3);
        world.SetTemplate(Spots, {{"PointType", 0}, {"CustomerRouteType", 1}}, 2);
        // Runs after the two common templates are set, so a case that sets the spots' template
        // again replaces the common one.
        c.prepare(world);
        world.StartAll();
        // The route is there before the customer is spawned, because in the case with 0 seconds
        // the leave already happens during the spawn.
        world.AddRoute(CustomerRouteType::Entrance, {{0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, -20.0f}});
        std::vector<std::unique_ptr<StandInCustomer>> others;
        c.block(world, others);
        CustomerController* customer
            = world.SpawnFor(c.facility, c.startUp ? world.Facility(c.facility).Points()[0] : nullptr, c.startUp);
        ASSERT_NE(customer, nullptr);
        // The 14 seconds for the queue cover the walk to the head, under 3 seconds, and the
        // service of 10.
        world.RunSeconds(c.seconds);
        EXPECT_EQ(customer->customerState, CustomerState::MoveAlongRoute);
        // Both facilities are checked, since a customer might have taken a place at the waiting
        // facility while still holding one where it came from.
        EXPECT_FALSE(HoldsAnything(*customer, world.Facility(Queue)));
        EXPECT_FALSE(HoldsAnything(*customer, world.Facility(Spots)));
        EXPECT_EQ(customer->TargetPoint(), nullptr);
    }
}

TEST(CustomerDeadEnds, ACustomerServedAtTheHeadPaysAndFreesTheHead)
{
    CustomerTestWorld world;
    world.SetTemplate(Queue, {{"PointType", 1}, {"CustomerRouteType", 1}}, 3);
    world.StartAll();
    world.AddRoute(CustomerRouteType::Entrance, {{0.0f, 0.0f, -10.0f}});
    CustomerController* customer = world.SpawnFor(Queue);
    world.RunSeconds(3.0); // walks from where it appeared to the head, five metres away
    ASSERT_EQ(customer->customerState, CustomerState::DeQueue);
    ASSERT_EQ(customer->TargetPoint(), world.Facility(Queue).Points()[0]);
    // The service had begun by the 3 second mark and lasts 10 seconds, so it is over by 13.5.
    world.RunSeconds(10.5);
    EXPECT_EQ(world.Facility(Queue).Points()[0]->CustomerCount(), 0);
    EXPECT_EQ(Lumora::DistrictsManager::Instance()->ServedCount(), 1);
    // 50 is the counter's spending at level 1, taken once for the one customer served.
    EXPECT_EQ(Lumora::DistrictsManager::Instance()->SalesCash(), 50);
}

// Whatever the customer was doing at its facility ends properly before it is sent elsewhere.
TEST(CustomerDetach, DetachingEndsTheServiceOrInteractionAndGivesUpThePlace)
{
    struct Case
    {
        const char* name;
        std::int32_t facility;
        bool startUp;
        double seconds;
        CustomerState expectBefore;
    };
    // The times fall in the middle of things: 4 seconds is after the walk but well within the 10
    // second service, and 1 second is within the 5 second interaction.
    const Case cases[] = {
        {"being served at the head of a queue", Queue, false, 4.0, CustomerState::DeQueue},
        {"in the middle of a timed interaction", Spots, true, 1.0, CustomerState::Interactive},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CustomerTestWorld world;
        world.StartAll();
        Lumora::FacilityController& facility = world.Facility(c.facility);
        CustomerController* customer
            = world.SpawnFor(c.facility, c.startUp ? facility.Points()[0] : nullptr, c.startUp);
        world.RunSeconds(c.seconds);
        ASSERT_EQ(customer->customerState, c.expectBefore);
        // Detach has to settle everything within the call: the checks below run before another
        // frame is played.
        customer->Detach();
        EXPECT_FALSE(facility.Service().IsServing()) << "the service is cancelled";
        EXPECT_FLOAT_EQ(customer->InteractiveTimeDuration, 0.0f);
        EXPECT_EQ(customer->TargetPoint(), nullptr);
        EXPECT_FALSE(HoldsAnything(*customer, facility));
        // Longer than a whole service of 10 seconds, so one that had been left running would have
        // finished and been counted as a sale by now.
        world.RunSeconds(12.0);
        EXPECT_EQ(Lumora::DistrictsManager::Instance()->ServedCount(), 0) << "no sale for a service cut short";
    }
}

// The game's start is over or not, as the test says.
class StartedHooks final : public Lumora::CustomerHooks
{
public:
    bool started = true;
    bool GameInitted() override { return started; }
};

// Types are added while a passenger is being drawn, not by time passing on its own, so the test
// draws after each wait. The first draw brings in seven; after that a type joins only if 20
// seconds have passed, the game has started, the frame rate is high enough and the entrance's
// rating allows the next number.
TEST(PassengerTypes, TypesJoinOneAtATimeWhileTheGameHasStartedTheFrameRateKeepsUpAndTheRatingAllows)
{
    struct Case
    {
        const char* name;
        bool started;
        double frameStep;
        int entranceRating;
        std::vector<int> typesAfterEachWait; // after each 21 s of real time
    };
    const Case cases[] = {
        {"rating up to 100: at most 10", true, 1.0 / 60.0, 2, {8, 9, 10, 10}},
        {"rating above 100: more than 10", true, 1.0 / 60.0, 101, {8, 9, 10, 11, 12}},
        {"40 frames a second: none beyond 11 (42 needed from 11 on)", true, 1.0 / 40.0, 101, {8, 9, 10, 11, 11}},
        {"before the game has started: the first seven only", false, 1.0 / 60.0, 2, {7, 7}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // With 25 passenger rows the table never sets the limit, as the longest case ends at 12
        // types.
        CustomerTestWorld world(25);
        world.SetLevelValue(10001, 1, "rating", c.entranceRating);
        world.StartAll();
        auto hooks = std::make_shared<StartedHooks>();
        // The answer is set before the first draw, so the opening seven are also drawn under it.
        hooks->started = c.started;
        Lumora::CustomerHooks::Set(hooks);
        Corvane::TimeManager::Instance()->Init();
        Lumora::CustomersManager& customers = world.Customers();
        customers.GetWeightedRandomPassenger();
        EXPECT_EQ(customers.CurPassengerTypeCount(), 7);
        for (int expected : c.typesAfterEachWait)
        {
            // 21 seconds are about 1260 frames at 60 a second and 840 at 40. The cast may drop a
            // last partial frame, which the extra second over 20 makes up for.
            world.RunFrames(static_cast<int>(21.0 / c.frameStep), c.frameStep);
            // Drawn twice on purpose: the first draw may let a type in, the second must not add
            // another within the same wait.
            customers.GetWeightedRandomPassenger();
            customers.GetWeightedRandomPassenger();
            EXPECT_EQ(customers.CurPassengerTypeCount(), expected) << "at most one joins per 20 s";
        }
    }
}

TEST(PassengerTypes, FewerRowsThanTheFirstSevenUseAllOfThemWithAWarning)
{
    CustomerTestWorld world(4);
    world.StartAll();
    // Capturing starts after StartAll, so the warning found must come from the draw and not from
    // loading.
    Engine::ScopedLogCapture log;
    ASSERT_NE(world.Customers().GetWeightedRandomPassenger(), nullptr);
    EXPECT_EQ(world.Customers().CurPassengerTypeCount(), 4);
    EXPECT_TRUE(log.Contains("only 4 passenger types"));
}

} // namespace

// Each customer on its way casts one shadow a frame; one gone back to its pool casts none, and the
// same object handed out again casts one once more.
TEST(CustomerShadowsOfCustomers, OneShadowPerCustomerOutOfThePoolAndNoneOnceBack)
{
    CustomerTestWorld world;
    world.SetTemplate(Spots, {{"PointType", 0}}, 2);
    world.StartAll();
    CustomerController* first = world.SpawnFor(Spots);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(world.SpawnFor(Spots), nullptr);
    // Runs a frame before reading, because the count describes the last frame played; a spawn or a
    // Reclaim shows only in the next one.
    const auto shadowsOfAFrame = [&world] {
        world.RunFrames(1);
        return Lumora::CustomerShadowsManager::Instance()->ShadowCount();
    };
    EXPECT_EQ(shadowsOfAFrame(), 2u);
    first->Reclaim();
    EXPECT_EQ(shadowsOfAFrame(), 1u);
    CustomerController* again = world.SpawnFor(Spots);
    // Must be the very same object, otherwise the count below would say nothing about a customer
    // that casts its shadow again after time in the pool.
    ASSERT_EQ(again, first) << "the pooled object is handed out again";
    EXPECT_EQ(shadowsOfAFrame(), 2u);
}

// Hooks that say whether a show visit may act this frame; none ever does.
class VisitsGate final : public Lumora::CustomerHooks
{
public:
    // The gate serves only to switch resting on or off. Answering true keeps customers stepped
    // every frame, answering false lets them rest, and since no visit ever acts, the answer itself
    // should change nothing else.
    explicit VisitsGate(bool mayAct) : mayAct(mayAct) {}
    bool ShowVisitsMayAct() override { return mayAct; }

private:
    bool mayAct;
};

// Customers rest (their steps skipped) while they queue, are served, stand idle, walk a straight
// stretch or interact, as long as no show visit can act; what they do must be what they would
// have done stepped every frame: the same places, states, positions and timers frame by frame,
// also when one is sent away in the middle or a quick pass shortens an interaction.
TEST(CustomerRests, RestingCustomersDoFrameForFrameWhatAwakeOnesDo)
{
    struct Frame
    {
        std::vector<CustomerState> states;
        std::vector<std::int32_t> points;
        std::vector<glm::vec3> positions;
        std::vector<float> timers;
        std::int32_t served = 0;
        // Compares floats exactly, with no tolerance: a resting customer has to arrive at the same
        // bits, not merely close to them.
        bool operator==(const Frame&) const = default;
    };
    using Customers = std::vector<CustomerController*>;
    struct Scenario
    {
        const char* name;
        void (*setUp)(CustomerTestWorld&);
        // Called before each frame is run, so whatever it spawns or changes already counts in that
        // frame.
        void (*onFrame)(CustomerTestWorld&, int frame, Customers&);
        // Most customers resting at once in the run that lets them rest.
        std::size_t restingAtLeast;
        std::int32_t servedAtLeast;
    };
    const Scenario scenarios[] = {
        {"a queue moving up and served, the one served sent away in the middle",
         [](CustomerTestWorld& world) {
             world.SetTemplate(Queue, {{"PointType", 1}, {"CustomerRouteType", 1}}, 3);
         },
         [](CustomerTestWorld& world, int frame, Customers& customers) {
             // Spawns at frames 0, 90, 180 and 270, then stops at four customers, one more than
             // the queue has places.
             if (frame % 90 == 0 && customers.size() < 4)
                 customers.push_back(world.SpawnFor(Queue));
             if (frame == 60 * 20)
                 customers.front()->Detach();
         },
         2, 2},
        {"a quick queue that newcomers walk up to while the places ahead of them clear",
         [](CustomerTestWorld& world) {
             world.SetTemplate(Queue, {{"PointType", 1}, {"CustomerRouteType", 1}}, 3);
             // A newcomer every 45 frames is one each 0.75 seconds, twice as fast as a service of
             // 1.5, so the line builds up and customers are walking up while places ahead come
             // free.
             world.SetLevelValue(Queue, 1, "queue_time", 1.5);
         },
         [](CustomerTestWorld& world, int frame, Customers& customers) {
             if (frame % 45 == 0 && customers.size() < 12)
                 customers.push_back(world.SpawnFor(Queue));
         },
         2, 4},
        {"walkers idling at their places and looking on, an interaction cut short by a quick pass",
         [](CustomerTestWorld& world) {
             world.SetTemplate(Spots, {{"PointType", 0}, {"CanQuickPass", true}, {"CustomerRouteType", 1}}, 2);
             world.SetLevelValue(Spots, 1, "interaction_time", 30);
         },
         [](CustomerTestWorld& world, int frame, Customers& customers) {
             if (frame == 0)
                 customers.push_back(world.SpawnFor(Spots, world.Facility(Spots).Points()[1], true));
             // Frames 60 and 180 bring in the second and third customer; the first has been
             // interacting since frame 0.
             if (frame % 120 == 60 && customers.size() < 3)
                 customers.push_back(world.SpawnFor(Spots));
             // Frame 720 is 12 seconds in, so the 30 second interaction is still running when the
             // pass starts and a resting customer has to be woken for it.
             if (frame == 60 * 12)
                 Corvane::RecordManager::Data().QuickPassDuration = 100.0f;
         },
         3, 0},
    };
    const auto play = [](const Scenario& scenario, bool visitsMayAct, std::size_t& mostResting) {
        // Both runs draw the same passengers and waypoints.
        Engine::ScopedRandomOverride random(std::make_shared<Engine::SeededRandom>(7));
        CustomerTestWorld world;
        scenario.setUp(world);
        world.StartAll();
        world.AddRoute(CustomerRouteType::Entrance, {{0.0f, 0.0f, -10.0f}});
        // Set before the first spawn, so the whole run is either awake or allowed to rest.
        Lumora::CustomerHooks::Set(std::make_shared<VisitsGate>(visitsMayAct));
        Customers customers;
        std::vector<Frame> frames;
        // 2400 frames, 40 seconds at 60 a second.
        for (int frame = 0; frame < 60 * 40; ++frame)
        {
            scenario.onFrame(world, frame, customers);
            world.RunFrames(1);
            Frame seen;
            for (const CustomerController* customer : customers)
            {
                seen.states.push_back(customer->customerState);
                // No target is recorded as -1, which no real place has as its index.
                seen.points.push_back(customer->TargetPoint() != nullptr ? customer->TargetPoint()->Index : -1);
                seen.positions.push_back(customer->Owner().Position());
                seen.timers.insert(seen.timers.end(),
                                   {customer->InteractiveTimeElapsed, customer->InteractiveTimeDuration});
            }
            seen.served = Lumora::DistrictsManager::Instance()->ServedCount();
            frames.push_back(seen);
            // Keeps the highest number seen over the run, as customers rest at different times and
            // the last frame may have none resting.
            mostResting = std::max(mostResting, world.Customers().RestingCount());
        }
        // The hooks and the record outlast this run's world, so both are put back before the next
        // run starts.
        Lumora::CustomerHooks::Set(nullptr);
        Corvane::RecordManager::Data().QuickPassDuration = 0.0f;
        return frames;
    };
    for (const Scenario& scenario : scenarios)
    {
        SCOPED_TRACE(scenario.name);
        std::size_t restingAwake = 0;
        std::size_t restingSkipped = 0;
        const std::vector<Frame> awake = play(scenario, true, restingAwake);
        const std::vector<Frame> resting = play(scenario, false, restingSkipped);
        // Without this the comparison could pass with nobody ever resting, and would then prove
        // nothing.
        EXPECT_GE(restingSkipped, scenario.restingAtLeast);
        // Checked on the awake run alone; the comparison below carries it over to the resting one,
        // since served is part of each frame.
        EXPECT_GE(awake.back().served, scenario.servedAtLeast);
        ASSERT_EQ(awake.size(), resting.size());
        // Stops at the first frame that differs, which is the one where the two runs part; later
        // differences would only follow from it.
        for (std::size_t frame = 0; frame < awake.size(); ++frame)
            ASSERT_TRUE(awake[frame] == resting[frame]) << "frame " << frame;
    }
}
