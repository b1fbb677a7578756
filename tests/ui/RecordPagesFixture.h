#pragma once

#include <filesystem>
#include <string>

#include "ShippedPagesFixture.h"
#include "engine/io/Preferences.h"
#include "framework/app/record/RecordManager.h"
#include "framework/app/startup/RecordPageServices.h"
#include "framework/core/GameSettingsPrefs.h"

// The shipped pages over a fresh saved record in a folder of the test's own, with the page
// manager's currency services on that record.
class RecordPages : public ShippedPages
{
protected:
    explicit RecordPages(const std::string& prefix)
    {
        folder = std::filesystem::temp_directory_path() /
                 (prefix + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Engine::Preferences::Open(folder / "prefs.json");
        Corvane::GameSettingsPrefs::ClearCacheForRestart();
        Engine::SceneObject::Create("RecordManager")->AddComponent<Corvane::RecordManager>();
        Corvane::InstallRecordPageServices();
    }
    ~RecordPages() override
    {
        Corvane::GameSettingsPrefs::ClearCacheForRestart();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
};
