#pragma once

#include <string>
#include <vector>

namespace Lumora
{

class NovicePhase;

// Finds the steps of a phase that could never finish as scripted: a step that waits in scaled
// time while its own time scale stops it, and a boarding step (waiting for the clock's full
// hour) while an earlier step of the phase keeps the clock paused. Answers one line per fault.
class NoviceScriptChecker
{
public:
    static std::vector<std::string> Check(const NovicePhase& phase);
};

} // namespace Lumora
