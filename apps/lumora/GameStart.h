#pragma once

#include "GameOptions.h"

namespace Lumora
{

// Installs the game's start into the engine's application: the components every scene may
// attach, the options of the command line, then the splash scene, which takes it from there.
void InstallGameStart(const GameOptions& options);

} // namespace Lumora
