#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/UiRect.h"

namespace Lumora
{

// The counters a page offers to flying rewards, in a fixed order per page (the status bar and the
// shop: cash, then diamonds; the main page: stars; the fund page: diamonds).
class FlyItemTarget : public Engine::Component
{
public:
    std::vector<Engine::Handle<Engine::UI::UiRect>> Targets;
};

} // namespace Lumora
