#pragma once

#include "framework/app/pages/UIBasePage.h"

namespace Lumora
{

// A dialog that holds the game still while it is open: the time scale is 0 from its set-up until
// it closes, however it closes, and then returns to the game speed the time manager keeps (not
// to whatever it was before the dialog opened).
class PausingDialog : public Corvane::UIBasePage
{
public:
    using UIBasePage::OnOpen;
    void OnClose() override;

protected:
    static void PauseGame();
};

} // namespace Lumora
