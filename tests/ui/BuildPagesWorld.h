#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "simulation/CinemaTestWorld.h"
#include "simulation/services/PageService.h"

namespace Engine
{
class SceneObject;
}
namespace Lumora
{
class DistrictController;
}

namespace BuildPagesTest
{

// Which page a district tap or a jump opened, by district.
class OpenedPages : public Lumora::PageService
{
public:
    std::vector<std::int32_t> buildPages;
    std::vector<std::int32_t> refitPages;
    // When set, the build page is opened for real (through the page manager).
    bool openBuildPage = false;
    void OpenMainPage() override;
    void OpenDistrictBuildPage(Lumora::DistrictController& district) override;
    void OpenFacilityRefitPage(Lumora::DistrictController& district) override;
};

// The small cinema of the simulation tests with an unbuilt electric room (115, main body 90001),
// the game's page templates over it, a root canvas and the page manager. Tables are changed
// through world before Start.
class BuildPagesWorld
{
public:
    BuildPagesWorld();
    ~BuildPagesWorld();

    // Loads the tables, opens the hall unless told not to, and starts the districts.
    void Start(bool openHall = true);
    void Frames(int count, double step = 1.0 / 60.0) { world.RunFrames(count, step); }
    static void SetPurse(std::int32_t cash, std::int32_t diamonds);
    // An unbuilt facility row on the entrance's controller template.
    static nlohmann::json FacilityRow(std::int32_t id, std::int32_t type, nlohmann::json levels);

    CinemaTest::CinemaTestWorld world;
    std::shared_ptr<OpenedPages> pages = std::make_shared<OpenedPages>();
    Engine::SceneObject* root = nullptr;
};

} // namespace BuildPagesTest
