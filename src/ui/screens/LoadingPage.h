#pragma once

#include "engine/schedule/Routine.h"
#include "framework/app/pages/UIBasePage.h"

namespace Lumora
{

// Shown on a return from the background after a long absence: clears the screen down to the
// main page and the status bar, then after 1.5 s of game time hands over to the main page, the
// status bar and the offline earnings.
class LoadingPage : public Corvane::UIBasePage
{
public:
    static constexpr const char* Template = "Templates/UI/LoadingPage";
    static constexpr const char* OffLinePageTemplate = "Templates/UI/OffLinePage";
    static constexpr double HandOverSeconds = 1.5;

    void OnOpen() override;

private:
    Engine::Routine HandOver();
};

} // namespace Lumora
