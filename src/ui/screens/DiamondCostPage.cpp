/*
 * Shows the price of a purchase and takes the diamonds when the player confirms. DiamondInit sets
 * the cost, the label and the button state, and OnConfirm charges that stored cost, runs the
 * registered callback and closes the page. DiamondInit must therefore run before each confirmation
 * with a new price.
 */
#include "ui/screens/DiamondCostPage.h"

#include "config/assets/UIConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/localization/Loc.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

namespace
{
constexpr const char* SpriteEnabled = "button_big_blue";
constexpr const char* SpriteDisabled = "button_big_dis";
} // namespace

void DiamondCostPage::OnCreate()
{
    if (auto* button = clickNormalBtn.Get())
        button->onClick.AddListener([this] { OnConfirm(); });
    for (const auto& handle : {clickCloseBtn, closeBtn})
        if (auto* button = handle.Get())
            button->onClick.AddListener([this] { OnCloseClick(); });
}

void DiamondCostPage::DiamondInit(std::int32_t cost)
{
    diamondCost = cost;
    if (auto* label = coinText.Get())
        label->SetText(Corvane::Loc::GetModelText("Shop15", cost));
    // A balance equal to the cost is enough: 50 diamonds cover a cost of 50.
    const bool covered = Corvane::RecordManager::Data().Diamond() >= cost;
    if (auto* button = clickNormalBtn.Get())
    {
        button->interactable = covered;
        if (auto* image = button->Owner().GetComponent<Engine::UI::Image>())
            image->SetSprite(covered ? SpriteEnabled : SpriteDisabled);
    }
}

void DiamondCostPage::OnConfirm()
{
    Talwen::UI::PlayClickSound();
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    // On a shortfall the page stays open, nothing is charged and the callback does not run.
    if (record.Diamond() < diamondCost)
    {
        Engine::Log::Warning("DiamondCostPage: {} diamonds no longer cover the cost of {}", record.Diamond(), diamondCost);
        return;
    }
    // The charge comes before the callback, which thus sees the reduced balance: 120 diamonds less
    // a cost of 50 leave 70.
    record.SetDiamond(record.Diamond() - diamondCost);
    if (confirmCallback)
        confirmCallback();
    const UIConfig* pages = UIConfig::Instance();
    Corvane::UIManager::Close(pages != nullptr ? pages->DiamondCostPage : Template);
}

void DiamondCostPage::OnCloseClick()
{
    Talwen::UI::PlayCloseSound();
    const UIConfig* pages = UIConfig::Instance();
    Corvane::UIManager::Close(pages != nullptr ? pages->DiamondCostPage : Template);
}

} // namespace Lumora
