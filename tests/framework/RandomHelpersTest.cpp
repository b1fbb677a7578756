/*
 * Checks the random and list helpers at the edges of their ranges by replacing the random source
 * with a scripted one. Each test queues the exact draws a helper will read, in the order it reads
 * them, and then compares the result with a value worked out by hand. Helpers that cannot pick
 * fall back to a default key, index 0 or a null pointer, and some of them also log.
 */
#include "framework/core/ListExtensions.h"
#include "framework/core/RandomUtil.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

using Corvane::ListExtensions;
using Corvane::RandomUtil;
using Corvane::RateMap;

namespace
{

class RandomHelpers : public ::testing::Test
{
protected:
    // Must stay above the override, whose initializer reads it.
    std::shared_ptr<Engine::ScriptedRandom> script = std::make_shared<Engine::ScriptedRandom>();
    Engine::ScopedRandomOverride random{script};
};

// RandomInt(1, total) reads one float between 1 and total + 1 and cuts it to a whole number.
TEST_F(RandomHelpers, RandomRateWalksTheKeysInInsertionOrder)
{
    RateMap<int> rates;
    rates[9] = 3; // added first although it sorts last
    rates[7] = 1;
    struct Case
    {
        float draw;
        int key;
    };
    // The total is 4: key 9 owns 1 to 3 and key 7 owns 4. A draw of 5.0 is the very end of the
    // float range and must still give the last key instead of running past it.
    for (const Case c : {Case{1.0f, 9}, Case{3.99f, 9}, Case{4.0f, 7}, Case{5.0f, 7}})
    {
        script->QueueFloat(c.draw);
        EXPECT_EQ(RandomUtil::RandomRate(rates), c.key) << "draw " << c.draw;
    }
}

TEST_F(RandomHelpers, RandomRateWithoutPositiveWeightsWarnsAndAnswersTheEmptyKey)
{
    RateMap<int> rates;
    rates[1001] = 0;
    rates[1002] = 0;
    Engine::ScopedLogCapture log;
    script->QueueFloat(1.5f);
    // The answer is the default int, not one of the stored keys, so a caller can't take it for a
    // real pick.
    EXPECT_EQ(RandomUtil::RandomRate(rates), 0);
    EXPECT_TRUE(log.Contains(" RandomRate total = 0 !!! "));
}

TEST_F(RandomHelpers, RandomIntIncludesBothEndsAndNothingBeyond)
{
    struct Case
    {
        int min, max;
        float draw;
        int expected;
    };
    // The upper end of the float range is one past max, so a draw landing exactly there is held
    // back: 2.0 gives 1 for 0..1, and -1.0 gives -2 for -5..-2.
    for (const Case c : {Case{3, 3, 3.7f, 3}, Case{0, 1, 0.0f, 0}, Case{0, 1, 1.2f, 1}, Case{0, 1, 2.0f, 1},
                         Case{-5, -2, -1.0f, -2}})
    {
        script->QueueFloat(c.draw);
        EXPECT_EQ(RandomUtil::RandomInt(c.min, c.max), c.expected) << c.min << ".." << c.max << " draw " << c.draw;
    }
}

TEST_F(RandomHelpers, BoxMullerStaysInTheUnitRangeAndIsNeverNaN)
{
    struct Case
    {
        float mu, sigma, u1, u2, expected;
    };
    for (const Case c : {
             Case{0.5f, 0.2f, 0.0f, 0.0f, 1.0f},  // infinite magnitude, positive cosine
             Case{0.5f, 0.2f, 0.0f, 0.5f, 0.0f},  // infinite magnitude, negative cosine
             Case{0.5f, 0.0f, 0.0f, 0.3f, 0.5f},  // zero sigma times infinity: the mean
             Case{1.7f, 0.0f, 0.4f, 0.3f, 1.0f},  // zero sigma: the mean, clamped
             Case{0.5f, 0.1f, 1.0f, 0.9f, 0.5f},  // u1 = 1: no spread at all
         })
    {
        // The first value sets the magnitude and the second the angle, so the queue order matters.
        // At u1 = 0 the logarithm makes the magnitude infinite, and u2 = 0.5 gives a cosine of -1,
        // which clamps the result to 0.
        script->QueueFloat(c.u1);
        script->QueueFloat(c.u2);
        float value = RandomUtil::RandomBoxMuller(c.mu, c.sigma);
        EXPECT_FALSE(std::isnan(value));
        EXPECT_NEAR(value, c.expected, 1e-6f) << "mu " << c.mu << " sigma " << c.sigma << " u1 " << c.u1;
    }
}

TEST_F(RandomHelpers, WeightedRandomNeverPicksAZeroWeight)
{
    const std::vector<char> list{'a', 'b'};
    struct Case
    {
        std::vector<int> weights;
        int draw;
        int expected;
    };
    // Draws count from 0 here. With weights 0 and 5 both draw 0 and draw 4 land in the second
    // entry; with 3, 0 and 9 a draw of 2 is still inside the first. When all weights are zero the
    // answer is index 0.
    for (const Case& c : {Case{{1, 1}, 0, 0}, Case{{1, 1}, 1, 1}, Case{{0, 5}, 0, 1}, Case{{0, 5}, 4, 1},
                          Case{{0, 0}, 0, 0}, Case{{3, 0, 9}, 2, 0}})
    {
        script->QueueInt(c.draw);
        EXPECT_EQ(ListExtensions::WeightedRandom(list, c.weights), c.expected) << "draw " << c.draw;
    }

    Engine::ScopedLogCapture log;
    // Fewer weights than elements is reported in the log and answered with index 0.
    EXPECT_EQ(ListExtensions::WeightedRandom(list, {4}), 0);
    EXPECT_TRUE(log.Contains("权重个数应等于列表元素个数"));
}

TEST_F(RandomHelpers, PicksFromEmptyListsOrFailedFiltersAnswerNone)
{
    std::vector<int> empty;
    EXPECT_EQ(ListExtensions::GetRandomItem(empty), nullptr);

    std::array<int, 4> values{1, 3, 5, 6};
    EXPECT_EQ(ListExtensions::GetRandomItem(values, [](int v) { return v > 10; }), nullptr);
    for (int draw : {0, 0, 0})
        script->QueueInt(draw);
    // 6 is the one even value and sits last, so the queued zeros must not hand out the unfiltered
    // first element.
    const int* even = ListExtensions::GetRandomItem(values, [](int v) { return v % 2 == 0; });
    ASSERT_NE(even, nullptr);
    EXPECT_EQ(*even, 6);

    std::vector<int>* none = nullptr;
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(none));
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(&empty));
}

TEST_F(RandomHelpers, ShuffleSwapsFromTheBack)
{
    std::vector<int> list{1, 2, 3};
    script->QueueInt(0); // swap positions 0 and 2
    script->QueueInt(0); // swap positions 0 and 1
    ListExtensions::Shuffle(list);
    // The first swap turns 1, 2, 3 into 3, 2, 1 and the second gives 2, 3, 1.
    EXPECT_EQ(list, (std::vector<int>{2, 3, 1}));

    // Nothing is queued for this call, as one element leaves no swap to draw for.
    std::vector<int> single{4};
    ListExtensions::Shuffle(single);
    EXPECT_EQ(single, std::vector<int>{4});
}

} // namespace
