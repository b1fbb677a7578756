#pragma once

namespace Lumora
{

// Registers the UI toolkit, the framework's widgets and the game's pages with the component
// registry, so page templates attach them by name. Called once at start-up.
void RegisterUiPages();

} // namespace Lumora
