/*
 * Checks the controllers that move parts of a facility's model: the doors of the KTV compartment
 * and the toilet, and the arcade machine's item. The door tests share a fixture that builds
 * points, a controller and a model with animators; customers are then put on points, the
 * controller is called, and the fired triggers are compared with the door state it reports. The
 * same "Open" trigger fires for opening and for closing, so the tests read both. No frames are
 * run, so everything seen happens within the calls themselves.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Animator.h"
#include "simulation/CinemaTestWorld.h"
#include "simulation/InteractionPoint.h"
#include "simulation/rooms/ArcadeGameMachineController.h"
#include "simulation/rooms/DoorControllers.h"

namespace
{

using CinemaTest::StandInCustomer;
using Engine::SceneObject;
using Engine::UI::Animator;

// A facility object at the origin with its points, and a model with `doors` animated parts.
template <typename Controller>
struct DoorFixture
{
    // Must stay the first member: the initializer below already creates a scene object, and
    // members are destroyed in reverse order, so the world also goes last.
    CinemaTest::CinemaTestWorld world; // runtime and registry
    SceneObject* object = SceneObject::Create("Facility");
    Controller* controller = nullptr;
    // Filled in creation order, so the index is the door's number. The animators belong to the
    // scene.
    std::vector<Animator*> doors;

    // The points have to be there before Points().Init, and the model is handed over last, when
    // the controller already knows its points.
    DoorFixture(int points, int doorCount)
    {
        for (int i = 0; i < points; ++i)
            SceneObject::Create("Point" + std::to_string(i), object)->AddComponent<Lumora::InteractionPoint>();
        controller = object->AddComponent<Controller>();
        controller->Points().Init();
        SceneObject* model = SceneObject::Create("Model");
        for (int i = 0; i < doorCount; ++i)
            doors.push_back(SceneObject::Create("Door" + std::to_string(i), model)->AddComponent<Animator>());
        controller->OnModelUpdate(*model);
    }

    Lumora::InteractionPoint& Point(int i) { return *controller->Points()[static_cast<std::size_t>(i)]; }
    // Which doors got "Open" since the last call.
    std::vector<bool> Fired()
    {
        // Reading a trigger also resets it, so each call reports only what fired since the
        // previous one, and a second call in a row gives false throughout.
        std::vector<bool> fired;
        for (Animator* door : doors)
        {
            fired.push_back(door->GetBool("Open"));
            door->ResetTrigger("Open");
        }
        return fired;
    }
};

TEST(DoorFacilities, KtvOpensOneDoorPerCheckToiletAllDoors)
{
    // The customers are declared before the fixtures so that they outlive the points holding them.
    StandInCustomer a({1.0f, 0.0f, 0.0f});
    StandInCustomer b({2.0f, 0.0f, 0.0f});
    {
        // Two points share one door here. The first check opens for point 0, the second for point
        // 1, and the third finds nobody left to open for, so the trigger stays quiet.
        DoorFixture<Lumora::KTVCompartmentController> ktv(2, 1);
        ktv.Point(0).Hold(&a);
        ktv.Point(1).Hold(&b);
        ktv.controller->CheckOpenDoor();
        EXPECT_TRUE(ktv.controller->IsDoorOpen(0));
        EXPECT_FALSE(ktv.controller->IsDoorOpen(1));
        EXPECT_EQ(ktv.Fired(), std::vector<bool>{true});
        ktv.controller->CheckOpenDoor();
        EXPECT_TRUE(ktv.controller->IsDoorOpen(1));
        EXPECT_EQ(ktv.Fired(), std::vector<bool>{true});
        ktv.controller->CheckOpenDoor();
        EXPECT_EQ(ktv.Fired(), std::vector<bool>{false});
    }
    {
        // With a door for each point, a single check opens both.
        DoorFixture<Lumora::ToiletController> toilet(2, 2);
        toilet.Point(0).Hold(&a);
        toilet.Point(1).Hold(&b);
        toilet.controller->CheckOpenDoor();
        EXPECT_TRUE(toilet.controller->IsDoorOpen(0));
        EXPECT_TRUE(toilet.controller->IsDoorOpen(1));
        EXPECT_EQ(toilet.Fired(), (std::vector<bool>{true, true}));
    }
}

TEST(DoorFacilities, OnlyNearFirstCustomersOpenAndEndsCloseByTheirRules)
{
    StandInCustomer first({1.0f, 0.0f, 0.0f});
    StandInCustomer second({1.0f, 0.0f, 0.0f});
    // Ten units from the points, against one unit for the other two customers, which is too far to
    // open a door.
    StandInCustomer far({10.0f, 0.0f, 0.0f});
    {
        DoorFixture<Lumora::ToiletController> toilet(3, 2); // the third point has no door
        toilet.Point(0).Hold(&far);
        toilet.Point(1).Hold(&first);
        toilet.Point(1).Hold(&second);
        // The same near customer holds this point too, so the missing door is the only reason it
        // stays closed.
        toilet.Point(2).Hold(&first);
        toilet.controller->CheckOpenDoor();
        EXPECT_EQ(toilet.Fired(), (std::vector<bool>{false, true}));
        EXPECT_FALSE(toilet.controller->IsDoorOpen(2));
        // A customer holding the second place of a point still closes that point's door.
        toilet.controller->EndInteraction(second);
        EXPECT_EQ(toilet.Fired(), (std::vector<bool>{false, true}));
        EXPECT_FALSE(toilet.controller->IsDoorOpen(1));
    }
    {
        DoorFixture<Lumora::KTVCompartmentController> ktv(1, 1);
        ktv.Point(0).Hold(&first);
        ktv.Point(0).Hold(&second);
        ktv.controller->CheckOpenDoor();
        // The result is dropped on purpose: the call clears the opening trigger, so the next
        // reading shows only what EndInteraction did.
        ktv.Fired();
        // Unlike the toilet above, the KTV door ignores the end of a customer in second place and
        // closes only when the first one ends.
        ktv.controller->EndInteraction(second);
        EXPECT_EQ(ktv.Fired(), std::vector<bool>{false});
        EXPECT_TRUE(ktv.controller->IsDoorOpen(0));
        ktv.controller->EndInteraction(first);
        EXPECT_EQ(ktv.Fired(), std::vector<bool>{true});
        EXPECT_FALSE(ktv.controller->IsDoorOpen(0));
    }
}

TEST(DoorFacilities, DoorStateFollowsThePointCount)
{
    // Half a unit away and on all four points at once, so one check must open every door, the last
    // index included.
    StandInCustomer near({0.5f, 0.0f, 0.0f});
    DoorFixture<Lumora::ToiletController> toilet(4, 4);
    for (int i = 0; i < 4; ++i)
        toilet.Point(i).Hold(&near);
    toilet.controller->CheckOpenDoor();
    EXPECT_EQ(toilet.Fired(), (std::vector<bool>{true, true, true, true}));
    EXPECT_TRUE(toilet.controller->IsDoorOpen(3));
}

TEST(ArcadeMachine, ItemPlaysAtTheCustomerAndRestsAfterAnUpgrade)
{
    CinemaTest::CinemaTestWorld world;
    SceneObject* object = SceneObject::Create("Arcade");
    auto* arcade = object->AddComponent<Lumora::ArcadeGameMachineController>();
    auto makeModel = [](const std::string& name, glm::vec3 at) {
        SceneObject* model = SceneObject::Create(name);
        SceneObject* item = SceneObject::Create("Item", model);
        item->SetLocalPosition(at);
        Animator* animator = item->AddComponent<Animator>();
        // The item needs a state named "Anim", as the test later expects to find the animator in
        // it.
        animator->states.push_back({});
        animator->states.back().name = "Anim";
        return animator;
    };
    Animator* oldItem = makeModel("Model1", {0.0f, 1.0f, 0.0f});
    arcade->OnModelUpdate(*oldItem->Owner().Parent());
    EXPECT_FALSE(oldItem->Owner().ActiveSelf());
    // Taken after the model was handed over, as the place the item must return to.
    const glm::vec3 rest = oldItem->Owner().Position();

    StandInCustomer player({3.0f, 0.0f, 2.0f});
    arcade->StartInteraction(player);
    EXPECT_TRUE(oldItem->Owner().ActiveSelf());
    EXPECT_NEAR(oldItem->Owner().Position().x, 3.0f, 1e-4f);
    EXPECT_TRUE(oldItem->IsInState("Anim"));

    // Upgraded during play: the old item goes back, the new one rests until the next customer.
    Animator* newItem = makeModel("Model2", {0.0f, 2.0f, 0.0f});
    // The player has not ended yet, so this swap happens in the middle of a game.
    arcade->OnModelUpdate(*newItem->Owner().Parent());
    EXPECT_NEAR(oldItem->Owner().Position().x, rest.x, 1e-4f);
    EXPECT_NEAR(oldItem->Owner().Position().z, rest.z, 1e-4f);
    EXPECT_EQ(arcade->GameItem(), newItem);
    EXPECT_FALSE(newItem->Owner().ActiveSelf());
    // The end comes after the swap: it must clear the player and leave the new item hidden.
    arcade->EndInteraction(player);
    EXPECT_EQ(arcade->PlayingCustomer(), nullptr);
    EXPECT_FALSE(newItem->Owner().ActiveSelf());
}

} // namespace
