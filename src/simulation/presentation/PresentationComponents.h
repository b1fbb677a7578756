#pragma once

namespace Lumora
{

// Makes the world's presentation components attachable by templates: day and night, district
// markers, construction effects and sites, interaction effects.
void RegisterPresentationComponents();

} // namespace Lumora
