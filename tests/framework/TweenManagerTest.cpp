/*
 * Drives TweenManager through whole runtime frames and checks order, killing, capacities, time
 * scale, lost targets and easing. Each test gets a new Runtime and a fresh Init, starts its
 * tweens, and then steps time with Frame. Effects are read back from variables the callbacks
 * write, from scene objects or from the live count.
 */
#include "framework/core/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "framework/core/tween/TweenExtensions.h"

using Corvane::TweenManager;
using Corvane::TweenType;

namespace
{

struct Group : Engine::Component
{
    float alpha = 0.0f;
};

class TweenManagerTest : public ::testing::Test
{
protected:
    // Ten per-frame slots and no after-frame slots; the capacity test counts on both numbers. The
    // runtime member is already built when SetUp runs.
    void SetUp() override { TweenManager::Init(10, 5, 0, true); }
    // One frame of the runtime: fixed steps, per-frame, after-frame.
    void Frame(double seconds = 0.1) { runtime.Loop().RunFrame(seconds); }

    Engine::Runtime runtime;
};

TEST_F(TweenManagerTest, TweensOfEqualLengthCompleteInTheOrderTheyStarted)
{
    std::vector<std::string> events;
    TweenManager::DoFloat(0, 1, 0.2f, [&](float v) { events.push_back("A" + std::to_string(v)); })
        ->OnComplete([&] { events.push_back("A done"); });
    TweenManager::DoFloat(0, 1, 0.2f, [&](float v) { events.push_back("B" + std::to_string(v)); })
        ->OnComplete([&] { events.push_back("B done"); });
    Frame();
    events.clear();
    Frame();
    // This frame reaches the full 0.2 seconds. Each tween sends its last step, then the end value
    // again on completion, then its callback, so 1 appears twice. A finishes completely before B
    // is stepped.
    EXPECT_EQ(events, (std::vector<std::string>{"A1.000000", "A1.000000", "A done", "B1.000000", "B1.000000",
                                                "B done"}));
    EXPECT_EQ(TweenManager::LiveCount(TweenType::PerFrame), 0);
}

TEST_F(TweenManagerTest, AKilledTweenGetsNoEndValueAndNoCallbackAndGivesBackItsSlot)
{
    float victimValue = -1.0f;
    bool victimDone = false;
    std::shared_ptr<Corvane::TweenCaseFloat> victim;
    // Started first, this call is stepped before the victim. It captures the pointer by reference
    // because victim is assigned only on the next line.
    TweenManager::DelayedCall(0.05f, [&] { victim->Kill(); });
    victim = TweenManager::DoFloat(0, 10, 1.0f, [&](float v) { victimValue = v; });
    victim->OnComplete([&] { victimDone = true; });
    Frame();
    EXPECT_EQ(victimValue, -1.0f); // killed before its first step in that pass
    EXPECT_FALSE(victimDone);
    EXPECT_EQ(victim->activeId, -1);
    EXPECT_EQ(TweenManager::LiveCount(TweenType::PerFrame), 0);

    // Killing again, or killing a tween that never started, changes nothing.
    victim->Kill();
    Corvane::TweenCaseDefault neverStarted;
    neverStarted.Kill();
    EXPECT_FALSE(neverStarted.isKilling);
}

TEST_F(TweenManagerTest, ListsHaveHardCapacitiesAndFreedSlotsGoToTheEndOfTheOrder)
{
    std::vector<int> completed;
    for (int i = 0; i < 10; ++i)
        TweenManager::DelayedCall(i == 0 ? 0.05f : 5.0f, [&completed, i] { completed.push_back(i); });
    EXPECT_FALSE(TweenManager::HasRoom(TweenType::PerFrame));
    // A full list throws instead of growing, and the failed start leaves the count at 10. The
    // after-frame list has capacity 0 and refuses its first tween.
    EXPECT_THROW(TweenManager::DelayedCall(1.0f, [] {}), std::out_of_range);
    EXPECT_EQ(TweenManager::LiveCount(TweenType::PerFrame), 10);
    EXPECT_THROW(TweenManager::DelayedCall(1.0f, [] {}, false, TweenType::AfterFrame), std::out_of_range);

    Frame();
    EXPECT_EQ(completed, std::vector<int>{0});
    ASSERT_TRUE(TweenManager::HasRoom(TweenType::PerFrame));
    auto late = TweenManager::DelayedCall(1.0f, [] {});
    // The nine remaining tweens close up to slots 0 to 8, so the new one takes 9 and slot 0 now
    // holds one with a 5 second delay.
    EXPECT_EQ(late->activeId, 9);
    EXPECT_EQ(TweenManager::UpdateTweens()[0]->delay, 5.0f);
}

TEST_F(TweenManagerTest, GameTimeTweensStandStillAtTimeScaleZeroAndRealTimeOnesGoOn)
{
    auto* object = Engine::SceneObject::Create("Building");
    auto* other = Engine::SceneObject::Create("Label");
    Corvane::TweenExtensions::MDOScale(object, {2, 2, 1}, 1.0f);
    Corvane::TweenExtensions::MDOScale(other, {3, 3, 3}, 1.0f, true);
    Engine::Time::SetTimeScale(0.0f);
    Frame(0.25);
    EXPECT_EQ(object->LocalScale(), glm::vec3(1, 1, 1));
    // A quarter of the way from 1 to 3 is 1.5. The game-time tween does not count the paused 0.25
    // seconds, so the next frame brings it to 1.25 and not to 1.5.
    EXPECT_FLOAT_EQ(other->LocalScale().x, 1.5f);
    Engine::Time::SetTimeScale(1.0f);
    Frame(0.25);
    EXPECT_FLOAT_EQ(object->LocalScale().x, 1.25f);
}

TEST_F(TweenManagerTest, ATweenWhoseTargetIsGoneIsKilledWithoutTouchingIt)
{
    auto* object = Engine::SceneObject::Create("PopUpBg");
    auto* group = object->AddComponent<Group>();
    bool done = false;
    Corvane::TweenExtensions::MDOFade(group, 0.87f, 0.3f, true)->OnComplete([&] { done = true; });
    Frame(0.1);
    EXPECT_NEAR(group->alpha, 0.29f, 1e-5f);
    Engine::Destroy(object);
    // Long enough to finish the tween had its target lived, so the missing callback means it was
    // killed, not that it is still running.
    Frame(0.5);
    EXPECT_FALSE(done);
    EXPECT_EQ(TweenManager::LiveCount(TweenType::PerFrame), 0);
}

TEST_F(TweenManagerTest, NextFrameCallsWaitForTheirPassCount)
{
    std::vector<std::string> calls;
    TweenManager::NextFrame([&] { calls.push_back("offset 1"); }, 1);
    TweenManager::NextFrame([&] { calls.push_back("offset 0"); }, 0);
    TweenManager::NextFrame([&] { calls.push_back("offset 2"); }, 2);
    // A type outside the known lists gives a null pointer, not an exception.
    EXPECT_EQ(TweenManager::NextFrame([] {}, 1, false, static_cast<TweenType>(7)), nullptr);
    Frame();
    // Offsets 0 and 1 both run in the first pass, in the order they were started.
    EXPECT_EQ(calls, (std::vector<std::string>{"offset 1", "offset 0"}));
    Frame();
    EXPECT_EQ(calls.back(), "offset 2");
}

TEST_F(TweenManagerTest, ColourTweensStopAtTheirEndAndFloatsOvershoot)
{
    float maxFloat = 0.0f;
    float maxRed = 0.0f;
    TweenManager::DoFloat(0, 1, 1.0f, [&](float v) { maxFloat = std::max(maxFloat, v); })
        ->SetEasing(Corvane::Ease::Type::BackOut);
    TweenManager::DoColor({0, 0, 0, 1}, {1, 1, 1, 1}, 1.0f, [&](glm::vec4 c) { maxRed = std::max(maxRed, c.r); })
        ->SetEasing(Corvane::Ease::Type::BackOut);
    for (int i = 0; i < 10; ++i)
        Frame(0.1);
    // BackOut passes its target before settling. The float tween hands that excess on; the colour
    // tween holds the channel at 1.
    EXPECT_GT(maxFloat, 1.0f);
    EXPECT_FLOAT_EQ(maxRed, 1.0f);
}

} // namespace
