/*
 * Attaches the close sound to the OK button's click, if there is one.
 */
#include "ui/screens/AttPop.h"

#include "ui/widgets/UiSounds.h"

namespace Lumora
{

void AttPop::OnCreate()
{
    if (auto* button = btnOk.Get())
        button->onClick.AddListener([] { Talwen::UI::PlayCloseSound(); });
}

} // namespace Lumora
