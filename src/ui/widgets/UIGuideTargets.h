#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/UiRect.h"

namespace Lumora
{

// A cell of a recycling list that a tutorial step may point at; row and cell count from 1.
struct ScrollerTargetInfo
{
    Engine::Handle<Engine::UI::RecyclingListView> Scroller;
    int RowIndex = 1;
    int CellIndex = 1;
};

// The rectangles of a page that tutorial steps point at, in a fixed order per page. It is the
// page's own data, so the page templates load without the tutorial.
class UIGuideTargets : public Engine::Component
{
public:
    std::vector<Engine::Handle<Engine::UI::UiRect>> Targets;
    std::vector<ScrollerTargetInfo> ScrollerTargetInfos;

    // The rectangle of entry index (from 0) of ScrollerTargetInfos: the row the list shows for
    // the data row, or, in a row of several cells, the cell. nullptr while the list does not show
    // that row (a step waits for it).
    Engine::UI::UiRect* GetScrollerTarget(int index) const;
    // Entry index (from 0) of Targets; nullptr outside the list.
    Engine::UI::UiRect* Target(int index) const;
};

// For the page templates.
void RegisterGuideTargets();

} // namespace Lumora
