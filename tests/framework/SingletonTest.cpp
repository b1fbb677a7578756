/*
 * Checks the lifetime of a Singleton: the object is made on first use, or an existing component is
 * adopted, it is kept through scene loads, and after its destruction nothing is handed out until a
 * new runtime begins. Each test owns its runtime, because that is what bounds the singleton's
 * life.
 */
#include "framework/core/Singleton.h"

#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace
{

class ProbeManager : public Corvane::Singleton<ProbeManager>
{
public:
    int awakeInstances = 0;

protected:
    // Calling Instance() from inside creation would miss the object, or make a second one, unless
    // it is registered before this hook runs.
    void OnCreate() override { awakeInstances = Instance() == this ? 1 : 0; }
};

class PlacedManager : public Corvane::Singleton<PlacedManager>
{
};

TEST(Singleton, CreatesOneObjectNamedAfterTheClassThatSurvivesSceneLoads)
{
    Engine::Runtime runtime;
    ProbeManager* first = ProbeManager::Instance();
    ProbeManager* second = ProbeManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->Owner().Name(), "ProbeManager");
    // Its own OnCreate already finds it.
    EXPECT_EQ(first->awakeInstances, 1);
    EXPECT_EQ(Engine::SceneManager::FindObjectsOfType<ProbeManager>(true).size(), 1u);

    Engine::SceneManager::CreateScene("Game");
    runtime.Loop().RunFrame(1.0 / 60.0);
    EXPECT_EQ(ProbeManager::Instance(), first);
    // The object lives in a separate scene, which is why creating "Game" leaves it alone.
    EXPECT_EQ(first->Owner().OwnerScene()->Name(), "KeepAcrossScenes");
}

TEST(Singleton, FindsAPlacedManagerAndAnswersNoneForTheRunOnceOneIsDestroyed)
{
    {
        Engine::Runtime runtime;
        auto* holder = Engine::SceneObject::Create("Managers");
        auto* placed = holder->AddComponent<PlacedManager>();
        holder->SetActive(false);
        // Found although its object is inactive.
        EXPECT_EQ(PlacedManager::Instance(), placed);

        Engine::Destroy(holder);
        runtime.Loop().RunFrame(1.0 / 60.0);
        EXPECT_EQ(PlacedManager::Instance(), nullptr);
        // A newly placed component does not revive the singleton within the same run.
        Engine::SceneObject::Create("Again")->AddComponent<PlacedManager>();
        EXPECT_EQ(PlacedManager::Instance(), nullptr);
    }
    // A new run starts clean.
    Engine::Runtime next;
    EXPECT_NE(PlacedManager::Instance(), nullptr);
}

} // namespace
