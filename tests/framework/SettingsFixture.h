#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/WallClock.h"
#include "engine/io/Preferences.h"
#include "framework/core/GameSettingsPrefs.h"

// A fresh preferences file and settings caches per test, and a wall clock that stands still at
// 2026-03-28 12:00:00.7 until the test moves it.
class SettingsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 ("lumora-framework-" + std::string(info->test_suite_name()) + "-" + info->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Engine::Preferences::Open(folder / "prefs.json");
        Corvane::GameSettingsPrefs::ClearCacheForRestart();
    }

    void TearDown() override
    {
        Corvane::GameSettingsPrefs::ClearCacheForRestart();
        std::filesystem::remove_all(folder);
    }

    // What the next start of the game sees: the file as saved, no caches.
    void Restart()
    {
        ASSERT_TRUE(Engine::Preferences::Save());
        Engine::Preferences::Open(folder / "prefs.json");
        Corvane::GameSettingsPrefs::ClearCacheForRestart();
    }

    static Engine::DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, std::int64_t ticks = 0)
    {
        return *Engine::DateTime::FromParts(y, mo, d, h, mi, s, ticks);
    }

    std::filesystem::path folder;
    std::shared_ptr<Engine::ManualClock> clock =
        std::make_shared<Engine::ManualClock>(At(2026, 3, 28, 12, 0, 0, 7'000'000));
    Engine::ScopedClockOverride clockOverride{clock};
};
