#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>

#include <glm/geometric.hpp>

#include "ShippedRun.h"
#include "engine/render/CameraComponent.h"
#include "engine/scene/SceneManager.h"
#include "simulation/DistrictController.h"
#include "simulation/FacilityController.h"
#include "simulation/services/SeamRegistry.h"

namespace
{

const std::vector<std::string> NewPlayer = {"--skip-splash", "--skip-tutorial", "--seed", "7", "--clock-start",
                                            "2026-12-26 09:00:00"};

// The seams still at their defaults in the shipped game, each with the subsystem that replaces
// it. A subsystem that lands installs its seam and takes its line off this list.
const std::map<std::string, std::string> KnownStandIns = {
    {"WorldUIService", "the world labels and reward flights (src/world)"},
    {"PageService", "the pages (src/ui)"},
    {"SeasonPassService", "the season pass (src/progression)"},
    {"TaskService", "the tasks (src/progression)"},
    {"OfflineService", "the offline earnings (src/progression)"},
    {"ShopService", "the shop (src/shop)"},
    {"TutorialService", "the tutorial (src/tutorial)"},
};

TEST(ShippedStart, EverySeamIsInstalledOrAKnownStandIn)
{
    EXPECT_IN_OWN_PROCESS(
        []() -> std::string
        {
            TempDir dataDir;
            return ProbeShippedGame(NewPlayer, dataDir,
                                    [](std::string& problem)
                                    {
                                        for (const Lumora::SeamState& seam : Lumora::SeamStates())
                                        {
                                            const bool known = KnownStandIns.count(std::string(seam.name)) != 0;
                                            if (!seam.installed && !known)
                                                problem += std::string(seam.name) + " is at its default\n";
                                            if (seam.installed && known)
                                                problem += std::string(seam.name) +
                                                           " is installed: take it off the known stand-ins\n";
                                        }
                                        return true;
                                    });
        });
}

// A district focuses one of its facilities: the highlight shows and the world camera flies to
// it; letting go ends the focus and leaves the camera where it is.
TEST(ShippedStart, AFacilityFocusAndDefocusReachTheCamera)
{
    EXPECT_IN_OWN_PROCESS(
        []() -> std::string
        {
            TempDir dataDir;
            Lumora::DistrictController* district = nullptr;
            Lumora::FacilityController* facility = nullptr;
            glm::vec3 before{0.0f};
            int frames = 0;
            return ProbeShippedGame(
                NewPlayer, dataDir,
                [&](std::string& problem)
                {
                    const Engine::CameraComponent* camera = Engine::CameraComponent::Main();
                    if (camera == nullptr)
                        return problem = "no world camera", true;
                    if (++frames == 30)
                    {
                        for (auto* candidate : Engine::SceneManager::FindObjectsOfType<Lumora::DistrictController>())
                            for (const auto& [id, each] : candidate->FacilityControllers())
                                if (facility == nullptr && each != nullptr && !each->IsMainBody())
                                {
                                    district = candidate;
                                    facility = each;
                                }
                        if (facility == nullptr)
                            return problem = "no district with a facility besides its main body", true;
                        before = camera->Owner().Position();
                        district->FocusTo(facility->FacilityId());
                    }
                    if (frames < 30 + 240)
                        return false;
                    if (!facility->Focusing().IsFocusing())
                        problem += "the facility is not focused\n";
                    const glm::vec3 focused = camera->Owner().Position();
                    if (glm::distance(focused, before) < 0.01f)
                        problem += "the camera did not move to the focused facility\n";
                    district->DeFocusCurrent();
                    if (facility->Focusing().IsFocusing())
                        problem += "the focus was not let go\n";
                    if (glm::distance(camera->Owner().Position(), focused) > 0.01f)
                        problem += "letting go moved the camera\n";
                    return true;
                });
        });
}

} // namespace
