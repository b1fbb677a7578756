#pragma once

#include <string_view>
#include <vector>

namespace Lumora
{

struct SeamState
{
    std::string_view name;
    bool installed = false;
};

// Every seam from the simulation to the subsystems above it, with whether start-up installed it:
// the shipped-start test compares the ones still at their defaults with its list of known
// stand-ins.
std::vector<SeamState> SeamStates();
// Puts every seam back to its default (tests); each default logs its first call again.
void ResetSeams();

} // namespace Lumora
