#pragma once

#include "framework/core/localization/LocArg.h"

namespace Engine::UI
{
class Text;
}

namespace Lumora
{

// The label's own term (its TermText) translated and formatted with the argument. The term
// stays on the label, so a label shown again reads its raw term until the tab sets it anew.
void SetTermModelText(Engine::UI::Text* text, const Corvane::LocArg& argument);

} // namespace Lumora
