/*
 * Runs real tutorial steps through the manager, one at a time, and checks when each lets the
 * script go on. Start empties the start phase, puts in the step under test and then a FakeStep
 * that is not ready, so curStep reaching 1 means that the first step has finished and the second
 * now holds the script. The cases feed the steps through shared state such as FirstBus,
 * FirstCustomer and the record's GameMinute, let time run and look again. The bus and customer
 * statics outlive a test, so the fixture clears them when it goes. Placing the hole and checking a
 * script are tested without playing a phase.
 */
#include "TutorialFixture.h"

#include "engine/render/CameraComponent.h"
#include "engine/render/Screen.h"
#include "engine/ui/UISystem.h"
#include "framework/app/pages/UIManager.h"
#include "simulation/customers/CustomerController.h"
#include "simulation/customers/CustomersManager.h"
#include "simulation/vehicles/VehicleController.h"
#include "simulation/vehicles/VehiclesManager.h"
#include "tutorial/NovicePageSteps.h"
#include "tutorial/NoviceScriptChecker.h"
#include "tutorial/NoviceSwitchSteps.h"
#include "tutorial/NoviceStepCamera.h"
#include "tutorial/NoviceWorldPointingSteps.h"
#include "tutorial/NoviceWorldSteps.h"
#include "tutorial/StepRectPlacement.h"
#include "world/camera/CameraController.h"
#include "world/camera/OrthoCamera.h"
#include "world/labels/WorldLabel.h"

namespace
{

using namespace Lumora;

// The tutorial over a main camera with its rig and controller, and no cinema: what the world
// steps look for is put in by each case.
class StepKinds : public TutorialFixture
{
protected:
    StepKinds()
    {
        // The event is static: a listener left by another test would still be called here, so it
        // is emptied before the rig is made and again in the destructor.
        OrthoCamera::OnFocusComplete.Clear();
        auto* cameraObject = Engine::SceneObject::Create("Main Camera");
        cameraObject->SetEulerAngles({30.0f, 45.0f, 0.0f});
        // The angles must be set first, because Forward follows from them. Backing off 20 units
        // from the origin along the view puts the origin on the camera's axis, 20 units ahead.
        cameraObject->SetPosition(-cameraObject->Forward() * 20.0f);
        cameraObject->AddComponent<Engine::CameraComponent>()->orthographicSize = 10.0f;
        rig = cameraObject->AddComponent<OrthoCamera>();
        rig->Init();
        rig->focusTweenDuration = 0.25f;
        camera = cameraObject->AddComponent<CameraController>();
        camera->Init();
        // An empty list still makes the three phases, only without fake steps. Start needs them,
        // since it clears and refills the first one.
        BuildTutorial({});
    }
    ~StepKinds() override
    {
        OrthoCamera::OnFocusComplete.Clear();
        VehiclesManager::FirstBus = nullptr;
        CustomersManager::FirstCustomer = nullptr;
    }

    // A start phase of one step of kind T, set up by setUp, followed by a step that waits.
    template <typename T, typename SetUp>
    T* Start(SetUp setUp)
    {
        // The order matters: old steps go, new ones are added, CollectSteps takes them in, setUp
        // fills the fields, and only then does ExecutePhase run the first step. Fields changed
        // after Start returns would come too late for that step's Execute.
        ClearStart();
        Engine::SceneObject& phase = manager->StartPhase->Owner();
        T* made = Box("Real", &phase, {80, 40})->AddComponent<T>();
        // While ready is false, PostExecute returns before NextStep, so the script stays at index
        // 1 and Finished keeps its answer however long a test runs on.
        Box("After", &phase, {10, 10})->AddComponent<FakeStep>()->ready = false;
        manager->StartPhase->CollectSteps();
        manager->GuidePlaying = false;
        setUp(*made);
        Corvane::RecordManager::Data().SetComplete("StartPhase", false);
        manager->ExecutePhase(manager->StartPhase.Get(), 0);
        return made;
    }
    // Valid only for a phase laid out by Start, where index 0 is the step under test and index 1
    // the waiting one.
    bool Finished() const { return manager->curStep == 1; }

    OrthoCamera* rig = nullptr;
    CameraController* camera = nullptr;
};

// Each case is looked at twice, before any time has run and after half a second. Only the glide
// with both a point and a size differs between the two looks; a zero offset or a zero size makes
// the step finish inside Start.
TEST_F(StepKinds, CameraStepsFinishByTheirType)
{
    struct Case
    {
        const char* name;
        GuideCameraType type;
        glm::vec3 offset;
        float size;
        bool finishedAtOnce;
        bool finishedAfterLanding;
    };
    const Case cases[] = {
        {"a jump finishes at once", GuideCameraType::DirectSet, {4, 0, 4}, 12.0f, true, true},
        {"a glide finishes when it lands", GuideCameraType::Focus, {6, 0, -3}, 9.0f, false, true},
        // No point to glide to: waiting for a landing would hang the tutorial.
        {"a glide to nowhere goes on", GuideCameraType::Focus, {0, 0, 0}, 9.0f, true, true},
        {"a glide to no size goes on", GuideCameraType::Focus, {6, 0, -3}, 0.0f, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Start<NoviceStepCamera>([&](NoviceStepCamera& step) {
            step.guideCameraType = c.type;
            step.offset = c.offset;
            step.size = c.size;
            step.focusTime = 0.2f;
        });
        EXPECT_EQ(Finished(), c.finishedAtOnce);
        // Longer than both the step's focusTime of 0.2 s and the rig's tween of 0.25 s, so a glide
        // has landed whichever of the two it uses.
        Run(0.5);
        EXPECT_EQ(Finished(), c.finishedAfterLanding);
    }
}

// The rig already holds offset {2, 0, 2} and size 10, the very values the step asks for, so there
// is no distance to cover. The step must still get its landing, or the tutorial would wait
// forever.
TEST_F(StepKinds, AGlideOntoTheViewAlreadyHeldStillFinishes)
{
    rig->DirectSet({2, 0, 2}, 10.0f);
    Start<NoviceStepCamera>([](NoviceStepCamera& step) {
        step.guideCameraType = GuideCameraType::Focus;
        step.offset = {2, 0, 2};
        step.size = 10.0f;
    });
    Run(0.1);
    EXPECT_TRUE(Finished());
}

// Walks the follow step through its phases by changing the two statics. It stays in Prepare while
// FirstBus is null, goes to Focusing once a bus is there, and after the bus is lost it hangs on
// FirstCustomer alone.
TEST_F(StepKinds, TheBusFollowGoesOnWhenTheBusIsGoneBeforeItWasFollowed)
{
    auto* passenger = Engine::SceneObject::Create("Passenger")->AddComponent<CustomerController>();
    auto* bus = Engine::SceneObject::Create("Bus")->AddComponent<VehicleController>();
    bus->Owner().SetPosition({40, 0, 0});
    auto* step = Start<NoviceStepCamera>([](NoviceStepCamera& made) {
        made.guideCameraType = GuideCameraType::Follow;
        made.guideFollowType = GuideFollowType::FirstBus;
        made.size = 10.0f;
        made.focusTime = 0.1f;
    });
    Run(0.1);
    EXPECT_EQ(step->Phase(), GuideFollowPhase::Prepare) << "no bus yet";
    VehiclesManager::FirstBus = bus;
    Run(0.05);
    EXPECT_EQ(step->Phase(), GuideFollowPhase::Focusing);
    // Another vehicle unloads first and the first bus is forgotten mid-glide.
    VehiclesManager::FirstBus = nullptr;
    // With the 0.05 s above this makes 0.15 s, more than the focusTime of 0.1 s. The glide's time
    // is over, so what still holds the step is the missing passenger.
    Run(0.1);
    EXPECT_FALSE(Finished()) << "the passenger is not out yet";
    CustomersManager::FirstCustomer = passenger;
    Run(0.05);
    EXPECT_TRUE(Finished());
}

// The camera glides ahead and waits, and the bus is followed only when it arrives. This must work
// for any heading: at -90 degrees the bus goes from x = 40 to 39, 38 and so on, while at 45
// degrees x and z both grow by about 0.71 a metre.
TEST_F(StepKinds, TheCameraTakesUpTheFirstBusOnAnyRoad)
{
    struct Case
    {
        const char* name;
        float heading; // degrees about the vertical; 0 drives along +z
    };
    const Case cases[] = {
        {"a road towards -x", -90.0f},
        {"a road towards +z", 0.0f},
        {"a diagonal road", 45.0f},
    };
    auto* passenger = Engine::SceneObject::Create("Passenger")->AddComponent<CustomerController>();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The case before reached Following on a bus that has since been destroyed, so any follow
        // is ended before a new bus is made.
        camera->StopFollow();
        // A bus's body stands above the ground the camera looks at.
        auto* bus = Engine::SceneObject::Create("Bus")->AddComponent<VehicleController>();
        bus->Owner().SetPosition({40, 1, 0});
        bus->Owner().SetEulerAngles({0.0f, c.heading, 0.0f});
        auto* step = Start<NoviceStepCamera>([](NoviceStepCamera& made) {
            made.guideCameraType = GuideCameraType::Follow;
            made.guideFollowType = GuideFollowType::FirstBus;
            made.size = 10.0f;
            made.focusTime = 0.1f;
        });
        VehiclesManager::FirstBus = bus;
        // The bus stands still for three times the focusTime. The phase must remain Focusing even
        // though the glide has had its time, because arrival depends on the bus and not on the
        // clock.
        Run(0.3);
        ASSERT_EQ(step->Phase(), GuideFollowPhase::Focusing);
        EXPECT_NE(rig->targetGo.Get(), &bus->Owner()) << "the bus is not there yet";
        // The bus drives on along its heading to where the camera waits.
        for (int metre = 1; metre <= 40 && step->Phase() == GuideFollowPhase::Focusing; ++metre)
        {
            // Forward has length one, so each round moves the bus one metre and then gives the
            // step 0.02 s to notice. The limit of 40 rounds turns a bus that is never taken up
            // into a failed check instead of an endless loop.
            bus->Owner().SetPosition(bus->Owner().Position() + bus->Owner().Forward());
            Run(0.02);
        }
        EXPECT_EQ(step->Phase(), GuideFollowPhase::Following);
        EXPECT_EQ(rig->targetGo.Get(), &bus->Owner());
        // The bus is forgotten before the passenger appears, so the step has to finish from
        // Following without FirstBus.
        VehiclesManager::FirstBus = nullptr;
        CustomersManager::FirstCustomer = passenger;
        Run(0.05);
        EXPECT_TRUE(Finished());
        // Left set, the passenger would count as already out for the next case's step. FirstBus is
        // null by now, so destroying the bus leaves no static pointing at it.
        CustomersManager::FirstCustomer = nullptr;
        Engine::Destroy(&bus->Owner());
    }
}

// The hole of a step pointing into the world lies over the world point on any screen: the
// camera's pixels and the tutorial canvas's scaled units meet in screen pixels.
TEST_F(StepKinds, AWorldPointInViewLandsUnderTheHoleOnAnyScreen)
{
    struct Case
    {
        const char* name;
        int width, height;
        float metresRight; // from the point the camera looks at
        // Height sets the scale: 960 pixels over 20 m give 48 a metre, so three metres right is
        // 270 + 144 = 414. On the reference screen it is 360 + 3 * 64 = 552. Moving along the
        // camera's right leaves y at half the height.
        glm::vec2 centre;  // the hole's, in screen pixels from the bottom left
        // The box is 150 canvas units wide and high. A 540-pixel screen is 0.75 of the 720
        // reference, which gives 112.5 pixels.
        float side;        // the hole's, in screen pixels
    };
    // The view is 20 m high (orthographic size 10): 64 pixels a metre on a 1280-pixel screen.
    const Case cases[] = {
        {"the point looked at, reference screen", 720, 1280, 0.0f, {360, 640}, 150},
        {"the point looked at, smaller screen", 540, 960, 0.0f, {270, 480}, 112.5f},
        {"three metres right, reference screen", 720, 1280, 3.0f, {552, 640}, 150},
        {"three metres right, smaller screen", 540, 960, 3.0f, {414, 480}, 112.5f},
    };
    Engine::SceneObject& view = camera->Owner();
    const glm::vec3 lookedAt = view.Position() + view.Forward() * 20.0f;
    auto* own = Box("Pointer", &manager->StartPhase->Owner(), {150, 150});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both sizes change together; otherwise the camera's point and the canvas's rectangle
        // would belong to different screens and could not be compared.
        Engine::Screen::SetSize(c.width, c.height);
        Engine::UI::UISystem::SetScreenSize({c.width, c.height});
        const std::optional<glm::vec2> seen = WorldLabel::ScreenPointOf(lookedAt + view.Right() * c.metresRight);
        ASSERT_TRUE(seen.has_value());
        StepRectPlacement::PlaceAt(Engine::UI::RectOf(*own), *seen);
        const Engine::UI::UIRect hole = Engine::UI::RectOf(*own).WorldRect();
        EXPECT_NEAR(hole.Center().x, c.centre.x, 0.5f);
        EXPECT_NEAR(hole.Center().y, c.centre.y, 0.5f);
        EXPECT_NEAR(hole.size.x, c.side, 0.5f);
        EXPECT_NEAR(hole.size.y, c.side, 0.5f);
    }
    // The sizes are static and would carry over into later tests.
    Engine::Screen::SetSize(Engine::Screen::DefaultWidth, Engine::Screen::DefaultHeight);
    Engine::UI::UISystem::SetScreenSize({Engine::Screen::DefaultWidth, Engine::Screen::DefaultHeight});
}

// The test writes the minute by hand: 58 holds the step, with the guide mask shown, and 0 releases
// it.
TEST_F(StepKinds, TheBoardingStepWaitsForTheFullHour)
{
    Corvane::RecordManager::Data().GameMinute = 58;
    Start<NoviceStepBoarding>([](NoviceStepBoarding&) {});
    EXPECT_TRUE(guide->IsShown());
    Run(0.2);
    EXPECT_FALSE(Finished());
    Corvane::RecordManager::Data().GameMinute = 0;
    Run(0.05);
    EXPECT_TRUE(Finished());
}

// Even with no star to tap, the step counts the spawn in the record, so the facility's count is 1
// afterwards.
TEST_F(StepKinds, PointingStepsWithNothingToPointAtNeverHang)
{
    // A star over a facility the cinema does not have: nothing is shown to collect.
    Start<NoviceStepClickStar>([](NoviceStepClickStar& step) { step.facilityId = 999999; });
    Run(0.1);
    EXPECT_TRUE(Finished());
    EXPECT_EQ(Corvane::RecordManager::Data().GetStarSpawnCount(999999), 1);
}

TEST_F(StepKinds, TheRenameStepFinishesOnlyOnceThePopUpHasClosed)
{
    Start<NoviceStepRename>([](NoviceStepRename& step) { step.targetIndex = 3; });
    EXPECT_TRUE(Corvane::UIManager::IsOpened(NoviceStepRename::RenamePage));
    Run(1.0);
    // Asks the current step to finish, as a tap would. It must refuse while its page is open, and
    // a second of waiting must not help either.
    manager->PostExecute();
    EXPECT_FALSE(Finished());
    Corvane::UIManager::Close(NoviceStepRename::RenamePage);
    Run(1.0);
    EXPECT_TRUE(Finished());
}

// The checker reads the collected steps without playing them. The faults add up: a paused clock
// before boarding is one, a star step with timescale 0 is another, and both together give 2.
TEST_F(StepKinds, TheCheckerFindsStepsThatCouldNeverFinish)
{
    struct Case
    {
        const char* name;
        bool pauseFirst;
        float starTimescale;
        std::size_t faults;
    };
    const Case cases[] = {
        {"a sound script", false, 1.0f, 0},
        {"boarding on a paused clock", true, 1.0f, 1},
        {"a star waiting on stopped time", false, 0.0f, 1},
        {"both", true, 0.0f, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ClearStart();
        NovicePhase* phase = manager->StartPhase.Get();
        auto* flag = Box("Pause", &phase->Owner(), {10, 10})->AddComponent<NoviceStepSetFlag>();
        // True in every case, so the first row also shows that a step setting the clock running is
        // no fault; only GameTimePause changes.
        flag->SetGameTime = true;
        flag->GameTimePause = c.pauseFirst;
        Box("Boarding", &phase->Owner(), {10, 10})->AddComponent<NoviceStepBoarding>();
        Box("Star", &phase->Owner(), {10, 10})->AddComponent<NoviceStepClickStar>()->timescale = c.starTimescale;
        phase->CollectSteps();
        EXPECT_EQ(NoviceScriptChecker::Check(*phase).size(), c.faults);
    }
}

} // namespace
