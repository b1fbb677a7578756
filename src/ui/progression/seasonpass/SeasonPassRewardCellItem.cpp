/*
 * Fills one row of the season list from the season table and the player's record, then passes the
 * same row index to its paid and free reward buttons. First binding and later refreshes both run
 * through SetData, so a refresh redraws the row from the index it stored.
 */
#include "ui/progression/seasonpass/SeasonPassRewardCellItem.h"

#include <string>

#include "config/lumora/SeasonData.h"
#include "engine/scene/SceneObject.h"
#include "ui/progression/seasonpass/SetShown.h"
#include "framework/app/record/RecordManager.h"
#include "progression/seasonpass/SeasonPassManager.h"

namespace Lumora
{
void SeasonPassRewardCellItem::SetData(int rowIndex)
{
    index = rowIndex;
    const Cfg::Lumora::SeasonData* row = SeasonPassManager::Row(rowIndex);
    // An index with no table row leaves the cell's look as it was.
    if (row == nullptr)
        return;
    const Corvane::RecordData& record = Corvane::RecordManager::Data();
    const int level = record.CurrentSeasonLevel;
    if (Engine::UI::Text* text = levelText.Get())
        text->SetText(std::to_string(row->Level));
    SetShown(topLine, row->Level != 1);
    SetShown(mask, false);
    SetShown(bottomLine, level == row->Level);
    if (SeasonPassRewardButton* paid = paidButton.Get())
        paid->RefreshState(rowIndex, true);
    if (SeasonPassRewardButton* free = freeButton.Get())
        free->RefreshState(rowIndex, false);
    SetShown(superAnim, level == row->Level && record.SeasonPassState == Corvane::SeasonPassState::CanClaim);
    // With the player at level 5, row 4 shows both vertical parts, row 5 only the top one, and row
    // 6 neither.
    SetShown(verticalLineTop, level >= row->Level);
    SetShown(verticalLineBottom, row->Level < level);
}

} // namespace Lumora
