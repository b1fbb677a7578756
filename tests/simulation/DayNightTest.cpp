/*
 * Drives DayNightManager through the game clock in the record and checks the global shader values
 * it writes, its day or night state, the lamp pulse and the switch items. The fixture builds the
 * scene; StartAt sets the clock and calls Init, and later clock changes take effect when a frame
 * runs. The state has two thresholds: night begins above a ratio of 0.8, day begins below 0.2, and
 * between them a running state is kept. The last test covers the curve and gradient types on their
 * own.
 */
#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/presentation/DayNightManager.h"
#include "simulation/presentation/DayNightSwitchItem.h"

namespace Lumora
{
namespace
{
constexpr double Frame = 1.0 / 60.0;

// A night curve that peaks at 0.85 around midnight and drops to 0.1 by day, with one night-only
// group and two street lamps.
class DayNightTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The shader values are global and would carry over from the test before; once cleared,
        // Ratio() answers -1 until a ratio is written.
        Engine::ShaderGlobals::Values() = {};
        lamps = Engine::SceneObject::Create("Lamps");
        for (const char* name : {"LampA", "LampB"})
        {
            auto* lamp = Engine::SceneObject::Create(name, lamps);
            auto* renderer = lamp->AddComponent<Engine::MeshRenderer>();
            renderer->material = std::make_shared<Engine::Material>("StreetLamp");
        }
        auto* object = Engine::SceneObject::Create("DayNightManager");
        // The object stays inactive while its component is added and filled in, so whatever runs
        // on activation already finds the curve, gradient and lamps.
        object->SetActive(false);
        manager = object->AddComponent<DayNightManager>();
        // The ratio changes by 3 per whole day on both slopes: it passes 0.8 at 0.75 + 0.7 / 3 =
        // 0.983, about 23:36, and falls below 0.2 at 0.65 / 3 = 0.217, about 05:12.
        manager->nightRatioCurve = FloatCurve({{0.0f, 0.85f}, {0.25f, 0.1f}, {0.75f, 0.1f}, {1.0f, 0.85f}});
        manager->colorGradient = ColorGradient({{0.0f, {0.2f, 0.25f, 0.5f, 1.0f}}, {0.5f, Engine::Color::White()}});
        manager->streetLamp = lamps;
        object->SetActive(true);
    }

    void StartAt(int hour, int minute)
    {
        SetClock(hour, minute);
        manager->Init();
    }
    // Writes only the record. The manager is not told, so a test must run a frame before it looks
    // for the effect.
    void SetClock(int hour, int minute)
    {
        Corvane::RecordManager::Data().GameHour = hour;
        Corvane::RecordManager::Data().GameMinute = minute;
    }
    static float Ratio() { return Engine::ShaderGlobals::Values().GetFloat(DayNightManager::NightRatio, -1.0f); }
    static bool Night() { return DayNightManager::CurState() == DayNightState::Night; }

    Engine::Runtime runtime;
    Engine::SceneObject* lamps = nullptr;
    DayNightManager* manager = nullptr;
};

TEST_F(DayNightTest, TimeOfDayRunsFromMidnightThroughNoon)
{
    EXPECT_FLOAT_EQ(DayNightManager::TimeOfDay(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(DayNightManager::TimeOfDay(6, 0), 0.25f);
    EXPECT_FLOAT_EQ(DayNightManager::TimeOfDay(12, 0), 0.5f);
    EXPECT_FLOAT_EQ(DayNightManager::TimeOfDay(18, 0), 0.75f);
    // The minutes count as a fraction of the hour: 22:30 is 22.5 / 24 = 0.9375.
    EXPECT_FLOAT_EQ(DayNightManager::TimeOfDay(22, 30), 22.5f / 24.0f);
}

TEST_F(DayNightTest, InitWritesTheShaderValuesOfTheSavedTime)
{
    // Set before Init, which writes the value to the shader halved: 600 becomes 300.
    manager->maskHalfLength = 600.0f;
    StartAt(12, 0);
    const Engine::NamedValues& globals = Engine::ShaderGlobals::Values();
    EXPECT_FLOAT_EQ(Ratio(), 0.1f);
    EXPECT_EQ(globals.GetColor(DayNightManager::NightColor, Engine::Color::Black()), Engine::Color::White());
    EXPECT_FLOAT_EQ(globals.GetFloat(DayNightManager::MaskHalfLength), 300.0f);
    EXPECT_FALSE(Night());
    EXPECT_TRUE(manager->IsInitted());
}

TEST_F(DayNightTest, StartingInTheNightSwitchesAtOnceAndPulsesTheLamps)
{
    // Midnight gives a ratio of 0.85, above 0.8, so Init alone must reach the night state without
    // a frame being run.
    StartAt(0, 0);
    EXPECT_TRUE(Night());
    EXPECT_FALSE(manager->LampPulse().Paused());
    // Both lamps share the one pulsing material.
    auto* a = lamps->Child(0)->GetComponent<Engine::MeshRenderer>();
    auto* b = lamps->Child(1)->GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(a->material, nullptr);
    EXPECT_EQ(a->material, b->material);
    EXPECT_EQ(a->material, manager->LampMaterial());
    // The pulse works on the alpha of the tint, so half a second of frame time must have moved it
    // below 1.
    runtime.Loop().RunFrame(0.5);
    EXPECT_LT(manager->LampMaterial()->Tint().a, 1.0f);
}

TEST_F(DayNightTest, StartingBetweenTheThresholdsShowsTheDay)
{
    // 0.5 lies between 0.2 and 0.8: a start there is day, with the lamps paused.
    manager->nightRatioCurve = FloatCurve({{0.0f, 0.5f}, {1.0f, 0.5f}});
    // The flat curve gives 0.5 at every hour, so 21:00 has no meaning of its own here. The curve
    // has to be replaced before this call because Init evaluates it.
    StartAt(21, 0);
    EXPECT_FALSE(Night());
    EXPECT_TRUE(manager->LampPulse().Paused());
    // The alpha is compared with its own earlier value, so the test does not depend on where a
    // paused pulse rests.
    const float alpha = manager->LampMaterial()->Tint().a;
    runtime.Loop().RunFrame(0.5);
    EXPECT_FLOAT_EQ(manager->LampMaterial()->Tint().a, alpha);
}

TEST_F(DayNightTest, TheStateTurnsOnlyPastTheThresholds)
{
    StartAt(12, 0);
    // Walk the clock minute by minute through a whole day and note where the state turns.
    std::vector<std::pair<int, bool>> turns;
    bool last = Night();
    for (int step = 1; step <= 24 * 60; ++step)
    {
        // Steps run from 12:01 over midnight, where step 720 gives minute 0, back to 12:00 at step
        // 1440. Starting at noon makes nightfall the first turn.
        const int minutes = (12 * 60 + step) % (24 * 60);
        SetClock(minutes / 60, minutes % 60);
        runtime.Loop().RunFrame(Frame);
        if (Night() != last)
        {
            last = Night();
            turns.emplace_back(minutes, last);
            // Each turn happens at the first minute past its threshold.
            const float ratio = Ratio();
            EXPECT_TRUE(last ? ratio > 0.8f : ratio < 0.2f) << minutes << " ratio " << ratio;
        }
    }
    // Exactly two turns in a whole day also show that the state does not flicker while the ratio
    // moves between the thresholds.
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_TRUE(turns[0].second);
    EXPECT_FALSE(turns[1].second);
    // Night falls after 18:00 and ends before 06:00.
    EXPECT_GT(turns[0].first, 18 * 60);
    EXPECT_LT(turns[1].first, 6 * 60);
}

TEST_F(DayNightTest, APausedClockLeavesTheLookAsItIs)
{
    StartAt(12, 0);
    // 42 is a marker the curve cannot produce. It survives ten frames at an unchanged clock, and
    // one new minute replaces it with 0.1.
    Engine::ShaderGlobals::Values().SetFloat(DayNightManager::NightRatio, 42.0f);
    for (int i = 0; i < 10; ++i)
        runtime.Loop().RunFrame(Frame);
    EXPECT_FLOAT_EQ(Ratio(), 42.0f);
    SetClock(12, 1);
    runtime.Loop().RunFrame(Frame);
    EXPECT_FLOAT_EQ(Ratio(), 0.1f);
}

TEST_F(DayNightTest, SwitchItemsFollowTheState)
{
    // The item sits on the parent of the group it switches, so turning the group off leaves the
    // item's own object active and able to turn it on again.
    auto* holder = Engine::SceneObject::Create("NightOnly");
    auto* group = Engine::SceneObject::Create("Lights", holder);
    auto* item = holder->AddComponent<DayNightSwitchItem>();
    item->items = group;
    StartAt(12, 0);
    runtime.Loop().RunFrame(Frame);
    EXPECT_FALSE(group->ActiveSelf());
    SetClock(0, 0);
    // Two frames make the check hold whichever of the manager and the item updates first within a
    // frame.
    runtime.Loop().RunFrame(Frame);
    runtime.Loop().RunFrame(Frame);
    EXPECT_TRUE(group->ActiveSelf());
}

TEST_F(DayNightTest, ASwitchItemWithoutItemsOnlyLogs)
{
    // The capture opens before the component is added, so a message logged on creation would be
    // counted too.
    Engine::ScopedLogCapture capture;
    auto* holder = Engine::SceneObject::Create("Broken");
    holder->AddComponent<DayNightSwitchItem>();
    runtime.Loop().RunFrame(Frame);
    runtime.Loop().RunFrame(Frame);
    int lines = 0;
    for (const auto& line : capture.Lines())
        if (line.text.find("Day night item is null") != std::string::npos)
            ++lines;
    EXPECT_EQ(lines, 2);
}

TEST(DayNightCurveTest, CurvesInterpolateAndHoldTheirEnds)
{
    // The keys are given out of order on purpose and must be sorted. 0.375 lies halfway between
    // 0.25 and 0.5, hence 0.5; outside the keys the end values hold, and an empty curve gives 0.
    const FloatCurve curve({{0.5f, 1.0f}, {0.25f, 0.0f}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.375f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.9f), 1.0f);
    EXPECT_FLOAT_EQ(FloatCurve().Evaluate(0.3f), 0.0f);
    const ColorGradient gradient({{0.0f, Engine::Color::Black()}, {1.0f, Engine::Color::White()}});
    EXPECT_FLOAT_EQ(gradient.Evaluate(0.5f).g, 0.5f);
    EXPECT_EQ(ColorGradient().Evaluate(0.5f), Engine::Color::White());
}

} // namespace
} // namespace Lumora
