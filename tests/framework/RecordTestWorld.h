#pragma once

#include "ShippedText.h"

#include "config/assets/GameConfig.h"
#include "config/assets/StoreConfig.h"
#include "config/lumora/TableManager.h"
#include "engine/TempDir.h"
#include "engine/app/Runtime.h"
#include "engine/core/WallClock.h"
#include "engine/io/Files.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/ResourcesManager.h"
#include "framework/app/record/IOUtils.h"
#include "framework/app/record/RecordHooks.h"
#include "framework/app/record/RecordManager.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

// A key for test files only; the game's own key is a setting of the build's data.
inline constexpr const char* RecordTestKey = "00112233445566778899aabbccddeeff";

// One clean run for the save tests: an engine runtime, a temporary persistent data directory, the
// test key, a manual wall clock, the shipped tables and assets with some documents replaced, and
// the record hooks at their defaults.
class RecordTestWorld
{
public:
    using Documents = std::map<std::string, std::string>; // resource path -> replacement text

    explicit RecordTestWorld(Documents replaced = {},
                             Engine::DateTime start = *Engine::DateTime::FromParts(2026, 12, 26, 10, 0, 0))
        : documents_(std::move(replaced)), clock_(std::make_shared<Engine::ManualClock>(start)), clockOverride_(clock_)
    {
        Engine::Files::SetPersistentDataDir(dir_.Path());
        Corvane::IOUtils::UseKey(RecordTestKey);
        ResetHooks();
        Corvane::ResourcesManager::SetTextSource([this](std::string_view path) { return Text(path); });
        UnloadAssets();
        try
        {
            Cfg::Lumora::TableManager::Init();
        }
        catch (...)
        {
            Corvane::ResourcesManager::SetTextSource(nullptr);
            throw;
        }
    }

    ~RecordTestWorld()
    {
        ResetHooks();
        Corvane::ResourcesManager::SetTextSource(nullptr);
        UnloadAssets();
        Corvane::IOUtils::UseKey({});
        Engine::Files::SetPersistentDataDir({});
    }

    RecordTestWorld(const RecordTestWorld&) = delete;
    RecordTestWorld& operator=(const RecordTestWorld&) = delete;

    Engine::Runtime& Runtime() { return *runtime_; }
    Engine::ManualClock& Clock() { return *clock_; }
    const std::filesystem::path& DataDir() const { return dir_.Path(); }
    std::filesystem::path SaveDir() const { return dir_.Path() / "Save"; }
    std::filesystem::path SavePath() const { return SaveDir() / "SaveData.sav"; }
    std::filesystem::path BackupPath() const { return SaveDir() / "SaveData.sav.bak"; }

    // Ends the run and starts the next one on the same files, as a restart of the game does.
    void Restart()
    {
        runtime_.reset();
        runtime_ = std::make_unique<Engine::Runtime>();
    }

    void Frames(int count, double step = 1.0 / 60.0)
    {
        for (int i = 0; i < count; ++i)
            runtime_->Loop().RunFrame(step);
    }

    // The loaded assets, or the values a new asset starts with when the data has none.
    static const Lumora::GameConfig& Game()
    {
        static const Lumora::GameConfig defaults;
        const Lumora::GameConfig* config = Lumora::GameConfig::Instance();
        return config ? *config : defaults;
    }
    static const Lumora::StoreConfig& Store()
    {
        static const Lumora::StoreConfig defaults;
        const Lumora::StoreConfig* config = Lumora::StoreConfig::Instance();
        return config ? *config : defaults;
    }

    static void ResetHooks()
    {
        Corvane::RecordHooks::SetNovice(nullptr);
        Corvane::RecordHooks::SetSeasonPass(nullptr);
        Corvane::RecordHooks::SetShopwindowMovies(nullptr);
        Corvane::RecordHooks::SetGame(nullptr);
        Corvane::RecordHooks::SetAnalytics(nullptr);
    }

private:
    static void UnloadAssets()
    {
        Lumora::GameConfig::UnloadForTests();
        Lumora::StoreConfig::UnloadForTests();
        Corvane::BuildConfig::UnloadForTests();
    }

    std::optional<std::string> Text(std::string_view path) const
    {
        if (auto it = documents_.find(std::string(path)); it != documents_.end())
            return it->second;
        return ShippedText(path);
    }

    TempDir dir_;
    Documents documents_;
    std::shared_ptr<Engine::ManualClock> clock_;
    Engine::ScopedClockOverride clockOverride_;
    std::unique_ptr<Engine::Runtime> runtime_ = std::make_unique<Engine::Runtime>();
};
