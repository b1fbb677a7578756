/*
 * Keeps one process-wide list of drawing callbacks and runs them in the order they were added.
 */
#include "framework/core/DebugInstructions.h"

namespace Corvane
{

namespace
{
std::vector<DebugInstructions::Drawer>& List()
{
    static std::vector<DebugInstructions::Drawer> drawers;
    return drawers;
}
} // namespace

void DebugInstructions::Add(Drawer drawer)
{
    List().push_back(std::move(drawer));
}

const std::vector<DebugInstructions::Drawer>& DebugInstructions::Drawers()
{
    return List();
}

void DebugInstructions::DrawAll(DebugInstructionUi& ui)
{
    // A drawer must not call Add here: growing the vector would invalidate this loop's iterators.
    for (const auto& drawer : List())
        drawer(ui);
}

void DebugInstructions::ClearForTests()
{
    List().clear();
}

} // namespace Corvane
