#pragma once

#include "framework/pages/UIBasePage.h"

namespace Lumora
{

// The status bar. Its counters and fly targets come with the main-screen pages.
class MainInfoBarPage : public Corvane::UIBasePage
{
public:
    static constexpr const char* Template = "Templates/UI/MainInfoBarPage";

    bool buttonsShown = true;
    // Other full-screen pages hide the bar's buttons while they are open.
    void SwitchButtonState(bool shown) { buttonsShown = shown; }
};

} // namespace Lumora
