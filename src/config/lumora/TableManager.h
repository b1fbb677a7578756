#pragma once

#include "config/Tables.h"

namespace Cfg::Lumora
{

// Builds the one table registry at start-up and hands out its tables. Every accessor fails with
// a ConfigError while no registry has been published.
class TableManager
{
public:
    // Reads all 21 documents from "Data/" through the text resources. The registry is published
    // only once every document has loaded and resolved; a failure leaves the previous state.
    static void Init();
    static bool IsInitialized();
    // Sets the registry aside so the next access finds none (tests only); rows handed out from it
    // stay valid.
    static void UnloadForTests();
    static Cfg::Tables& Tables();

    static Lumora::TbDistricts& TbDistricts() { return Tables().TbDistricts(); }
    static Lumora::TbFacilites& TbFacilities() { return Tables().TbFacilites(); }
    static Lumora::TbPassengers& TbPassengers() { return Tables().TbPassengers(); }
    static Lumora::TbLine& TbLine() { return Tables().TbLine(); }
    static Lumora::TbCars& TbCars() { return Tables().TbCars(); }
    static Lumora::TbBuses& TbBuses() { return Tables().TbBuses(); }
    static Lumora::TbMovieQualities& TbMovieQualities() { return Tables().TbMovieQualities(); }
    static Lumora::TbTasks& TbTasks() { return Tables().TbTasks(); }
    static Lumora::TbAdTasks& TbAdTasks() { return Tables().TbAdTasks(); }
    static Lumora::TbSeason& TbSeason() { return Tables().TbSeason(); }
    static Lumora::TbMovies& TbMovies() { return Tables().TbMovies(); }
    static Lumora::TbGachaBox& TbGachaBox() { return Tables().TbGachaBox(); }
    static Lumora::TbAssistant& TbAssistant() { return Tables().TbAssistant(); }
    static Lumora::TbGiftPack& TbGiftPack() { return Tables().TbGiftPack(); }
    static Lumora::TbFund& TbFund() { return Tables().TbFund(); }
    static Lumora::TbEliteManager& TbEliteManager() { return Tables().TbEliteManager(); }
    static Lumora::TbCollection& TbCollection() { return Tables().TbCollection(); }
    static Lumora::TbSignIn& TbSignIn() { return Tables().TbSignIn(); }
    static Lumora::TbOnlineTime& TbOnlineTime() { return Tables().TbOnlineTime(); }

    // The loader Init uses: "Data/" + file through the text resources, parsed.
    static nlohmann::json LoadDocument(const std::string& file);
};

} // namespace Cfg::Lumora
