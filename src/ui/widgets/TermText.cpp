/*
 * Writes the localized text of the term into the Text on the same object; an empty term leaves
 * that text untouched.
 */
#include "ui/widgets/TermText.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/core/localization/Loc.h"

namespace Talwen::UI
{

void TermText::OnEnabled()
{
    if (term.empty())
        return;
    if (auto* text = Owner().GetComponent<Engine::UI::Text>())
        text->SetText(Corvane::Loc::GetText(term));
}

} // namespace Talwen::UI
