#pragma once

#include "framework/core/Messenger.h"
#include "framework/app/pages/UIBasePage.h"

namespace Lumora
{

// The always-open main screen. Its buttons, boosts and income bars come with the main-screen
// pages; this holds what the start sequence and the simulation call on it.
class MainPage : public Corvane::UIBasePage
{
public:
    static constexpr const char* Template = "Templates/UI/MainPage";

    int popBarCount = 0; // hourly settlements seen while open

    // The waiting extra-customer car was tapped.
    void OnExCustomer();

protected:
    void OnCreate() override;

private:
    void OnPopBar(int hour);
    Corvane::ListenerToken popBarToken_;
};

} // namespace Lumora
