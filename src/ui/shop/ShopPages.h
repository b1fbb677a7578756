#pragma once

namespace Lumora
{

// Registers the shop's pages, tabs and widgets with the component registry.
void RegisterShopPages();

} // namespace Lumora
