#pragma once

namespace Lumora
{

// Registers the settings, language, rename, store-review and statistics pages and the English
// font material's keeper with the component registry.
void RegisterSettingsPages();

} // namespace Lumora
