/*
 * Checks when a component's callbacks run as objects are created, activated, disabled and
 * destroyed, and what handles answer meanwhile. Probes append each callback to the fixture's
 * journal, Step advances one frame, and the tests compare the journal with the exact expected
 * order. Destroying makes an object unreachable through handles at once, while its OnDisabled and
 * OnDestroyed wait for the end of the frame. Clearing the journal between phases keeps each
 * comparison to the calls of one phase.
 */
#include "SceneTestSupport.h"
#include "engine/core/Log.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace EngineTest;
using Engine::Handle;
using Engine::SceneObject;

namespace
{

using Journal = std::vector<std::string>;

class LifecycleTest : public ::testing::Test
{
protected:
    Journal journal; // outlives the runtime, whose teardown still writes to it
    Engine::Runtime runtime;

    void Step() { runtime.Loop().RunFrame(Frame); }
};

// Makes one object in its Update and destroys another in its Update.
class Spawner : public Engine::Component
{
public:
    Journal* journal = nullptr;
    // A handle rather than a pointer, so that the frame callback can see the victim go stale right
    // after destroying it.
    Handle<SceneObject> victim;
    bool spawned = false;

protected:
    void OnFrame() override
    {
        if (spawned) return;
        // Set before anything is made, so later frames return early and only one child is ever
        // created per arming.
        spawned = true;
        auto* child = SceneObject::Create("Spawned");
        AddProbe(child, *journal, "spawned");
        if (victim) Engine::Destroy(victim.Get());
        journal->push_back(victim ? "victim alive" : "victim gone");
    }
};

TEST_F(LifecycleTest, CallbacksRunInOrderAcrossFramesAndDestruction)
{
    auto* object = SceneObject::Create("A");
    auto* probe = AddProbe(object, journal, "a");
    probe->wantsFixedUpdate = true;
    // AddProbe activates the object after wiring the probe, so creation and enabling are already
    // journalled before the first frame.
    EXPECT_EQ(journal, (Journal{"a.OnCreate", "a.OnEnabled"}));

    journal.clear();
    Step(); // 1/60 s: no fixed step is due yet
    EXPECT_EQ(journal, (Journal{"a.Start", "a.Update", "a.OnAfterFrame"}));

    journal.clear();
    Step();
    // Two frames add up to about 0.033 s, enough for one fixed step of 0.02 s, which runs ahead of
    // the update. Start is absent because it ran in the first frame.
    EXPECT_EQ(journal, (Journal{"a.OnFixedStep", "a.Update", "a.OnAfterFrame"}));

    journal.clear();
    Handle<Probe> handle(probe);
    Engine::Destroy(object);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(journal.empty()) << "teardown waits for the end of the frame";
    Step();
    // The frame that tears the object down no longer updates it: no Update or OnAfterFrame
    // appears.
    EXPECT_EQ(journal, (Journal{"a.OnDisabled", "a.OnDestroyed"}));
}

TEST_F(LifecycleTest, ObjectsMadeOrDestroyedDuringAnUpdate)
{
    auto* spawnerObject = SceneObject::Create("Spawner");
    auto* spawner = spawnerObject->AddComponent<Spawner>();
    spawner->journal = &journal;
    // Keeps the spawner idle for the first frame, so that both components have had their start
    // before the case under test begins.
    spawner->spawned = true;
    auto* victim = SceneObject::Create("Victim");
    AddProbe(victim, journal, "victim");
    spawner->victim = victim;
    Step(); // both start
    journal.clear();
    spawner->spawned = false;

    Step();
    // The victim updates after the spawner (it joined later), so its Update must not run once
    // it is destroyed; the new object wakes at once but updates only from the next frame.
    EXPECT_EQ(journal, (Journal{"spawned.OnCreate", "spawned.OnEnabled", "victim gone", "victim.OnDisabled",
                                "victim.OnDestroyed"}));
    journal.clear();
    Step();
    EXPECT_EQ(journal, (Journal{"spawned.Start", "spawned.Update", "spawned.OnAfterFrame"}));
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnFirstActivationAndStartOnce)
{
    auto* parent = SceneObject::Create("Parent");
    parent->SetActive(false);
    auto* child = SceneObject::Create("Child", parent);
    // AddProbe switches the child's own active flag off and on again, but the inactive parent
    // still holds it back, so even OnCreate is postponed.
    AddProbe(child, journal, "c");
    Step();
    EXPECT_TRUE(journal.empty()) << "nothing runs under an inactive parent";
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());

    parent->SetActive(true);
    Step();
    EXPECT_EQ(journal, (Journal{"c.OnCreate", "c.OnEnabled", "c.Start", "c.Update", "c.OnAfterFrame"}));

    journal.clear();
    parent->SetActive(false);
    Step();
    parent->SetActive(true);
    Step();
    // The second activation brings OnEnabled but neither OnCreate nor Start, which happen once in
    // a component's life.
    EXPECT_EQ(journal, (Journal{"c.OnDisabled", "c.OnEnabled", "c.Update", "c.OnAfterFrame"}));
}

TEST_F(LifecycleTest, DisabledComponentDoesNotStartOrUpdateUntilEnabled)
{
    auto* object = SceneObject::Create("A");
    auto* probe = AddProbe(object, journal, "a");
    probe->SetEnabled(false);
    // Drops the entries from creating and disabling the probe; only what follows matters.
    journal.clear();
    Step();
    EXPECT_EQ(journal, (Journal{}));
    probe->SetEnabled(true);
    Step();
    // Start was owed since creation and is delivered in the first frame in which the component is
    // enabled.
    EXPECT_EQ(journal, (Journal{"a.OnEnabled", "a.Start", "a.Update", "a.OnAfterFrame"}));
}

class Thrower : public Engine::Component
{
protected:
    void OnFrame() override { throw std::runtime_error("table row 7 is missing"); }
};

TEST_F(LifecycleTest, AnExceptionEndsOnlyTheFailingCallback)
{
    auto* bad = SceneObject::Create("Bad");
    bad->AddComponent<Thrower>();
    // Added after the failing object, so its callbacks show that the loop carried on past the
    // exception.
    AddProbe(SceneObject::Create("Good"), journal, "good");
    Engine::ScopedLogCapture log;
    Step();
    EXPECT_TRUE(log.Contains("table row 7 is missing"));
    // The log names the object as well as the exception's text, which is how a failing callback
    // can be traced.
    EXPECT_TRUE(log.Contains("'Bad'"));
    EXPECT_EQ(journal.back(), "good.OnAfterFrame");
}

TEST_F(LifecycleTest, HandlesGoStaleAndStayStaleWhenTheSlotIsReused)
{
    auto* object = SceneObject::Create("First");
    Handle<SceneObject> first(object);
    Handle<SceneObject> child(SceneObject::Create("Child", object));
    ASSERT_EQ(first.Get(), object);

    Engine::Destroy(object);
    EXPECT_FALSE(first);
    EXPECT_FALSE(child) << "destroying an object destroys its subtree";
    Step();
    // The parent and the child have been torn down, so four new objects give both freed slots a
    // chance to be taken again. A handle must not mistake a newcomer for its old target.
    for (int i = 0; i < 4; ++i)
        SceneObject::Create("Later");
    EXPECT_FALSE(first);
    EXPECT_FALSE(child);
    EXPECT_EQ(first.Get(), nullptr);
}

TEST(HandleTest, AnswersGoneOnceItsRuntimeHasEnded)
{
    Handle<SceneObject> kept;
    {
        Engine::Runtime runtime;
        kept = SceneObject::Create("Short-lived");
        EXPECT_TRUE(kept);
    }
    Engine::Runtime next;
    // The new runtime may place this object where the old one was; the kept handle must still
    // answer no.
    SceneObject::Create("Other");
    EXPECT_FALSE(kept);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject)
{
    auto* object = SceneObject::Create("A");
    auto* probe = AddProbe(object, journal, "a");
    Step();
    journal.clear();
    Engine::Destroy(probe);
    // The lookup skips the destroyed component at once, although it is torn down only by the next
    // step.
    EXPECT_EQ(object->GetComponent<Probe>(), nullptr);
    Step();
    EXPECT_EQ(journal, (Journal{"a.OnDisabled", "a.OnDestroyed"}));
    EXPECT_TRUE(object->Components().empty());
    EXPECT_TRUE(object->IsAlive());
}

TEST_F(LifecycleTest, FindByTypeSeesInactiveObjectsOnlyWhenAsked)
{
    auto* shown = SceneObject::Create("Shown");
    shown->AddComponent<Probe>();
    auto* hidden = SceneObject::Create("Hidden");
    hidden->SetActive(false);
    auto* hiddenProbe = hidden->AddComponent<Probe>();

    EXPECT_EQ(Engine::SceneManager::FindObjectsOfType<Probe>().size(), 1u);
    auto all = Engine::SceneManager::FindObjectsOfType<Probe>(true);
    ASSERT_EQ(all.size(), 2u);
    // Results follow the order in which the objects were created here, so the hidden one comes
    // second.
    EXPECT_EQ(all[1], hiddenProbe);
    Engine::Destroy(shown);
    // The shown object is still awaiting teardown, yet the search already passes over it.
    EXPECT_EQ(Engine::SceneManager::FindObjectOfType<Probe>(true), hiddenProbe);
}

TEST_F(LifecycleTest, ShutdownSendsQuitThenTearsEverythingDown)
{
    class QuitProbe : public Probe
    {
    protected:
        void OnQuit() override { Note("Quit"); }
        void OnPauseChanged(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    };
    auto* object = SceneObject::Create("A");
    // AddProbe creates a plain Probe, so this subclass is wired by hand in the same way, inactive
    // until its journal and tag are set.
    object->SetActive(false);
    auto* probe = object->AddComponent<QuitProbe>();
    probe->journal = &journal;
    probe->tag = "a";
    object->SetActive(true);
    // A kept object outlives scene changes, but not the runtime: Shutdown tears it down as well.
    object->KeepAcrossScenes();
    journal.clear();
    runtime.Loop().NotifyApplicationPause(true);
    runtime.Loop().NotifyApplicationPause(false);
    runtime.Shutdown();
    // Quit arrives while the component is still enabled, before the teardown callbacks.
    EXPECT_EQ(journal, (Journal{"a.Pause", "a.Resume", "a.Quit", "a.OnDisabled", "a.OnDestroyed"}));
}

} // namespace
