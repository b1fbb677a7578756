/*
 * Loads the configuration documents and owns the registry built from them. Init builds a complete
 * registry before swapping it in, and Tables hands out the current one or throws.
 */
#include "config/lumora/TableManager.h"

#include <memory>
#include <vector>

#include <fmt/format.h>

#include "config/ConfigError.h"
#include "framework/core/ResourcesManager.h"

namespace Cfg::Lumora
{
namespace
{

// Created on first use, so it doesn't depend on the initialization order of other files' globals.
std::unique_ptr<Cfg::Tables>& Published()
{
    static std::unique_ptr<Cfg::Tables> tables;
    return tables;
}

// A registry replaced by a later Init stays alive: rows and cached lists handed out from it may
// still be held by the game.
std::vector<std::unique_ptr<Cfg::Tables>>& Retired()
{
    static std::vector<std::unique_ptr<Cfg::Tables>> retired;
    return retired;
}

} // namespace

nlohmann::json TableManager::LoadDocument(const std::string& file)
{
    const std::string path = "Data/" + file;
    const std::optional<std::string> text = Corvane::ResourcesManager::LoadText(path);
    // A missing resource and malformed JSON both surface as a ConfigError that names the file.
    if (!text)
        throw ConfigError(fmt::format("{}: text resource {} is missing", file, path));
    try
    {
        return nlohmann::json::parse(*text);
    }
    catch (const nlohmann::json::exception& error)
    {
        throw ConfigError(fmt::format("{}: not readable as JSON: {}", file, error.what()));
    }
}

void TableManager::Init()
{
    static const Cfg::Tables::Loader loader = &TableManager::LoadDocument;
    // Built before the current registry is touched, so an exception here leaves the old one
    // published.
    auto fresh = std::make_unique<Cfg::Tables>(loader);
    if (Published())
        Retired().push_back(std::move(Published()));
    Published() = std::move(fresh);
}

void TableManager::UnloadForTests()
{
    // Moving from the pointer leaves it null, which is what IsInitialized and Tables test.
    if (Published())
        Retired().push_back(std::move(Published()));
}

bool TableManager::IsInitialized() { return Published() != nullptr; }

Cfg::Tables& TableManager::Tables()
{
    if (!Published())
        throw ConfigError("the configuration tables are read before TableManager::Init has loaded them");
    return *Published();
}

} // namespace Cfg::Lumora
