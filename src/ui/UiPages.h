#pragma once

namespace Lumora
{

// Registers the UI toolkit, the framework's widgets and the game's pages with the component
// registry, so page templates attach them by name. Called once at start-up.
void RegisterUiPages();
// Loads the sprite atlases UIConfig names that the data holds (picture sheets and solid sprites).
void LoadUiAtlases();
// Installs the UI layer's page service: the pages the simulation opens and the toast set-up.
void InstallUiPageService();

} // namespace Lumora
