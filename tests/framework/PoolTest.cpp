/*
 * Exercises Pool and PoolManager with real scene objects, so each test needs the fixture's live
 * runtime before it builds a pool. The tests take copies, switch them off or hand them back, and
 * check which copy the next take returns. Scripted draws steer the weighted pools, and a long
 * random run compares the pool with a plain scan of its list. Errors are checked through log
 * captures, which must be open before the call that logs.
 */
#include "framework/core/pool/PoolManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>
#include <set>

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Template.h"

using Corvane::Pool;
using Corvane::PoolManager;

namespace
{

class PoolTest : public ::testing::Test
{
protected:
    static std::unique_ptr<Engine::Template> MakeTemplate(const std::string& name)
    {
        return Engine::Template::FromJson("Test/" + name, nlohmann::ordered_json{{"name", name}});
    }

    // Borrows the fixture's label template through a raw pointer, so a pool built from these
    // settings must not outlive the fixture. The type keeps its default, and tests that need
    // several templates set it themselves.
    Pool::PoolSettings Settings(int size, bool grow) const
    {
        Pool::PoolSettings settings;
        settings.name = "TipsPop";
        settings.singlePoolPrefab = label.get();
        settings.size = size;
        settings.autoSizeIncrement = grow;
        return settings;
    }

    // Declared before the templates, so it is built first and destroyed last.
    Engine::Runtime runtime;
    std::unique_ptr<Engine::Template> label = MakeTemplate("Label");
    std::unique_ptr<Engine::Template> bus = MakeTemplate("Bus");
};

TEST_F(PoolTest, FillsOnFirstTakeGrowsByOneAndReusesReturnedObjects)
{
    // Construction leaves the pool unfilled. The first take creates the two copies "Label 1" and
    // "Label 2", and the third take finds none free and adds one whose number carries an "e".
    Pool pool(Settings(2, true));
    EXPECT_FALSE(pool.inited);
    Engine::SceneObject* a = pool.GetPooledObject(true);
    Engine::SceneObject* b = pool.GetPooledObject(true);
    Engine::SceneObject* c = pool.GetPooledObject(true);
    EXPECT_EQ(std::set<Engine::SceneObject*>({a, b, c}).size(), 3u);
    EXPECT_EQ(a->Name(), "Label 1");
    EXPECT_EQ(b->Name(), "Label 2");
    EXPECT_EQ(c->Name(), "Label e3");
    EXPECT_EQ(PoolManager::SpawnedObjectsAmount(), 3);

    // Switching a copy off is enough to free it, with no call to the pool.
    a->SetActive(false);
    EXPECT_EQ(pool.GetPooledObject(true), a);
}

TEST_F(PoolTest, WithoutGrowthAFullPoolAnswersNoneAndAnInactiveTakeStaysFree)
{
    Pool pool(Settings(2, false));
    // Taking without activation leaves the copy switched off, so it still counts as free and the
    // next take returns the same one. The two active takes below then use up both copies.
    Engine::SceneObject* first = pool.GetPooledObject(false);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(pool.GetPooledObject(false), first);
    pool.GetPooledObject(true);
    pool.GetPooledObject(true);
    EXPECT_EQ(pool.GetPooledObject(true), nullptr);

    pool.ReturnToPoolEverything();
    EXPECT_NE(pool.GetPooledObject(true), nullptr);
}

TEST_F(PoolTest, MultiTemplatePoolsDrawByWeightAndGiveAnyShortfallToTheFirst)
{
    auto script = std::make_shared<Engine::ScriptedRandom>();
    Engine::ScopedRandomOverride random(script);
    Pool::PoolSettings settings;
    settings.name = "Vehicles";
    settings.type = Pool::PoolType::Multi;
    settings.size = 1;
    struct Case
    {
        int weight0, weight1;
        float draw; // RandomInt(1, 100) cuts a float between 1 and 101
        const char* expected;
        bool logsError;
    };
    // With 30 and 70 the first template owns 1 to 30, so 30.5 is cut to 30 and gives Label while
    // 31 gives Bus. With 30 and 50 the sum is 80: 80.2 still gives Bus, but 81 lies past the sum,
    // logs the error and falls back to the first.
    for (const Case& c : {Case{30, 70, 1.0f, "Label", false}, Case{30, 70, 30.5f, "Label", false},
                          Case{30, 70, 31.0f, "Bus", false}, Case{30, 70, 100.9f, "Bus", false},
                          Case{30, 50, 80.2f, "Bus", false}, Case{30, 50, 81.0f, "Label", true}})
    {
        settings.multiPoolPrefabsList = {{label.get(), c.weight0, false}, {bus.get(), c.weight1, false}};
        Pool pool(settings);
        // The take consumes this value, so it must be queued first.
        script->QueueFloat(c.draw);
        Engine::ScopedLogCapture log;
        Engine::SceneObject* taken = pool.GetPooledObject(true);
        ASSERT_NE(taken, nullptr);
        EXPECT_EQ(taken->Name().substr(0, taken->Name().find(' ')), c.expected) << c.weight1 << " draw " << c.draw;
        EXPECT_EQ(log.Contains("is out of weights sum range at pool: \"Vehicles\""), c.logsError) << c.draw;
    }
}

TEST_F(PoolTest, RecalculatedWeightsShareTheRestAmongTheUnlocked)
{
    Pool::PoolSettings settings;
    settings.type = Pool::PoolType::Multi;
    settings.multiPoolPrefabsList = {{label.get(), 20, true}, {bus.get(), 0, false}, {bus.get(), 0, false},
                                     {label.get(), 0, false}};
    Pool pool(settings);
    pool.RecalculateWeights();
    std::vector<int> weights;
    for (const auto& prefab : pool.multiPoolPrefabsList)
        weights.push_back(prefab.weight);
    // The locked 20 leaves 80 for three entries: 26 each with 2 left over, which go one apiece to
    // the first two unlocked ones, 27, 27 and 26. The four weights add up to 100.
    EXPECT_EQ(weights, (std::vector<int>{20, 27, 27, 26}));
    EXPECT_TRUE(pool.IsAllPrefabsAssigned());
}

TEST_F(PoolTest, ManagerRegistersPoolsByNameAndRefusesDuplicates)
{
    Pool* pool = PoolManager::AddPool(Settings(1, true));
    ASSERT_NE(pool, nullptr);
    EXPECT_TRUE(pool->inited);
    EXPECT_EQ(PoolManager::GetPoolByName("TipsPop"), pool);

    Engine::ScopedLogCapture log;
    // The name alone decides, so a different size does not help, and the pool registered first
    // stays in place.
    EXPECT_EQ(PoolManager::AddPool(Settings(3, true)), nullptr);
    EXPECT_TRUE(log.Contains("[Pool manager] Adding a new pool failed. Name \"TipsPop\" already exists."));
    EXPECT_EQ(PoolManager::GetPoolByName("TipsPop"), pool);

    PoolManager::DestroyPool(pool);
    EXPECT_FALSE(PoolManager::PoolExists("TipsPop"));
    EXPECT_TRUE(PoolManager::IsAllPrefabsAssignedAtPool(5));
}

TEST_F(PoolTest, APoolWithoutTemplateLogsAndHandsOutNothing)
{
    Pool::PoolSettings settings = Settings(2, true);
    settings.singlePoolPrefab = nullptr;
    Pool pool(settings);
    // Opened after the pool is built, so the message has to come from the take.
    Engine::ScopedLogCapture log;
    EXPECT_EQ(pool.GetPooledObject(true), nullptr);
    EXPECT_TRUE(log.Contains("[PoolManager] There's no attached prefab at pool: \"TipsPop\""));
}

// Whatever was switched off, taken without being switched on, or switched off under a switched-off
// parent, a take hands out the first free copy of the list, as a look at every copy would.
TEST_F(PoolTest, ATakeHandsOutTheFirstFreeCopyWhateverFreedIt)
{
    Pool pool(Settings(4, true));
    pool.Initialize();
    Engine::SceneObject* shelf = Engine::SceneObject::Create("Shelf");
    std::mt19937 draw(11);
    // The reference answer: it scans the whole list in order and skips handles whose object is
    // gone. It reads ActiveSelf, the copy's own switch, not the state of its parents.
    const auto firstFree = [&pool]() -> Engine::SceneObject* {
        for (const auto& handle : pool.pooledObjects)
            if (Engine::SceneObject* object = handle.Get(); object != nullptr && !object->ActiveSelf())
                return object;
        return nullptr;
    };
    std::vector<Engine::SceneObject*> taken;
    for (int step = 0; step < 2000; ++step)
    {
        // 0 to 3 take a copy, with 0 leaving it switched off; 4 to 8 give one back directly and 9
        // does so under the shelf.
        const int what = std::uniform_int_distribution<int>(0, 9)(draw);
        if (what < 4 || taken.empty())
        {
            // Computed before the take, because an activating take changes which copy is free.
            Engine::SceneObject* expected = firstFree();
            const bool activate = what != 0;
            Engine::SceneObject* got = pool.GetPooledObject(activate);
            if (expected != nullptr)
                ASSERT_EQ(got, expected) << "step " << step;
            else
                ASSERT_EQ(got->Name().find(" e"), 5u) << "a full pool grows by one";
            // A copy taken without activation is still free, so it is not listed as taken.
            if (activate)
                taken.push_back(got);
            continue;
        }
        const auto at = std::uniform_int_distribution<std::size_t>(0, taken.size() - 1)(draw);
        Engine::SceneObject* object = taken[at];
        taken.erase(taken.begin() + static_cast<std::ptrdiff_t>(at));
        if (what == 9)
        {
            // Given back while its parent is switched off, and back under the pool afterwards.
            object->SetParent(shelf);
            // The shelf goes off first, so the copy is switched off under an inactive parent.
            // Switching the shelf on again must not make the copy count as taken, since its own
            // switch stays off.
            shelf->SetActive(false);
            object->SetActive(false);
            shelf->SetActive(true);
        }
        else
            object->SetActive(false);
    }
}

} // namespace
