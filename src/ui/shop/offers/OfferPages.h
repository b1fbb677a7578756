#pragma once

namespace Lumora
{

// Registers the offer pop-ups, the diamond offer, the growth fund and the stand-in store with the
// component registry.
void RegisterOfferPages();

} // namespace Lumora
