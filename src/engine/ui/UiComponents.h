#pragma once

namespace Engine::UI
{

// Registers every UI component and its fields with the component registry, so templates can
// attach them by type name ("Image", "Button", ...). Called once at start-up; repeated calls
// change nothing.
void RegisterComponents();

} // namespace Engine::UI
