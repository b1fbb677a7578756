#pragma once

namespace Lumora
{

// Registers the movie list, the movie detail, its help pop-up, the elite room page and their
// cells with the component registry, so their templates attach them by name.
void RegisterMoviePages();

} // namespace Lumora
