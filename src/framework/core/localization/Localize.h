#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/core/localization/LocalizationManager.h"

namespace Corvane
{

// The localisation component of a text label: the label shows its term in the current language
// each time it is enabled and again whenever the language changes, so an open page follows a
// language change at once. A term whose text takes arguments ("{0}") is its page's to fill: a
// language change leaves it to the page's own redraw.
class Localize : public Engine::Component
{
public:
    std::string Term;

    // Puts the term's text on the label now.
    void OnLocalize();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void OnLanguageChanged();
    LanguageChangedListener listener_;
};

} // namespace Corvane
