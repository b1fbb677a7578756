#pragma once

namespace Talwen::UI
{

// The button sounds every page plays: a click before a button's action, the close sound on a
// close button.
void PlayClickSound();
void PlayCloseSound();

} // namespace Talwen::UI
