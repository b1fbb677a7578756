/*
 * Builds the tables in two passes over one list of slots: the first loads each and enters it in a
 * dictionary, the second lets each resolve against that dictionary. The dictionary is local to the
 * constructor and gone when it returns.
 */
#include "config/Tables.h"

#include <utility>

namespace Cfg
{
namespace
{

template <typename Table>
void LoadTable(std::unique_ptr<Table>& slot, const Tables::Loader& loader,
               TableDictionary& dictionary)
{
    slot = std::make_unique<Table>(loader(Lumora::TableDocumentName(Table::ClassName)));
    // std::any matches exact types, so a reader must cast to the const pointer stored here.
    dictionary.emplace(Lumora::TableRegistryKey(Table::ClassName), static_cast<const Table*>(slot.get()));
}

} // namespace

template <typename Visit>
void Tables::ForEachTable(Visit&& visit)
{
    visit(tbFacilites_);
    visit(tbDistricts_);
    visit(tbLine_);
    visit(tbCars_);
    visit(tbBuses_);
    visit(tbPassengers_);
    visit(tbMovies_);
    visit(tbVantleRoads_);
    visit(tbMovieQualities_);
    visit(tbVantleElite_);
    visit(tbTasks_);
    visit(tbAdTasks_);
    visit(tbSeason_);
    visit(tbGachaBox_);
    visit(tbGiftPack_);
    visit(tbAssistant_);
    visit(tbFund_);
    visit(tbEliteManager_);
    visit(tbCollection_);
    visit(tbSignIn_);
    visit(tbOnlineTime_);
}

Tables::Tables(const Loader& loader)
{
    TableDictionary dictionary;
    // One document is read, parsed and turned into rows before the next is asked for.
    ForEachTable([&](auto& slot) { LoadTable(slot, loader, dictionary); });
    // A separate pass, because an early table can only find a later one once all are loaded.
    ForEachTable([&](auto& slot) { slot->Resolve(dictionary); });
}

Tables::~Tables() = default;

} // namespace Cfg
