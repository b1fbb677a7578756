/*
 * Keeps one process-wide GUI callback in a function-local static, created on first use; running an
 * empty one does nothing.
 */
#include "engine/debug/DebugGui.h"

namespace Engine
{
namespace
{
DebugGuiHost::Pass& CurrentPass()
{
    static DebugGuiHost::Pass pass;
    return pass;
}
} // namespace

void DebugGuiHost::SetPass(Pass pass)
{
    CurrentPass() = std::move(pass);
}

bool DebugGuiHost::HasPass()
{
    return static_cast<bool>(CurrentPass());
}

void DebugGuiHost::RunPass(DebugGui& gui)
{
    if (CurrentPass())
        CurrentPass()(gui);
}

} // namespace Engine
