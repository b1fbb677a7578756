#pragma once

namespace Lumora
{

// Connects the game's pages and world to the screen: the UI tree is drawn over the world and
// takes the pointers first, fingers that start over a page leave the world camera alone, and taps
// on the world reach the tapped object's handler unless a page is opening or closing.
// Call once at start-up, before the first scene; calling again changes nothing.
void InstallScreenGlue();

} // namespace Lumora
