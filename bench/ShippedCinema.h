#pragma once

// The shipped game scene started the way the game starts it, with every component the game
// registers, on a save in which every district is open, every facility stands at its top (or a
// middle) level and the tutorial is over: the game's own walkable surface with every facility's
// cut, its customers, vehicles, districts and pages.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "config/lumora/FacilityData.h"
#include "config/lumora/TableManager.h"
#include "config/lumora/TbDistricts.h"
#include "engine/app/Runtime.h"
#include "engine/io/Files.h"
#include "engine/nav/NavWorld.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/ResourcesManager.h"
#include "framework/app/record/RecordHooks.h"
#include "framework/app/record/RecordManager.h"
#include "GameComponents.h"
#include "simulation/game/GameManager.h"

class ShippedCinema
{
public:
    enum class Levels
    {
        Top,
        // Half way up each facility's levels, every facility built: a grown cinema.
        Middle,
    };

    explicit ShippedCinema(Levels levels = Levels::Top)
    {
        Engine::Resources::SetRoot(Engine::Resources::ResolveRoot(""));
        Corvane::ResourcesManager::SetTextSource([](std::string_view path) -> std::optional<std::string> {
            const std::string* text = Engine::Resources::LoadText(path);
            return text != nullptr ? std::optional<std::string>(*text) : std::nullopt;
        });
        if (!Cfg::Lumora::TableManager::IsInitialized())
            Cfg::Lumora::TableManager::Init();
        folder = std::filesystem::temp_directory_path() / "lumora-bench-cinema";
        std::filesystem::remove_all(folder);
        Engine::Files::SetPersistentDataDir(folder);
        Engine::NavWorld::Clear();
        runtime = std::make_unique<Engine::Runtime>();
        Lumora::RegisterGameComponents();

        Corvane::RecordManager::Instance()->Init();
        Corvane::RecordData& record = Corvane::RecordManager::Data();
        record.SetComplete(std::string(Corvane::INoviceState::StartPhaseName), true);
        for (const auto* district : Cfg::Lumora::TableManager::TbDistricts().DataList())
        {
            auto& saved = record.GetDistrictRecordDataByID(district->Id);
            saved.DistrictState = Corvane::DistrictState::Operating;
            for (std::int32_t id : district->FacilityIds)
            {
                const auto& row = Cfg::Lumora::TableManager::TbFacilities().GetById(id);
                const auto top = static_cast<std::int32_t>(row.LevelInfo.size()) - 1;
                saved.SetFacilityLevel(id, levels == Levels::Top ? top : std::max(1, (top + 1) / 2));
            }
        }
        if (!Engine::SceneManager::LoadScene("Game"))
            return;
        runtime->Loop().RunFrame(1.0 / 60.0);
        const auto* game = Engine::SceneManager::FindObjectOfType<Lumora::GameManager>();
        started = game != nullptr && game->Initted() && Engine::NavWorld::Mesh() != nullptr;
    }
    ~ShippedCinema()
    {
        runtime.reset();
        Engine::NavWorld::Clear();
        Corvane::ResourcesManager::SetTextSource(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    ShippedCinema(const ShippedCinema&) = delete;
    ShippedCinema& operator=(const ShippedCinema&) = delete;

    bool Started() const { return started; }
    void RunFrame() { runtime->Loop().RunFrame(1.0 / 60.0); }

private:
    std::filesystem::path folder;
    std::unique_ptr<Engine::Runtime> runtime;
    bool started = false;
};
