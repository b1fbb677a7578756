/*
 * Fills one list row from the sorted manager records and the config table, and passes an upgrade
 * tap on to CollectManager. SetData finds the record by row index, then its config row by id, and
 * draws it as locked, upgradable or at the top level. OnUpgrade ends with SetData, so the row
 * shows what the manager left in the record. The bar's width relies on the size kept by OnCreate,
 * which has to run before SetData.
 */
#include "ui/progression/collect/EliteManagerCellItem.h"

#include <fmt/format.h>

#include "config/assets/LocTerms.h"
#include "config/assets/UIConfig.h"
#include "config/lumora/CollectionRows.h"
#include "config/lumora/TableManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/pages/UIManager.h"
#include "framework/core/localization/Loc.h"
#include "ui/progression/collect/CollectManager.h"
#include "ui/progression/collect/CollectWidgets.h"
#include "ui/services/PageBinding.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

void EliteManagerCellItem::OnCreate()
{
    OnPress(btnUpgrade, [this] { OnUpgrade(); });
    // The full bar size is kept once here, because SetData overwrites it. Scaling the current
    // width instead would shrink it again on each refresh: 200 at a half share would become 100,
    // then 50.
    if (Engine::UI::Image* bar = imageProgress.Get())
        progressInitSizeDelta = Engine::UI::RectOf(bar->Owner()).sizeOffset;
}

void EliteManagerCellItem::SetData(int rowIndex)
{
    index = rowIndex;
    const auto& list = CollectManager::Instance().GetRecordDataSortList();
    if (rowIndex < 0 || static_cast<std::size_t>(rowIndex) >= list.size())
        return;
    recordData = list[static_cast<std::size_t>(rowIndex)];
    const Cfg::Lumora::EliteManagerData* found = FindRowById(Cfg::Lumora::TableManager::TbEliteManager(), recordData->id);
    if (found == nullptr)
        return;
    const Cfg::Lumora::EliteManagerData& row = *found;
    const Corvane::EliteManagerRecordData& saved = *recordData;
    ShowHeader({row.NameIdt, row.BuffDescIdt, row.BuffType, row.BuffValue, saved.level, false, row.Icon});
    ShowObject(paneLock, false);
    if (!saved.isUnlock)
    {
        ShowLocked();
        ShowObject(paneLock, true);
        SetTextOf(textPiece, "0/0");
        ShowWidget(imageProgress, false);
        return;
    }
    const int top = CollectManager::TopLevel(row);
    ShowUnlocked(static_cast<int>(row.LevelupPiece.size()), saved.level);
    // These values serve the else branch below, a full grey bar; a level that can still rise
    // replaces both.
    float share = 1.0f;
    Engine::Color barColour{0.5f, 0.5f, 0.5f, 1.0f};
    if (saved.level >= 0 && saved.level < top)
    {
        // The list is indexed by the current level, so at level 2 the third entry is the price of
        // reaching level 3.
        const std::int32_t needed = row.LevelupPiece[static_cast<std::size_t>(saved.level)];
        SetTextOf(textPiece, fmt::format("{}/{}", saved.pieceCount, needed));
        const bool enough = saved.pieceCount >= needed;
        ShowWidget(btnUpgrade, true);
        if (Engine::UI::Button* button = btnUpgrade.Get())
        {
            button->interactable = enough;
            Corvane::UIManager::ChangeGreenButtonTextColorInteractable(*button, enough);
        }
        ShowObject(iconUp, enough);
        share = CollectManager::PieceShare(saved.pieceCount, needed);
        barColour = Engine::Color{0.0f, 1.0f, 0.0f, 1.0f};
    }
    else
    {
        ShowObject(btnMax, true);
        SetTextOf(textPiece, LocTerms::SeasonPass_Max());
    }
    if (Engine::UI::Image* bar = imageProgress.Get())
    {
        Engine::UI::RectOf(bar->Owner()).sizeOffset = {progressInitSizeDelta.x * share, progressInitSizeDelta.y};
        bar->color = barColour;
    }
    ShowWidget(imageProgress, true);
}

void EliteManagerCellItem::OnUpgrade()
{
    Talwen::UI::PlayClickSound();
    if (recordData != nullptr)
        CollectManager::Instance().UpgradeEliteManager(recordData->id);
    // Drawn again whether or not the upgrade went through, since button, pieces and level come
    // from the record.
    SetData(index);
}

} // namespace Lumora
