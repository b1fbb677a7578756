#pragma once

namespace Lumora
{

// Registers every component type the game's scenes and templates attach, from the engine's UI up
// to the pages. The game's start calls it, and so does any set-up that must build the same scenes.
void RegisterGameComponents();

} // namespace Lumora
