#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/core/localization/LocalizationManager.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "framework/core/localization/Localize.h"

namespace Corvane
{

// Keeps a label on its English font material while English is selected: whoever changes the
// label's material meanwhile sees it put back on the next frame. Other languages are left alone,
// and the material is never taken off again.
class FontMatUpdater : public Engine::Component
{
public:
    Engine::Handle<Engine::UI::Text> text; // the label of the same object, found on first need
    Engine::Handle<Localize> loc;         // its localisation component, found with it
    std::string mat;                       // the font material to use in English

    // The localisation facility's language-change notification.
    void OnLocalizeChanged();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnFrame() override;

private:
    void FindComponents();
    LanguageChangedListener listener_;
};

} // namespace Corvane
