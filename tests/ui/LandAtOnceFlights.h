#pragma once

#include <memory>
#include <string>

#include "framework/core/Messenger.h"
#include "world/fly/FlyItems.h"

// Reward flights that land the moment they start, announced as a real landing would be: for page
// tests that look at what a landing does, not at the flight.
class LandAtOnceFlights final : public Lumora::FlyItems
{
public:
    void FlyFromScreenPoint(Lumora::FlyItemType type, glm::vec2, int count, std::function<void()> onFlyDone) override
    {
        if (count <= 0)
            return;
        if (onFlyDone)
            onFlyDone();
        if (type == Lumora::FlyItemType::Star)
            Corvane::Messenger::Broadcast("OnStarFlyDone");
        else if (type == Lumora::FlyItemType::Cash || type == Lumora::FlyItemType::Diamond)
            Corvane::Messenger::Broadcast<std::string>("OnFlyDone", std::string(Lumora::FlyItemTypeName(type)));
    }
    void FlyParticleFromWorldPos(Lumora::FlyItemType type, const glm::vec3&, std::function<void()> onFlyDone) override
    {
        if (type == Lumora::FlyItemType::ParticleDiamondPop)
            Corvane::Messenger::Broadcast<std::string>("OnFlyDone", "Diamond");
        if (onFlyDone)
            onFlyDone();
    }
    void PlayParticleBomb(Lumora::ParticleBombType) override {}
};

// Installs the double for one test.
struct LandFlightsAtOnce
{
    LandFlightsAtOnce() { Lumora::FlyItems::Install(std::make_shared<LandAtOnceFlights>()); }
    ~LandFlightsAtOnce() { Lumora::FlyItems::Install(nullptr); }
};
