/*
 * Holds the pure rules behind the markers: one maps a main body's type to its marker kind, the
 * other judges the collected facts without touching the scene.
 */
#include "simulation/DistrictHint.h"

namespace Lumora
{

using Cfg::Lumora::FacilityType;

std::optional<HintType> DistrictHint::HintTypeOf(FacilityType mainBodyType)
{
    switch (mainBodyType)
    {
    case FacilityType::FoodCounterMainBody:
    case FacilityType::RestroomMainBody:
    case FacilityType::ArcadeHallMainBody:
    case FacilityType::LoungeMainBody:
    case FacilityType::SouvenirShopMainBody:
    case FacilityType::KTVMainBody:
        return HintType::CanUpdate;
    case FacilityType::ScreeningRoomMainBody:
        return HintType::NoMovie;
    case FacilityType::ElectricRoomMainBody:
        return HintType::PowerLow;
    default:
        return std::nullopt;
    }
}

bool DistrictHint::IsDue(HintType type, const HintFacts& facts)
{
    switch (type)
    {
    case HintType::CanUpdate:
        // Construction blocks the marker even if a caller left canUpgrade set.
        return facts.canUpgrade && !facts.building;
    case HintType::NoMovie:
        // Without the room's information there is nothing to tell.
        return facts.roomKnown && facts.lastMovieId <= 0;
    case HintType::PowerLow:
        // The threshold itself counts as low: with a threshold of 5, spare power of 5.0 is due and
        // 5.5 is not.
        return facts.sparePower <= static_cast<float>(facts.lowPowerThreshold);
    }
    return false;
}

} // namespace Lumora
