// Start-up cost of the configuration: the 21 shipped tables loaded and checked through the
// registry, next to only parsing the same bytes as JSON.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "config/lumora/TableManager.h"
#include "framework/core/ResourcesManager.h"

namespace
{

std::filesystem::path DataRoot()
{
    if (const char* root = std::getenv("LUMORA_RESOURCES"); root != nullptr && *root != '\0')
        return root;
    return std::filesystem::canonical("/proc/self/exe").parent_path() / "data";
}

// Every table document's text, read from disk once so only the loading is measured.
const std::map<std::string, std::string>& TableTexts()
{
    static const std::map<std::string, std::string> texts = [] {
        std::map<std::string, std::string> read;
        for (const auto& entry : std::filesystem::directory_iterator(DataRoot() / "Data"))
        {
            if (entry.path().extension() != ".json")
                continue;
            std::ifstream file(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << file.rdbuf();
            read["Data/" + entry.path().stem().string()] = text.str();
        }
        return read;
    }();
    return texts;
}

void BM_LoadShippedTables(benchmark::State& state)
{
    const auto& texts = TableTexts();
    Corvane::ResourcesManager::SetTextSource([&texts](std::string_view path) -> std::optional<std::string> {
        const auto it = texts.find(std::string(path));
        return it == texts.end() ? std::nullopt : std::optional<std::string>(it->second);
    });
    for (auto _ : state)
    {
        Cfg::Lumora::TableManager::Init();
        // Each Init keeps the registry it replaces alive (its rows may still be held), so memory
        // grows with the iterations; the benchmark's short run keeps that small.
        benchmark::DoNotOptimize(&Cfg::Lumora::TableManager::Tables());
    }
    Corvane::ResourcesManager::SetTextSource(nullptr);
}
BENCHMARK(BM_LoadShippedTables)->Unit(benchmark::kMillisecond);

void BM_ParseShippedTablesOnly(benchmark::State& state)
{
    const auto& texts = TableTexts();
    for (auto _ : state)
    {
        for (const auto& [path, text] : texts)
            benchmark::DoNotOptimize(nlohmann::json::parse(text));
    }
}
BENCHMARK(BM_ParseShippedTablesOnly)->Unit(benchmark::kMillisecond);

} // namespace
