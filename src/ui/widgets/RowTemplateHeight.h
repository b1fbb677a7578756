#pragma once

#include <string>

namespace Engine
{
class SceneObject;
}

namespace Lumora
{

// The height of a list's rows: the row template's own rectangle, measured by making it once,
// inactive, under `under`; the fallback when the template is missing or has no height.
float RowTemplateHeight(const std::string& rowTemplate, Engine::SceneObject& under, float fallback);

} // namespace Lumora
