/*
 * Owns the loaded configuration tables and hands them out by reference. The constructor fills
 * every slot through a caller-supplied loader and then resolves the tables against each other, so
 * an object that exists is complete. After that no slot is replaced, and references from the
 * accessors stay valid as long as this object lives.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "config/lumora/TableClasses.h"
#include "config/lumora/TbDistricts.h"
#include "config/lumora/TbFacilites.h"
#include "config/lumora/TbLine.h"

namespace Cfg
{

// The 21 loaded tables. The declaration order below is the load order and the resolve order; a
// document that fails to load ends the constructor, and the tables built so far go with it.
class Tables final
{
public:
    // A document name ("lumora_tbcars") to its parsed document.
    using Loader = std::function<nlohmann::json(const std::string& file)>;

    // The loader is called during construction, once for each slot, and is not kept, so what it
    // captures only has to live until the constructor returns. An exception it throws passes
    // straight to the caller.
    explicit Tables(const Loader& loader);
    ~Tables();
    // Declaring the copy operations also suppresses the implicit moves, so the tables cannot be
    // handed from one object to another.
    Tables(const Tables&) = delete;
    Tables& operator=(const Tables&) = delete;

    // The accessors dereference without a check, relying on the constructor having filled every
    // slot or thrown. They are const yet return a mutable table, since a const unique_ptr does not
    // make its target const.
    Lumora::TbFacilites& TbFacilites() const { return *tbFacilites_; }
    Lumora::TbDistricts& TbDistricts() const { return *tbDistricts_; }
    Lumora::TbLine& TbLine() const { return *tbLine_; }
    Lumora::TbCars& TbCars() const { return *tbCars_; }
    Lumora::TbBuses& TbBuses() const { return *tbBuses_; }
    Lumora::TbPassengers& TbPassengers() const { return *tbPassengers_; }
    Lumora::TbMovies& TbMovies() const { return *tbMovies_; }
    Lumora::TbVantleRoads& TbVantleRoads() const { return *tbVantleRoads_; }
    Lumora::TbMovieQualities& TbMovieQualities() const { return *tbMovieQualities_; }
    Lumora::TbVantleElite& TbVantleElite() const { return *tbVantleElite_; }
    Lumora::TbTasks& TbTasks() const { return *tbTasks_; }
    Lumora::TbAdTasks& TbAdTasks() const { return *tbAdTasks_; }
    Lumora::TbSeason& TbSeason() const { return *tbSeason_; }
    Lumora::TbGachaBox& TbGachaBox() const { return *tbGachaBox_; }
    Lumora::TbGiftPack& TbGiftPack() const { return *tbGiftPack_; }
    Lumora::TbAssistant& TbAssistant() const { return *tbAssistant_; }
    Lumora::TbFund& TbFund() const { return *tbFund_; }
    Lumora::TbEliteManager& TbEliteManager() const { return *tbEliteManager_; }
    Lumora::TbCollection& TbCollection() const { return *tbCollection_; }
    Lumora::TbSignIn& TbSignIn() const { return *tbSignIn_; }
    Lumora::TbOnlineTime& TbOnlineTime() const { return *tbOnlineTime_; }

private:
    // Every table slot in load order.
    template <typename Visit>
    void ForEachTable(Visit&& visit);

    // ForEachTable repeats this list by hand. A slot added here but not there stays null, and its
    // accessor would dereference null.
    std::unique_ptr<Lumora::TbFacilites> tbFacilites_;
    std::unique_ptr<Lumora::TbDistricts> tbDistricts_;
    std::unique_ptr<Lumora::TbLine> tbLine_;
    std::unique_ptr<Lumora::TbCars> tbCars_;
    std::unique_ptr<Lumora::TbBuses> tbBuses_;
    std::unique_ptr<Lumora::TbPassengers> tbPassengers_;
    std::unique_ptr<Lumora::TbMovies> tbMovies_;
    std::unique_ptr<Lumora::TbVantleRoads> tbVantleRoads_;
    std::unique_ptr<Lumora::TbMovieQualities> tbMovieQualities_;
    std::unique_ptr<Lumora::TbVantleElite> tbVantleElite_;
    std::unique_ptr<Lumora::TbTasks> tbTasks_;
    std::unique_ptr<Lumora::TbAdTasks> tbAdTasks_;
    std::unique_ptr<Lumora::TbSeason> tbSeason_;
    std::unique_ptr<Lumora::TbGachaBox> tbGachaBox_;
    std::unique_ptr<Lumora::TbGiftPack> tbGiftPack_;
    std::unique_ptr<Lumora::TbAssistant> tbAssistant_;
    std::unique_ptr<Lumora::TbFund> tbFund_;
    std::unique_ptr<Lumora::TbEliteManager> tbEliteManager_;
    std::unique_ptr<Lumora::TbCollection> tbCollection_;
    std::unique_ptr<Lumora::TbSignIn> tbSignIn_;
    std::unique_ptr<Lumora::TbOnlineTime> tbOnlineTime_;
};

} // namespace Cfg
