/*
 * Checks when CustomerShowVisits sends a customer to a line-up, into a seat or out of a room, and
 * when it shows an emoji. A fake customer writes the requests it gets into a list of strings, and
 * VisitScene supplies a small cinema with a clock that the tests move. A test calls Start first,
 * then usually MoveTo, places the visitor with Stand and runs one attempt. The outcome is read
 * from the visitor's list and fields, as nobody really walks here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/FacilityController.h"
#include "simulation/InteractionPoint.h"
#include "simulation/RoomsTestWorld.h"
#include "simulation/movies/MoviesManager.h"
#include "simulation/rooms/CustomerShowVisits.h"
#include "simulation/rooms/ScreeningRoomsManager.h"
#include "simulation/rooms/WatchMovieItemManager.h"

namespace
{

using Lumora::CustomerRouteType;
using Lumora::CustomerShowVisits;
using Lumora::CustomerState;
using Lumora::InteractionPoint;
using RoomsTest::RoomsTestWorld;
using nlohmann::json;

// A customer that records what the show visits ask of it.
class FakeVisitor final : public Lumora::ShowVisitCustomer, public Lumora::FacilityCustomer
{
public:
    InteractionPoint* point = nullptr;
    std::int32_t facilityId = 0;
    CustomerState state = CustomerState::Idle;
    std::int32_t room = 0;
    // Requests in the order they came, compared word for word. The room index and the emojis leave
    // no entry, so a change there does not show up in this list.
    std::vector<std::string> calls;
    Engine::SceneObject* food = nullptr;
    Engine::SceneObject* glass = nullptr;

    // Puts the visitor on a point directly, without a "Walk" entry in the list. The index must be
    // below the facility's point count, and the state stays as it was, so a test sets it
    // separately.
    void Stand(Lumora::FacilityController& facility, std::size_t index = 0)
    {
        point = facility.Points()[index];
        point->Hold(this);
        facilityId = facility.FacilityId();
    }

    glm::vec3 CustomerPosition() const override { return glm::vec3(0.0f); }
    CustomerState GetCustomerState() const override { return state; }
    FacilityCustomer& AsFacilityCustomer() override { return *this; }
    InteractionPoint* TargetPoint() const override { return point; }
    std::int32_t TargetFacilityId() const override { return facilityId; }
    CustomerState State() const override { return state; }
    void SetScreeningRoomIndex(std::int32_t r) override { room = r; }
    std::int32_t ScreeningRoomIndex() const override { return room; }
    // The point is released before the pointer is cleared, since the release needs it. A visitor
    // without a point still logs the call.
    void Detach() override
    {
        calls.push_back("Detach");
        if (point != nullptr)
            point->Release(this);
        point = nullptr;
    }
    // Takes over the new target but does not hold the point. The state changes to Walk at once and
    // no arrival ever follows.
    void WalkToPoint(std::int32_t id, InteractionPoint* p) override
    {
        calls.push_back("Walk " + std::to_string(id));
        facilityId = id;
        point = p;
        state = CustomerState::Walk;
    }
    // The cast drops the fraction, so 6.0 and 6.9 would both read "Speed 6".
    void SetAgentSpeed(float speed) override { calls.push_back("Speed " + std::to_string(static_cast<int>(speed))); }
    void PlaceAt(const glm::vec3&) override { calls.push_back("PlaceAt"); }
    // Always returns true, so a route that cannot be taken is not played through with this
    // visitor.
    bool FollowRandomRoute(CustomerRouteType type) override
    {
        calls.push_back("Route " + std::to_string(static_cast<int>(type)));
        state = CustomerState::MoveAlongRoute;
        return true;
    }
    void LeaveAlongRoute(CustomerRouteType type) override
    {
        calls.push_back("Leave " + std::to_string(static_cast<int>(type)));
        state = CustomerState::MoveAlongRoute;
    }
    void MoveToHall() override { calls.push_back("Hall"); }
    int emojis = 0;
    void ShowScreeningRoomEmoji() override { ++emojis; }
    // Both anchors are null, yet the glass test expects a model in room 3, so making the model
    // must not depend on an anchor.
    Engine::SceneObject* FoodAnchor() override { return nullptr; }
    Engine::SceneObject* GlassAnchor() override { return nullptr; }
    // Returned by reference so that the code under test can store its model in the visitor, where
    // the test then reads it.
    Engine::SceneObject*& FoodModel() override { return food; }
    Engine::SceneObject*& GlassModel() override { return glass; }
};

// Rooms 1 and 3 built with a movie coming, the hall open; its seats (40002) and LED (40003) let
// customers go to the shows. The clock stands at 09:mm.
struct VisitScene
{
    RoomsTestWorld world;

    Corvane::RecordData& Record() { return Corvane::RecordManager::Data(); }
    Lumora::ScreeningRoomsManager& Rooms() { return world.Rooms(); }
    Lumora::FacilityController& Facility(std::int32_t id) { return world.cinema.Facility(id); }

    // The order matters: Load comes before the templates are written under the resource root, the
    // cache is cleared once they are there, and the hall and rooms are built before the world
    // starts.
    void Start(std::int32_t minute)
    {
        world.Load();
        const auto root = Engine::Resources::Root();
        auto write = [&](const std::string& path, const json& value) { std::ofstream(root / path) << value.dump(); };
        // Each hall facility gets two such points, so Stand can use index 0 or 1 there.
        const json point = {{"name", "P"}, {"components", json::array({{{"type", "InteractionPoint"}}})}};
        for (const char* id : {"40002", "40003"})
            write(std::string("Templates/Facilities/Facility_") + id + ".json",
                  {{"name", "Hall"},
                   {"components", json::array({{{"type", "FacilityController"}, {"CanEnterScreeningRoom", true}}})},
                   {"children", json::array({point, point})}});
        std::filesystem::create_directories(root / "Templates/Items");
        write("Templates/Items/Glass.json", {{"name", "Glass"}});
        Engine::Resources::ClearCache();
        world.cinema.OpenHall();
        world.BuildRoom(1);
        world.BuildRoom(3);
        Record().SetComplete("StartPhase", true);
        Record().GameHour = 9;
        Record().GameMinute = minute;
        // Both shows are set for hour 10 while the clock stands in hour 9, which makes them the
        // coming shows for the whole test.
        world.Start([](Lumora::MoviesManager& movies) {
            movies.GainMovie(3001);
            movies.GainMovie(3002);
            movies.ScheduleMovie(1, 10, 3001);
            movies.ScheduleMovie(3, 10, 3002);
        });
        // The prefab path has no ".json", although the file written above does.
        Lumora::WatchMovieItemManager::Instance()->_GlassPrefab = "Templates/Items/Glass";
        Lumora::WatchMovieItemManager::Instance()->ShowItemRatio = 0.0f;
    }

    // Steps one minute at a time and updates the rooms after each, so that no change of state on
    // the way is jumped over: 29 to 50 makes 21 updates. Minute 59 wraps to 0 without moving the
    // hour. If the clock already shows the minute, no update runs, and a value outside 0 to 59
    // would never be reached.
    void MoveTo(std::int32_t minute)
    {
        while (Record().GameMinute != minute)
        {
            Record().GameMinute = (Record().GameMinute + 1) % 60;
            Rooms().UpdateState();
        }
    }
};

class ShowVisitsTest : public ::testing::Test
{
protected:
    // Held by pointer so that a test can replace the whole scene between its cases.
    std::unique_ptr<VisitScene> scene = std::make_unique<VisitScene>();
    Lumora::FacilityController& Facility(std::int32_t id) { return scene->Facility(id); }
};

// Which attempt acts for a customer standing where, at which minute of the hour; and whether the
// frame's filter lets the customer be asked at all (it must wherever an attempt acts).
TEST_F(ShowVisitsTest, AttemptOrderTable)
{
    struct Case
    {
        const char* what;
        std::int32_t minute;
        std::int32_t facility;
        CustomerState state;
        std::vector<std::string> calls;
        // What the filter must answer. True does not promise an action: the hall seat at 31 is
        // asked, but no attempt acts. False must go with an empty list of calls.
        bool asked = true;
    };
    // The numbers come from the enum, so the expected text follows if its values move.
    const std::string approachLeft = "Route " + std::to_string(static_cast<int>(CustomerRouteType::ScreeningRoomLeft));
    const std::string exitRoute = "Leave " + std::to_string(static_cast<int>(CustomerRouteType::ScreeningRoomExit));
    const std::vector<Case> cases = {
        {"hall LED at 30 lines up", 30, 40003, CustomerState::Interactive, {"Detach", "Speed 6", "Walk 10501", approachLeft}},
        {"hall seat waits until 33", 31, 40002, CustomerState::Interactive, {}},
        {"hall seat at 33 lines up", 33, 40002, CustomerState::Interactive, {"Detach", "Speed 6", "Walk 10501", approachLeft}},
        {"on the approach route: no second line-up", 33, 40002, CustomerState::MoveAlongRoute, {}, false},
        {"at the line-up before get-in", 50, 10501, CustomerState::Idle, {}, false},
        {"at the line-up at get-in takes a seat", 55, 10501, CustomerState::MoveAlongRoute,
         {"Detach", "Speed 6", "Walk 10502"}},
        {"seated while the show runs", 30, 10502, CustomerState::Interactive, {}, false},
        {"seated when the show is over", 50, 10502, CustomerState::Interactive, {"Detach", exitRoute}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The old scene has to go first. The assignment below would otherwise build the second
        // world while the first one is still alive.
        scene.reset();
        scene = std::make_unique<VisitScene>();
        // Cases from minute 30 on start at 29, so even the case at 30 gets one update and sees the
        // change into that minute.
        scene->Start(c.minute >= 30 ? 29 : c.minute);
        scene->MoveTo(c.minute);
        FakeVisitor visitor;
        visitor.Stand(Facility(c.facility));
        visitor.state = c.state;
        // Set again for each case, so that an earlier case cannot affect which check comes first.
        Lumora::ScreeningRoomsManager::SetCurCheckIndex(0);
        // Asked before the attempts run, because these move the visitor to another point and
        // state.
        EXPECT_EQ(CustomerShowVisits::AnyAttemptCanActOn(&Facility(c.facility), c.state), c.asked);
        const bool acted = CustomerShowVisits::TryAttempts(visitor);
        EXPECT_EQ(acted, !c.calls.empty());
        EXPECT_EQ(visitor.calls, c.calls);
    }
}

TEST_F(ShowVisitsTest, BuildingDistrictEvacuatesFirst)
{
    // At minute 30 the LED is where the table above sends an interactive customer to the line-up.
    // The expected calls here contain no walk, which shows that clearing the building district
    // comes before that.
    scene->Start(29);
    scene->MoveTo(30);
    FakeVisitor visitor;
    visitor.Stand(Facility(40003));
    scene->Record().GetDistrictRecordDataByID(103).DistrictState = Corvane::DistrictState::Building;
    // A customer on a route is passed over by the filter in the table's hall case. With the
    // district under construction it must be let through.
    EXPECT_TRUE(CustomerShowVisits::AnyAttemptCanActOn(&Facility(40003), CustomerState::MoveAlongRoute));
    EXPECT_TRUE(CustomerShowVisits::TryAttempts(visitor));
    EXPECT_EQ(visitor.calls, (std::vector<std::string>{"Detach", "PlaceAt", "Hall"}));
    // This visitor stands nowhere, with a null point and facility id 0, so even the evacuation has
    // nothing to act on.
    FakeVisitor none;
    EXPECT_FALSE(CustomerShowVisits::TryAttempts(none));
}

TEST_F(ShowVisitsTest, GlassesOnlyFromRoomThreeOn)
{
    // One update takes the clock from 54 to 55, the minute at which the table lets customers take
    // their seats.
    scene->Start(54);
    scene->MoveTo(55);
    for (std::int32_t room : {1, 3})
    {
        FakeVisitor visitor;
        // The room is set by hand because the line-up step, which comes earlier in a normal visit,
        // is left out.
        visitor.room = room;
        visitor.Stand(Facility(RoomsTestWorld::MainBodyOf(room)));
        ASSERT_TRUE(CustomerShowVisits::TryGetIn(visitor));
        EXPECT_EQ(visitor.glass != nullptr, room == 3) << room;
        EXPECT_EQ(visitor.facilityId, RoomsTestWorld::SeatsOf(room));
    }
}

TEST_F(ShowVisitsTest, EmojisOnlyBetweenEightAndFortySecondsOnTheSeat)
{
    // Both entries go in before Start, so they are in place when the world comes up.
    scene->world.gameConfig["MovieEmojiProbabilityParams"] = {{"x", 0.0}, {"y", 1.0}};
    scene->world.gameConfig["MovieEmojiTimeInterval"] = {{"x", 1.0}, {"y", 1.0}};
    scene->Start(0);
    FakeVisitor visitor;
    visitor.room = 1;
    float check = 0.0f;
    float total = 0.0f;
    std::vector<int> emojisAt;
    int counted = 0;
    // 200 steps of 0.25 s make 50 s, ten more than the last second at which an emoji may come.
    // Quarters are exact in a float, so adding them up brings no rounding error into the
    // comparisons below.
    for (int step = 1; step <= 50 * 4; ++step)
    {
        // A customer resting in its seat only counts its timers: on a step where counting them
        // goes through, the seat's own step must do no more than that.
        float countedCheck = check;
        // CountSeatTimers changes its arguments, so it works on copies and the real timers are
        // left to UpdateSeatEmoji.
        float countedTotal = total;
        const bool onlyCounts = CustomerShowVisits::CountSeatTimers(countedCheck, countedTotal, 0.25f);
        const int before = visitor.emojis;
        CustomerShowVisits::UpdateSeatEmoji(visitor, check, total, 0.25f);
        // Only whole seconds are kept: an emoji at 8.75 s is noted as 8, and one at 40.75 s would
        // still pass the upper bound of 40.
        if (visitor.emojis != before)
            emojisAt.push_back(static_cast<int>(total));
        if (onlyCounts)
        {
            ++counted;
            EXPECT_EQ(visitor.emojis, before) << "step " << step;
            EXPECT_EQ(check, countedCheck) << "step " << step;
            EXPECT_EQ(total, countedTotal) << "step " << step;
        }
    }
    EXPECT_GT(counted, static_cast<int>(emojisAt.size())) << "most steps only count";
    ASSERT_FALSE(emojisAt.empty());
    EXPECT_GE(emojisAt.front(), 8);
    EXPECT_LE(emojisAt.back(), 40);
    // After an emoji the next waits 8 to 15 seconds.
    for (std::size_t i = 1; i < emojisAt.size(); ++i)
        EXPECT_GE(emojisAt[i] - emojisAt[i - 1], 7);
}

} // namespace
