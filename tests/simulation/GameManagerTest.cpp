#include <filesystem>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "config/lumora/TableManager.h"
#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "framework/record/RecordHooks.h"
#include "framework/record/RecordManager.h"
#include "framework/startup/CorvaneManager.h"
#include "simulation/GameManager.h"
#include "simulation/GameServices.h"

using Lumora::GameManager;
using Lumora::GameServices;
using Lumora::StandInLog;

namespace
{

class ThrowingWorldUI : public Lumora::WorldUIService
{
public:
    void InitWorldUI() override { throw std::runtime_error("no poster pool"); }
};

// The shipped tables, an empty persistent data folder (a new player) and the stand-ins.
class GameManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Resources::SetRoot(Engine::Resources::ResolveRoot({}));
        if (!Cfg::Lumora::TableManager::IsInitialized())
            Cfg::Lumora::TableManager::Init();
        folder = std::filesystem::temp_directory_path() /
                 ("lumora-game-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        Engine::Files::SetPersistentDataDir(folder);
        GameServices::Reset();
        StandInLog::Clear();
        runtime = std::make_unique<Engine::Runtime>();
    }
    void TearDown() override
    {
        runtime.reset();
        GameServices::Reset();
        GameManager::SetSkipTutorial(false);
        std::filesystem::remove_all(folder);
    }
    GameManager& StartGame()
    {
        auto* game = Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
        runtime->Loop().RunFrame(1.0 / 60.0);
        return *game;
    }

    std::filesystem::path folder;
    std::unique_ptr<Engine::Runtime> runtime;
};

TEST_F(GameManagerTest, StartCallsTheServicesInTheirOrderAndANewPlayerPlaysPastTheTutorial)
{
    GameManager& game = StartGame();
    const std::vector<std::string> expected = {
        "CameraController.Init", "FlyItemManager.Init", "TipsPopManager.Init", "WorldUI.Init",
        "SeasonPassManager.Init", "TaskManager.Init", "GuideManager.Init", "DialogManager.Init",
        "NoviceManager.Init", "EntranceController.CanSpawn"};
    EXPECT_EQ(StandInLog::Calls(), expected);
    EXPECT_TRUE(game.Initted());
    EXPECT_FALSE(Corvane::RecordHooks::Novice().IsNovice());
}

TEST_F(GameManagerTest, AFailingStepStopsTheStartWithItsName)
{
    GameServices::SetWorldUI(std::make_shared<ThrowingWorldUI>());
    Engine::ScopedLogCapture log;
    GameManager& game = StartGame();
    EXPECT_FALSE(game.Initted());
    EXPECT_EQ(Corvane::CorvaneManager::FailedStep(), "WorldUI.Init");
    EXPECT_TRUE(log.Contains("Start-up stopped at WorldUI.Init: no poster pool"));
    EXPECT_EQ(StandInLog::Calls().back(), "TipsPopManager.Init") << "no later step ran";
}

TEST_F(GameManagerTest, QuickPassCountsDownInRealTimeAndSettlesAtZero)
{
    StartGame();
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    record.QuickPassDuration = 0.01f;
    runtime->Loop().RunFrame(0.02);
    EXPECT_NEAR(record.QuickPassDuration, -0.01f, 1e-6f);
    runtime->Loop().RunFrame(0.02);
    EXPECT_EQ(record.QuickPassDuration, 0.0f);
}

} // namespace
