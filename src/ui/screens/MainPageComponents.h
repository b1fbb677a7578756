#pragma once

namespace Lumora
{

// The main page, its income bars and season-pass entrance, and the star button and sliding tip,
// by the names the templates use.
void RegisterMainPageComponents();

} // namespace Lumora
