#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "framework/core/Messenger.h"
#include "framework/app/record/RecordManager.h"
#include "framework/app/pages/UIBasePage.h"

namespace Lumora
{

// The status bar. Its counters and fly targets come with the main-screen pages; it already does
// what the game relies on: every cash or diamond change asks the record manager to save (the
// manager's throttle decides whether it writes).
class MainInfoBarPage : public Corvane::UIBasePage
{
public:
    static constexpr const char* Template = "Templates/UI/MainInfoBarPage";

    bool buttonsShown = true;
    // Other full-screen pages hide the bar's buttons while they are open.
    void SwitchButtonState(bool shown) { buttonsShown = shown; }

protected:
    void OnCreate() override;

private:
    void SaveRecord();

    std::vector<Corvane::ListenerToken> listeners;
    Engine::Handle<Corvane::RecordManager> recordManager;
};

} // namespace Lumora
