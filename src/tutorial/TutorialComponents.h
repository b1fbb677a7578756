#pragma once

namespace Lumora
{

// The tutorial's components and structs, for the tutorial template.
void RegisterTutorialComponents();

} // namespace Lumora
