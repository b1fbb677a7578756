/*
 * Gives the start-up tests a small, controlled world: a temporary resource folder, configuration
 * texts held in a map, and start-up steps replaced by recorders. SetUp prepares all of it before
 * the runtime exists, a test may then alter the texts or steps, and CreateSplash sets the start-up
 * going. TearDown destroys the runtime first and then puts the static state back, since the steps,
 * text source and configuration caches would otherwise carry over into the next test.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiComponents.h"
#include "framework/core/AppConfig.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/ResourcesManager.h"
#include "framework/app/startup/CorvaneManager.h"
#include "framework/app/startup/SplashCanvas.h"
#include "framework/app/startup/StartupComponents.h"
#include "config/assets/GameConfig.h"
#include "config/assets/StoreConfig.h"
#include "config/assets/UIConfig.h"
#include "config/assets/AudioConfig.h"

// A fresh runtime, a data folder holding only an empty game scene, and configuration assets
// given as texts. Every framework step is a stand-in that records its name, so nothing heavier
// than the splash itself runs.
class StartupFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::UI::RegisterComponents();
        Corvane::RegisterStartupComponents();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() / ("lumora-startup-" + std::string(info->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "Scenes");
        std::ofstream(folder / "Scenes" / "Game.json") << R"([{"name": "GameRoot"}])";
        Engine::Resources::SetRoot(folder);
        assets = {{"GooglePlay/BuildConfig", "{}"},
                  {"GooglePlay/AppConfig", R"({"Version": "2.0", "BundleVersionCode": 5})"},
                  {"GooglePlay/GameConfig", "{}"},
                  {"GooglePlay/StoreConfig", "{}"},
                  {"GooglePlay/UIConfig", "{}"},
                  {"GooglePlay/AudioConfig", "{}"}};
        // The map is searched on each request, so a test can change or erase an entry after SetUp.
        // The lambda holds this fixture's pointer, so TearDown has to remove it.
        Corvane::ResourcesManager::SetTextSource([this](std::string_view path) -> std::optional<std::string> {
            auto found = assets.find(std::string(path));
            return found != assets.end() ? std::optional<std::string>(found->second) : std::nullopt;
        });
        // Drops configuration cached by an earlier test, so that the texts above are the ones
        // read.
        UnloadAssets();
        Corvane::CorvaneManager::ResetSteps();
        // Each recorder keeps its own copy of the step's name and appends it to ran, so ran shows
        // both which steps ran and in what order.
        for (const auto& steps : {Corvane::CorvaneManager::PreInitSteps(), Corvane::CorvaneManager::PostInitSteps()})
            for (const auto& step : steps)
                Corvane::CorvaneManager::SetStep(step.name, [this, name = step.name] { ran.push_back(name); });
        runtime = std::make_unique<Engine::Runtime>();
    }

    void TearDown() override
    {
        // Goes first, so that the scene objects are gone before the steps and the text source they
        // may use.
        runtime.reset();
        Corvane::CorvaneManager::ResetSteps();
        Corvane::SplashCanvas::SetSkipCountdown(false);
        Corvane::ResourcesManager::SetTextSource(nullptr);
        UnloadAssets();
        std::filesystem::remove_all(folder);
    }

    static void UnloadAssets()
    {
        Corvane::BuildConfig::UnloadForTests();
        Corvane::AppConfig::UnloadForTests();
        Lumora::GameConfig::UnloadForTests();
        Lumora::StoreConfig::UnloadForTests();
        Lumora::UIConfig::UnloadForTests();
        Lumora::AudioConfig::UnloadForTests();
    }

    // The splash as the first scene creates it.
    Corvane::SplashCanvas& CreateSplash()
    {
        auto* object = Engine::SceneObject::Create("SplashCanvas");
        // Adding the component already runs the start-up steps, so ran and the failed step can be
        // checked without running a frame.
        return *object->AddComponent<Corvane::SplashCanvas>();
    }

    bool GameSceneIsIn() const { return Engine::SceneManager::FindScene("Game") != nullptr; }

    std::filesystem::path folder;
    std::map<std::string, std::string> assets;
    std::vector<std::string> ran;
    std::unique_ptr<Engine::Runtime> runtime;
};
