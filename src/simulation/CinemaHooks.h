#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include <glm/vec3.hpp>

#include "config/lumora/ConfigEnums.h"

namespace Lumora
{

class DistrictController;
class FacilityController;
class FacilityCustomer;

// The calls the districts and facilities make into the layers above the simulation (world
// labels, progression, pages, audio, analytics, camera). Start-up registers the implementation
// that forwards them to those subsystems, or to their stand-ins while a subsystem has not landed;
// until then the defaults below answer: nothing is shown, no star may spawn, every tap is taken.
class CinemaHooks
{
public:
    virtual ~CinemaHooks() = default;

    // ---- world labels: by default through the world labels' seam
    // The service bar over a queue facility; the facility keeps the answer and reads nothing
    // of it.
    virtual void* ShowQueueCountDown(FacilityController& facility);
    virtual void ShowBuildingCountDown(FacilityController& mainBody);
    virtual void ShowCheckoutCash(FacilityCustomer& customer, std::int32_t amount);
    virtual void ShowStar(std::int32_t facilityId, const glm::vec3& position);

    // ---- progression
    virtual bool CanSpawnStars() { return false; }
    virtual void CheckShowTaskPopUp(Cfg::Lumora::DistrictType /*districtType*/,
                                    Cfg::Lumora::FacilityType /*facilityType*/)
    {
    }

    // ---- analytics: every sale's income with its reason text
    virtual void OvyCashGet(std::int32_t /*amount*/, std::string_view /*reason*/) {}

    // ---- audio: clips named as the audio configuration names them ("BuildingComplete", ...)
    virtual void PlaySound(std::string_view /*clip*/) {}

    // ---- pages and camera
    // Whether the page root takes pointer input now (false while a page animates).
    virtual bool CanTakeWorldTap() { return true; }
    virtual void OpenDistrictBuildPage(DistrictController& /*district*/) {}
    virtual void OpenFacilityRefitPage(DistrictController& /*district*/) {}
    virtual void FocusFacility(FacilityController& /*facility*/) {}
    virtual void DefocusFacility(FacilityController& /*facility*/) {}

    static CinemaHooks& Get();
    // nullptr puts the defaults back.
    static void Set(std::shared_ptr<CinemaHooks> hooks);
};

} // namespace Lumora
