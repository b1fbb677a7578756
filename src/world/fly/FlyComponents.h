#pragma once

namespace Lumora
{

// The flight components by the names the templates use.
void RegisterFlyComponents();

} // namespace Lumora
