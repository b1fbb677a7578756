/*
 * Fills a label from the translation term held by the TermText on its own object; a missing label,
 * component or term leaves the text untouched.
 */
#include "ui/shop/ShopTermText.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/core/localization/Loc.h"
#include "ui/widgets/TermText.h"

namespace Lumora
{

void SetTermModelText(Engine::UI::Text* text, const Corvane::LocArg& argument)
{
    if (text == nullptr)
        return;
    if (const auto* term = text->Owner().GetComponent<Talwen::UI::TermText>(); term != nullptr && !term->Term.empty())
        text->SetText(Corvane::Loc::GetModelText(term->Term, argument));
}

} // namespace Lumora
