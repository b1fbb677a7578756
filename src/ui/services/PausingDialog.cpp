/*
 * Gives derived dialogs a pause to call and restarts game time in OnClose, before the base page
 * closes.
 */
#include "ui/services/PausingDialog.h"

#include "framework/core/TimeManager.h"

namespace Lumora
{

void PausingDialog::PauseGame() { Corvane::TimeManager::PauseGame(); }

void PausingDialog::OnClose()
{
    Corvane::TimeManager::StartGame();
    UIBasePage::OnClose();
}

} // namespace Lumora
