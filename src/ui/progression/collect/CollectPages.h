#pragma once

namespace Lumora
{

// The collection pages, their tabs and rows, and the collection building with its figure in the
// world.
void RegisterCollectPages();

} // namespace Lumora
