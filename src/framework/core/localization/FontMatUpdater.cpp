/*
 * Puts a given font material on a label in English, at once through the language-change listener
 * and again on a later frame if something replaced it, with both paths finding the label lazily.
 */
#include "framework/core/localization/FontMatUpdater.h"

#include "engine/scene/SceneObject.h"
#include "framework/core/localization/LanguageManager.h"
#include "framework/core/localization/LocalizationManager.h"

namespace Corvane
{

void FontMatUpdater::FindComponents()
{
    // A label already found ends the search; an object without one is searched again on the next
    // call.
    if (text.Get() != nullptr)
        return;
    if (auto* label = Owner().GetComponent<Engine::UI::Text>())
        text = Engine::Handle<Engine::UI::Text>(label);
    if (auto* localize = Owner().GetComponent<Localize>())
        loc = Engine::Handle<Localize>(localize);
}

void FontMatUpdater::OnLocalizeChanged()
{
    FindComponents();
    auto* label = text.Get();
    if (label == nullptr || mat.empty() || LocalizationManager::CurrentLanguage() != "English")
        return;
    label->fontMaterial = mat;
}

// Goes by the stored choice, while OnLocalizeChanged goes by the facility's current name, so a
// language applied by name alone does not alter this check.
void FontMatUpdater::OnFrame()
{
    FindComponents();
    auto* label = text.Get();
    // The language is read from the settings: asked only when there is something to put back.
    if (label == nullptr || mat.empty() || label->fontMaterial == mat
        || LanguageManager::SelectedLanguage() != DefaultLanguage::English)
        return;
    label->fontMaterial = mat;
}

void FontMatUpdater::OnEnabled() { listener_.Listen([this] { OnLocalizeChanged(); }); }
void FontMatUpdater::OnDisabled() { listener_.Stop(); }
void FontMatUpdater::OnDestroyed() { listener_.Stop(); }

} // namespace Corvane
