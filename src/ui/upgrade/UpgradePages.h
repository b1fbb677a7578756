#pragma once

namespace Lumora
{

// Registers the facility upgrade page, its facility grid and the screening-room panel with the
// component registry, so their templates attach them by name.
void RegisterUpgradePages();

} // namespace Lumora
