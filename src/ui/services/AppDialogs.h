#pragma once

#include <functional>
#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/services/PausingDialog.h"

namespace Lumora
{

// The consent dialog: the terms of use and the privacy policy as two links, and an agree button.
class PrivacyCanvas : public PausingDialog
{
public:
    static constexpr const char* Template = "Templates/UI/PrivacyCanvas";

    Engine::Handle<Engine::UI::Button> btnAgree;
    Engine::Handle<Engine::UI::Text> linkText;
    std::function<void(bool)> callBack;

    using PausingDialog::OnOpen;
    void OnOpen(std::function<void(bool)> callback);
    // Link 0 is the terms of use, any other the privacy policy.
    void OnLinkClicked(int index);
    void OnAgree();

protected:
    void OnCreate() override;
};

// A request to rate the game in the store.
class RateCanvas : public PausingDialog
{
public:
    static constexpr const char* Template = "Templates/UI/RateCanvas";

    Engine::Handle<Engine::UI::Button> marketBtn;
    Engine::Handle<Engine::UI::Button> closeBtn;
    std::function<void()> GoToMarket;

    using PausingDialog::OnOpen;
    void OnOpen(std::function<void()> callback);
    void OnMarket();
    void OnCloseButton();

protected:
    void OnCreate() override;
};

// The age-rating notice: the given text and an OK button.
class CADPACanvas : public PausingDialog
{
public:
    static constexpr const char* Template = "Templates/UI/CADPACanvas";

    Engine::Handle<Engine::UI::Text> infoText;
    Engine::Handle<Engine::UI::Button> btnOK;
    // Kept for the caller that agrees to the protocol; the notice itself never runs it.
    std::function<void()> OnAgreeProtocol;

    using PausingDialog::OnOpen;
    void OnOpen(const std::string& text);
    void OnOK();

protected:
    void OnCreate() override;
};

} // namespace Lumora
