/*
 * Checks the random sources: a seeded one that repeats its sequence, a scripted one that hands out
 * queued values, and the scoped override that decides which source the global Random functions
 * draw from. The seeded tests use their own generators and leave the global source alone. The
 * other tests install a source for a scope, and it is gone when the scope ends.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace
{

TEST(Random, ASeedRepeatsItsSequenceAndTheSequenceIsFixed)
{
    Engine::SeededRandom a(42), b(7);
    b.Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 100; ++i)
    {
        const int x = a.Range(0, 1000);
        // Both generators make the same calls in the same order; an extra draw on one side would
        // put them out of step.
        ASSERT_EQ(x, b.Range(0, 1000));
        ASSERT_EQ(a.Value(), b.Value());
        first.push_back(x);
    }
    // Seeds differing only in the high half give different runs.
    Engine::SeededRandom high(42 + (1ULL << 32));
    std::vector<int> other;
    for (int i = 0; i < 100; ++i)
        other.push_back(high.Range(0, 1000));
    EXPECT_NE(first, other);
    // Pinned values: a change of engine or mapping would break every recorded --seed run.
    Engine::SeededRandom pinned(1);
    // Braces matter here: the elements of a braced list are evaluated from left to right, so the
    // three draws land in the order they were made.
    const std::vector<int> expected{pinned.Range(0, 100), pinned.Range(0, 100), pinned.Range(0, 100)};
    EXPECT_EQ(expected, (std::vector<int>{66, 66, 39}));
}

// Int ranges leave out their upper end while float ranges may return it. Float bounds given in
// reverse are accepted, but an int range that is empty or reversed answers its first argument.
TEST(Random, RangesStayInsideTheirBounds)
{
    Engine::SeededRandom random(3);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i)
    {
        const int x = random.Range(-2, 3);
        ASSERT_GE(x, -2);
        ASSERT_LT(x, 3);
        seen.insert(x);
        const float f = random.Range(1.5f, 2.5f);
        ASSERT_GE(f, 1.5f);
        ASSERT_LE(f, 2.5f);
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float reversed = random.Range(5.0f, -5.0f);
        ASSERT_GE(reversed, -5.0f);
        ASSERT_LE(reversed, 5.0f);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(random.Range(3, 3), 3);
    EXPECT_EQ(random.Range(3, 1), 3);
    EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
    // The whole int range does not overflow.
    const int wide = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    // The span is 2^32 - 1, more than an int can hold, and the upper end is still left out.
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(Random, ScriptedValuesComeBackInOrderClampedToTheRange)
{
    auto script = std::make_shared<Engine::ScriptedRandom>();
    Engine::ScopedRandomOverride scoped(script);
    script->QueueInt(4);
    script->QueueInt(99);
    script->QueueInt(-7);
    script->QueueFloat(0.25f);
    script->QueueFloat(3.0f);
    // Ints and floats wait in separate queues. In 0..9 the 99 becomes 9, the last value allowed,
    // and -7 becomes 0. A queued float is the result itself, not a fraction of the range, so 3 is
    // clamped to 2.
    EXPECT_EQ(Engine::Random::Range(0, 10), 4);
    EXPECT_EQ(Engine::Random::Range(0, 10), 9);
    EXPECT_EQ(Engine::Random::Range(0, 10), 0);
    EXPECT_EQ(Engine::Random::Value(), 0.25f);
    EXPECT_EQ(Engine::Random::Range(1.0f, 2.0f), 2.0f);
    EXPECT_EQ(script->PendingInts(), 0u);
    EXPECT_EQ(script->PendingFloats(), 0u);
    // Past the script, draws still answer inside the range.
    const int later = Engine::Random::Range(5, 8);
    EXPECT_GE(later, 5);
    EXPECT_LT(later, 8);
}

TEST(Random, OverrideRestoresThePreviousSource)
{
    const auto before = Engine::Random::Source();
    {
        Engine::ScopedRandomOverride scoped(std::make_shared<Engine::SeededRandom>(9));
        EXPECT_NE(Engine::Random::Source(), before);
        // Seeding inside the scope must not change which source is put back afterwards.
        Engine::Random::Seed(9);
    }
    EXPECT_EQ(Engine::Random::Source(), before);
}

} // namespace
