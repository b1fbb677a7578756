/*
 * Writes a term's translation onto the label of the same object, on enabling and on language
 * changes, and does nothing for an empty term.
 */
#include "framework/core/localization/Localize.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/core/localization/Loc.h"
#include "framework/core/localization/LocalizationManager.h"

namespace Corvane
{

void Localize::OnLocalize()
{
    if (Term.empty())
        return;
    if (auto* text = Owner().GetComponent<Engine::UI::Text>())
        text->SetText(Loc::GetText(Term));
}

void Localize::OnLanguageChanged()
{
    if (Term.empty())
        return;
    const std::string translated = Loc::GetText(Term);
    // GetText leaves placeholders in, so finding "{0}" means the page has filled this label;
    // writing here would replace its values with the raw format.
    if (translated.find("{0}") != std::string::npos)
        return;
    if (auto* text = Owner().GetComponent<Engine::UI::Text>())
        text->SetText(translated);
}

void Localize::OnEnabled()
{
    OnLocalize();
    listener_.Listen([this] { OnLanguageChanged(); });
}

void Localize::OnDisabled() { listener_.Stop(); }
void Localize::OnDestroyed() { listener_.Stop(); }

} // namespace Corvane
