#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "config/assets/GameConfig.h"
#include "config/lumora/TableManager.h"
#include "engine/resources/Resources.h"
#include "framework/core/ResourcesManager.h"
#include "simulation/FacilityController.h"

namespace CinemaTest
{

// The shipped data set (LUMORA_RESOURCES) for one test: resources, configuration and tables
// loaded by Load, and set aside again when the object goes.
class ShippedData
{
public:
    // False when the test environment names no data folder.
    bool Load()
    {
        const char* resources = std::getenv("LUMORA_RESOURCES");
        if (resources == nullptr)
            return false;
        Engine::Resources::SetRoot(resources);
        Corvane::ResourcesManager::SetTextSource([](std::string_view path) -> std::optional<std::string> {
            const std::string* text = Engine::Resources::LoadText(path);
            return text != nullptr ? std::optional<std::string>(*text) : std::nullopt;
        });
        Lumora::GameConfig::UnloadForTests();
        Lumora::FacilityModel::ClearPools();
        Cfg::Lumora::TableManager::Init();
        return true;
    }

    ~ShippedData()
    {
        Lumora::FacilityModel::ClearPools();
        Corvane::ResourcesManager::SetTextSource(nullptr);
        Lumora::GameConfig::UnloadForTests();
    }
};

} // namespace CinemaTest
