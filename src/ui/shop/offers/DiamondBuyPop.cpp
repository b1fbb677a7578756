/*
 * Sells small diamond packs to a player who is short of diamonds. CheckDiamondEnough is the entry
 * for spending code, comparing the record's diamonds with a cost and opening the pop-up on a
 * shortfall. Panels and product ids are paired by position: OnCreate wires each panel's button to
 * its index, OnOpen fills in amounts and prices, and a click turns the index back into a product.
 * A completed purchase plays a particle burst on the status bar's counter.
 */
#include "ui/shop/offers/DiamondBuyPop.h"

#include <fmt/format.h>

#include "config/assets/UIConfig.h"
#include "config/lumora/TableExtensions.h"
#include "config/lumora/TableManager.h"
#include "engine/ui/Text.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "ui/shop/offers/PagePurchase.h"
#include "ui/shop/offers/PriceDisplay.h"
#include "ui/widgets/UiSounds.h"
#include "world/fly/FlyItemManager.h"
#include "world/fly/FlyItemTarget.h"
#include "world/fly/FlyItems.h"

namespace Lumora
{

namespace
{
// The status bar's diamond counter is its flight target 1.
constexpr std::size_t DiamondCounter = 1;

// A path set in the configuration wins; a missing configuration or an empty entry falls back to
// the built-in template.
std::string PageTemplate()
{
    const UIConfig* pages = UIConfig::Instance();
    return pages != nullptr && !pages->DiamondBuyPop.empty() ? pages->DiamondBuyPop : DiamondBuyPop::Template;
}

// Gives an empty handle when the configuration, the bar page or its target list is missing. The
// list needs at least two entries, as the counter sits at index 1.
Engine::Handle<Engine::UI::UiRect> StatusBarDiamondCounter()
{
    const UIConfig* pages = UIConfig::Instance();
    Corvane::UIBasePage* bar = pages != nullptr ? Corvane::UIManager::GetPage(pages->MainInfoBarPage) : nullptr;
    const FlyItemTarget* targets = bar != nullptr ? bar->Owner().GetComponent<FlyItemTarget>() : nullptr;
    if (targets == nullptr || targets->Targets.size() <= DiamondCounter)
        return {};
    return targets->Targets[DiamondCounter];
}
} // namespace

DiamondBuyPop* DiamondBuyPop::OpenPage() { return Corvane::UIManager::Open<DiamondBuyPop>(PageTemplate()); }

// With 80 diamonds a cost of 80 passes, while 81 opens the pop-up and returns false. Nothing is
// deducted here.
bool DiamondBuyPop::CheckDiamondEnough(std::int32_t cost)
{
    if (Corvane::RecordManager::Data().Diamond() >= cost)
        return true;
    OpenPage();
    return false;
}

void DiamondBuyPop::OnCreate()
{
    if (Engine::UI::Button* button = btnClose.Get())
        button->onClick.AddListener([this] {
            Talwen::UI::PlayCloseSound();
            OnClose();
        });
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        Engine::SceneObject* panel = items[i].Get();
        Engine::SceneObject* buy = panel != nullptr ? panel->FindChild("PurchaseButton") : nullptr;
        auto* button = buy != nullptr ? buy->GetComponent<Engine::UI::Button>() : nullptr;
        // The index is captured by value, so each button keeps its own: the second panel sends 1,
        // which is "Diamond500" in the default list.
        if (button != nullptr)
            button->onClick.AddListener([this, i] { OnBuyClicked(static_cast<std::int32_t>(i)); });
    }
}

void DiamondBuyPop::OnOpen()
{
    UIBasePage::OnOpen();
    // The shorter list sets the limit, so a third panel beside two products keeps what its
    // template shows.
    for (std::size_t i = 0; i < items.size() && i < iapIdList.size(); ++i)
    {
        Engine::SceneObject* panel = items[i].Get();
        if (panel == nullptr)
            continue;
        const auto* row =
            Cfg::Lumora::TableExtensions::GetByIapId(Cfg::Lumora::TableManager::TbGiftPack(), iapIdList[i]);
        Engine::SceneObject* gems = panel->FindChild("gem_text");
        auto* label = gems != nullptr ? gems->GetComponent<Engine::UI::Text>() : nullptr;
        // The first reward's y is the amount, so a y of 80 reads "x80". Without a row or rewards
        // the label is emptied, so no old amount stays on it.
        if (label != nullptr)
            label->SetText(row != nullptr && !row->Rewards.empty() ? fmt::format("x{}", row->Rewards.front().y) : "");
        ShowPrice(panel->FindChild("PurchaseButton"), iapIdList[i]);
    }
}

void DiamondBuyPop::OnBuyClicked(std::int32_t index)
{
    Talwen::UI::PlayClickSound();
    // Panels can outnumber products, as OnCreate wires them all; with two products an index of 2
    // ends here and requests nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= iapIdList.size())
        return;
    RequestProduct(*this, iapIdList[static_cast<std::size_t>(index)], &DiamondBuyPop::BuySucc);
}

void DiamondBuyPop::BuySucc(const std::string&)
{
    // The counter is looked up only while the handle is empty, so a target that is already set is
    // used as it is.
    if (!diamondTarget)
        diamondTarget = StatusBarDiamondCounter();
    // Without the status bar there is nothing to burst on; the diamonds are in the record already.
    if (Engine::UI::UiRect* target = diamondTarget.Get())
        FlyItems::Get().FlyParticleFromWorldPos(FlyItemType::ParticleDiamondPop, UiWorldPosition(target->Owner()),
                                                [] {});
}

} // namespace Lumora
