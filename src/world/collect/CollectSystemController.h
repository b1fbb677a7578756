#pragma once

#include "engine/input/WorldTaps.h"
#include "engine/scene/Component.h"

namespace Lumora
{

// The collection building: a tap on it opens the collection page once collections are switched
// on and the cinema's rating has reached the collection gate, and only while no page is
// animating and no reward is flying.
class CollectSystemController : public Engine::Component, public Engine::ITapHandler
{
public:
    void OnWorldTap(const Engine::WorldTap& tap) override;
    // Answers whether the page opened.
    bool OnSelected(bool select);
    void OnDeselected(bool) {}
    // Collections are on and the cinema is rated high enough for them.
    static bool GateOpen();
};

} // namespace Lumora
