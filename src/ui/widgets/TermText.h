#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Talwen::UI
{

// A template's fixed label: the text on the same object shows the term in the current language
// each time it is shown.
class TermText : public Engine::Component
{
public:
    std::string term;

protected:
    void OnEnabled() override;
};

} // namespace Talwen::UI
