#pragma once

#include <cstdint>

namespace Lumora
{

// How one cell of the facility grid looks, from the facility's live level and its next level's
// chances.
struct FacilityCellState
{
    enum class Look
    {
        Normal,    // built
        Highlight, // the selected cell
        Dim,       // not built yet
    };
    Look background = Look::Dim;
    Look icon = Look::Dim;
    bool diamondTint = false; // a facility bought with diamonds is tinted whatever its look
    bool showPlus = false;    // not built, and can be built now
    bool showLevel = false;   // built, and its next level is out of reach or there is none
    bool showArrow = false;   // built, and can be raised now
    bool selected = false;

    static FacilityCellState Of(std::int32_t level, bool canUpgrade, bool atTopLevel, bool selected,
                                bool boughtWithDiamonds);
};

} // namespace Lumora
