// Feeds arbitrary documents to the table row reader. The first byte picks one of the 21 tables,
// the rest is read as that table's document: a document the reader refuses must be refused with a
// ConfigError, never a crash or another exception, and every table it accepts must resolve and
// describe each row it hands out.

#include "config/ConfigError.h"
#include "config/Tables.h"
#include "engine/core/Log.h"

#include <cstdint>
#include <string_view>
#include <tuple>

#include <nlohmann/json.hpp>

namespace
{

using namespace Cfg::Lumora;

// In the registry's load order, so a seed's first byte names the same table as before.
using AllTables = std::tuple<TbFacilites, TbDistricts, TbLine, TbCars, TbBuses, TbPassengers, TbMovies,
                             TbVantleRoads, TbMovieQualities, TbVantleElite, TbTasks, TbAdTasks, TbSeason,
                             TbGachaBox, TbGiftPack, TbAssistant, TbFund, TbEliteManager, TbCollection,
                             TbSignIn, TbOnlineTime>;

template <typename Table>
void ReadTable(const nlohmann::json& document)
{
    try
    {
        const Table table(document);
        Cfg::TableDictionary dictionary;
        dictionary.emplace(TableRegistryKey(Table::ClassName), static_cast<const Table*>(&table));
        table.Resolve(dictionary);
        // Tables that keep their rows to themselves are checked through what they do offer.
        if constexpr (requires { table.DataList(); })
        {
            for (const auto* row : table.DataList())
                (void)row->ToString();
        }
    }
    catch (const Cfg::ConfigError&)
    {
    }
}

template <std::size_t... I>
void ReadTableAt(std::size_t index, const nlohmann::json& document, std::index_sequence<I...>)
{
    ((index == I ? ReadTable<std::tuple_element_t<I, AllTables>>(document) : void()), ...);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = [] {
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
        return true;
    }();
    (void)quiet;
    if (size == 0)
        return 0;

    constexpr std::size_t tableCount = std::tuple_size_v<AllTables>;
    const std::size_t index = data[0] % tableCount;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    // The loader turns a parse failure into a ConfigError before any row is read.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded())
        return 0;
    ReadTableAt(index, document, std::make_index_sequence<tableCount>{});
    return 0;
}
