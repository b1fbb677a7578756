/*
 * Derives a cell's look from plain values, without touching any widget. Selection outranks built
 * and unbuilt, and at most one of plus, level and arrow is on: level 0 that can be built shows the
 * plus, level 0 out of reach shows none.
 */
#include "ui/upgrade/FacilityCellState.h"

namespace Lumora
{

FacilityCellState FacilityCellState::Of(std::int32_t level, bool canUpgrade, bool atTopLevel, bool selected,
                                        bool boughtWithDiamonds)
{
    FacilityCellState state;
    const bool built = level > 0;
    const bool reachable = canUpgrade && !atTopLevel;
    state.selected = selected;
    state.background = selected ? Look::Highlight : built ? Look::Normal : Look::Dim;
    state.icon = state.background;
    state.diamondTint = boughtWithDiamonds;
    state.showPlus = !built && reachable;
    state.showLevel = built && !reachable;
    state.showArrow = built && reachable;
    return state;
}

} // namespace Lumora
