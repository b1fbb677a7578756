/*
 * Lets the player type a new cinema name and save it either free or for diamonds. OnOpen reads the
 * record to choose between the two buttons and puts the current name in the field; from then on
 * each edit runs UpdateButtons, which decides whether the buttons are live. The free path saves at
 * once, while the paid path saves inside the callback of the diamond confirmation. Both write
 * through RecordManager and then close the page.
 */
#include "ui/settings/ChangeNamePop.h"

#include <algorithm>
#include <limits>

#include "config/assets/GameConfig.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "simulation/services/TutorialService.h"
#include "ui/services/PageBinding.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

namespace
{

// Without the game's configuration the paid rename is out of reach.
std::int32_t RenamePrice()
{
    const GameConfig* config = GameConfig::Instance();
    // The largest 32-bit value stands in for a missing price, so the balance comparison in
    // UpdateButtons fails for any smaller balance.
    return config != nullptr ? config->DiamondChangeName : std::numeric_limits<std::int32_t>::max();
}

void SetShown(const Engine::Handle<Engine::UI::Button>& button, bool shown)
{
    if (auto* widget = button.Get())
        widget->Owner().SetActive(shown);
}

void SetLive(const Engine::Handle<Engine::UI::Button>& button, bool live)
{
    if (auto* widget = button.Get())
        Corvane::UIManager::ChangeYellowButtonTextColorInteractable(*widget, live);
}

} // namespace

bool ChangeNamePop::IsUsableName(const std::string& name)
{
    // The range from tab to carriage return covers the control characters that count as white
    // space. Taking bytes as unsigned keeps those of multi-byte characters above it, so they count
    // as usable. An empty name or " \t" gives false, " A" gives true.
    return std::any_of(name.begin(), name.end(), [](unsigned char c) { return c != ' ' && (c < '\t' || c > '\r'); });
}

void ChangeNamePop::OnCreate()
{
    OnPress(btnClose, [this] {
        Talwen::UI::PlayCloseSound();
        OnClose();
    });
    OnPress(btnBgClose, [this] { OnBgCloseClicked(); });
    OnPress(btnOk, [this] { OnOkClicked(); });
    OnPress(btnFree, [this] { OnFreeClicked(); });
    if (auto* input = inputField.Get())
        input->onValueChanged.AddListener([this](const std::string&) { UpdateButtons(); });
    if (auto* particles = psGuide.Get())
        particles->Owner().SetActive(false);
}

void ChangeNamePop::OnOpen()
{
    UIBasePage::OnOpen();
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    // A count of 0 selects the free button and the guide pane; any other value selects the paid
    // button.
    const bool firstRename = record.GetAnalyticsData("ChangeNameTotalCount") == 0;
    SetShown(btnFree, firstRename);
    SetShown(btnOk, !firstRename);
    if (auto* pane = paneGuide.Get())
        pane->SetActive(firstRename);
    if (auto* label = textDiamond.Get())
        label->SetText("x" + std::to_string(RenamePrice()));
    // Filling the field without notifying keeps the edit listener quiet; the call below sets the
    // buttons once, after the text is in place.
    if (auto* input = inputField.Get())
        input->SetTextWithoutNotify(record.cinemaName);
    UpdateButtons();
}

void ChangeNamePop::UpdateButtons()
{
    const auto* input = inputField.Get();
    // A template without an input field is treated like an unusable name.
    if (input == nullptr || !IsUsableName(input->GetText()))
    {
        SetLive(btnOk, false);
        SetLive(btnFree, false);
        return;
    }
    // A balance equal to the price is enough. The free button needs only a usable name.
    SetLive(btnOk, Corvane::RecordManager::Data().Diamond() >= RenamePrice());
    SetLive(btnFree, true);
}

void ChangeNamePop::OnOkClicked()
{
    Talwen::UI::PlayClickSound();
    // The price is read once and captured, so the amount confirmed and the amount reported to
    // analytics are the same.
    const std::int32_t price = RenamePrice();
    // Saving, closing and reporting wait in this callback; until it runs, the page stays open with
    // the old name. The text is read when it runs, not when OK is pressed.
    Corvane::UIManager::ConfirmDiamondUse(price, [this, price] {
        if (auto* input = inputField.Get())
            Corvane::RecordManager::Data().ChangeCinemaName(input->GetText());
        UpdateButtons();
        OnClose();
        Corvane::AnalyticsUtil::OvyDiamondUse(price, "change_name");
    });
}

void ChangeNamePop::OnFreeClicked()
{
    Talwen::UI::PlayClickSound();
    if (auto* input = inputField.Get())
        Corvane::RecordManager::Data().ChangeCinemaName(input->GetText());
    OnClose();
}

void ChangeNamePop::OnBgCloseClicked()
{
    // The tutorial's rename step waits for a name; a stray tap beside the box must not skip it.
    if (TutorialService::Get().IsNovice())
        return;
    Talwen::UI::PlayCloseSound();
    OnClose();
}

} // namespace Lumora
