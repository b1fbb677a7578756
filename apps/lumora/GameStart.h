#pragma once

#include "GameOptions.h"

namespace Lumora
{

// Installs the game's start into the engine's application: the components every scene may
// attach, the options of the command line, then the splash scene, which takes it from there.
void InstallGameStart(const GameOptions& options);

// What the installed start runs once the engine is set up; a test's own start hook may run it and
// then add what it watches.
void StartGame(const GameOptions& options, const Engine::LaunchOptions& engine);

} // namespace Lumora
