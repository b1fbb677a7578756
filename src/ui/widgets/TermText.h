#pragma once

#include "framework/core/localization/Localize.h"

namespace Talwen::UI
{

// A template's fixed label: the text on the same object shows the term in the current language
// each time it is shown and whenever the language changes.
class TermText : public Corvane::Localize
{
};

} // namespace Talwen::UI
