/*
 * Draws one collection row and carries out its purchases. SetData looks up the record by row index
 * in the parent tab, joins it with its config row and shows one of three states: locked,
 * upgradable or at the maximum. A press works out the price again, pays through PayDiamondsFor,
 * changes the collection through CollectManager and has the parent redraw its visible rows. The
 * row keeps a pointer to the saved record, so later reads see its current level and not a
 * snapshot.
 */
#include "ui/progression/collect/CollectionCellItem.h"

#include "config/assets/LocTerms.h"
#include "config/assets/UIConfig.h"
#include "config/lumora/CollectionRows.h"
#include "config/lumora/TableManager.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/localization/Loc.h"
#include "progression/seasonpass/SeasonPassManager.h"
#include "ui/progression/collect/CollectManager.h"
#include "ui/progression/collect/CollectPageCollection.h"
#include "ui/progression/collect/CollectPayment.h"
#include "ui/progression/collect/CollectWidgets.h"
#include "ui/services/PageBinding.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{
namespace
{
// Gives null for a missing record as well as for an id the table does not know, so callers need a
// single test.
const Cfg::Lumora::CollectionData* RowOf(const Corvane::CollectionRecordData* saved)
{
    if (saved == nullptr)
        return nullptr;
    return FindRowById(Cfg::Lumora::TableManager::TbCollection(), saved->id);
}

void PlayEffect(const Engine::Handle<Engine::SceneObject>& effect)
{
    if (Engine::SceneObject* object = effect.Get())
    {
        object->SetActive(true);
        if (auto* emitter = object->GetComponent<Engine::ParticleEmitter>())
            emitter->Play();
    }
}

// With no season pass manager in existence the answer is no, which leaves the button disabled.
bool SeasonPassCanBeBought()
{
    const SeasonPassManager* season = SeasonPassManager::Existing();
    return season != nullptr && season->CanBuyPaidPass();
}
} // namespace

void CollectionCellItem::OnCreate()
{
    OnPress(btnUnlock, [this] { OnUnlock(); });
    OnPress(btnUpgrade, [this] { OnUpgrade(); });
    OnPress(btnSeasonPass, [this] { OnSeasonPass(); });
    // Both effects are silenced at creation, so they start only when PlayEffect is called after a
    // purchase.
    for (const auto& effect : {psUnlock, psLevelUp})
        if (Engine::SceneObject* object = effect.Get())
            if (auto* emitter = object->GetComponent<Engine::ParticleEmitter>())
                emitter->Stop(true);
}

void CollectionCellItem::SetData(int rowIndex)
{
    index = rowIndex;
    // This copies the list of pointers, not the records; without a parent it is empty and the
    // range check below ends the call.
    const std::vector<Corvane::CollectionRecordData*> shown =
        parentPage != nullptr ? parentPage->Records() : std::vector<Corvane::CollectionRecordData*>{};
    if (rowIndex < 0 || static_cast<std::size_t>(rowIndex) >= shown.size())
        return;
    recordData = shown[static_cast<std::size_t>(rowIndex)];
    const Cfg::Lumora::CollectionData* found = RowOf(recordData);
    if (found == nullptr)
        return;
    const Cfg::Lumora::CollectionData& row = *found;
    const Corvane::CollectionRecordData& saved = *recordData;
    const bool seasonPass = row.Type == Cfg::Lumora::CollectionType::SeasonPass;
    ShowHeader({row.NameIdt, row.BuffDescIdt, row.BuffType, row.BuffValue, saved.level, true, row.Icon});
    ShowObject(paneUnlock, false);

    if (!saved.isUnlock)
    {
        ShowLocked();
        ShowObject(paneUnlock, true);
        // Exactly one way to unlock is offered: the season pass for its own collections, diamonds
        // for the others.
        ShowWidget(btnSeasonPass, seasonPass);
        ShowWidget(btnUnlock, !seasonPass);
        if (seasonPass)
        {
            const bool obtainable = SeasonPassCanBeBought();
            SetTextOf(textSeasonPass, obtainable ? LocTerms::Shop_Vip_Button_Obtain() : LocTerms::Collect_Button_SeasonPass());
            if (Engine::UI::Button* button = btnSeasonPass.Get())
            {
                // The button stays visible when the pass cannot be bought, but it takes no
                // presses, and its text and text colour change to match.
                button->interactable = obtainable;
                Corvane::UIManager::ChangeYellowButtonTextColorInteractable(*button, obtainable);
            }
        }
        else if (const auto price = CollectManager::UnlockPrice(row))
            SetTextOf(textUnlockDiamond, std::to_string(*price));
        return;
    }
    // A season pass collection passes 0 as its top level, so TopLevel is not asked for it.
    ShowUnlocked(seasonPass ? 0 : CollectManager::TopLevel(row), saved.level);
    const auto price = CollectManager::UpgradePrice(row, saved.level);
    // No price means there is no further level to buy, so the maximum mark takes the place of the
    // upgrade button.
    if (!price)
    {
        ShowObject(btnMax, true);
        return;
    }
    ShowWidget(btnUpgrade, true);
    SetTextOf(textUpgradeDiamond, std::to_string(*price));
    // The arrow marks an upgrade the player can pay for now: at a price of 50 it shows with 50
    // diamonds and not with 49.
    ShowObject(iconUp, Corvane::RecordManager::Data().Diamond() >= *price);
}

void CollectionCellItem::OnUnlock()
{
    Talwen::UI::PlayClickSound();
    const Cfg::Lumora::CollectionData* row = RowOf(recordData);
    const auto price = row != nullptr ? CollectManager::UnlockPrice(*row) : std::nullopt;
    // A missing record yields no row and so no price, which ends the test before recordData is
    // read.
    if (!price || recordData->isUnlock)
        return;
    diamondCost = *price;
    // The id is copied before the payment, so the purchase names the collection that was pressed
    // even if this row is given other data meanwhile.
    const std::int32_t id = recordData->id;
    PayDiamondsFor(diamondCost, "collection_unlock", [this, id] {
        CollectManager::Instance().UnlockCollection(id);
        // Unlocking changes the order, as unlocked collections come first, so the records are
        // sorted again; an upgrade passes false and keeps the rows in place.
        if (parentPage != nullptr)
            parentPage->UpdateStates(true);
        PlayEffect(psUnlock);
    });
}

void CollectionCellItem::OnUpgrade()
{
    Talwen::UI::PlayClickSound();
    const Cfg::Lumora::CollectionData* row = RowOf(recordData);
    const auto price = row != nullptr && recordData->isUnlock ? CollectManager::UpgradePrice(*row, recordData->level)
                                                              : std::nullopt;
    if (!price)
        return;
    diamondCost = *price;
    const std::int32_t id = recordData->id;
    PayDiamondsFor(diamondCost, "collection_levelup", [this, id] {
        CollectManager::Instance().UpgradeCollection(id);
        if (parentPage != nullptr)
            parentPage->UpdateStates(false);
        // Read after the upgrade, so reaching level 3 gives entry 2, the third star. With no
        // record, or a level beyond the stars, the effect plays where it already is.
        const int lit = recordData != nullptr ? recordData->level - 1 : -1;
        Engine::SceneObject* effect = psLevelUp.Get();
        if (effect != nullptr && lit >= 0 && static_cast<std::size_t>(lit) < imageStars.size())
            if (Engine::UI::Image* star = imageStars[static_cast<std::size_t>(lit)].Get())
                Engine::UI::RectOf(*effect).anchorOffset = Engine::UI::RectOf(star->Owner()).anchorOffset;
        PlayEffect(psLevelUp);
    });
}

void CollectionCellItem::OnSeasonPass()
{
    Talwen::UI::PlayClickSound();
    if (const UIConfig* pages = UIConfig::Instance())
    {
        // The collection page is closed before the season pass page opens, and without a config
        // neither happens.
        Corvane::UIManager::Close(pages->CollectPage);
        Corvane::UIManager::Open(pages->SeasonPassPage);
    }
}

} // namespace Lumora
