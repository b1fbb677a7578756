/*
 * Shows a district's facilities as a scrolling grid. LoadData works out the number of rows, the
 * list view asks the controller for each row it needs, and a row hands consecutive facility
 * indices to its cells. A click travels back up through the callback to SelectCellItem, which
 * stores the index and redraws the active rows, and is then broadcast to the rest of the game. The
 * selection is one static index that all cells compare themselves with, so it must be set before
 * they are redrawn.
 */
#include "ui/upgrade/FacilityRefitGrid.h"

#include <string>

#include "config/assets/UIConfig.h"
#include "config/lumora/DistrictData.h"
#include "config/lumora/FacilityData.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "framework/core/Messenger.h"
#include "simulation/DistrictController.h"
#include "simulation/FacilityController.h"
#include "ui/upgrade/FacilityCellState.h"
#include "ui/upgrade/RefitWidgets.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

namespace
{
// Rows laid out before the template gives its height.
constexpr float DefaultRowHeight = 150.0f;

// A missing district or table row counts as no facilities, which leaves the grid without rows.
std::int32_t FacilityCount(const DistrictController* district)
{
    const Cfg::Lumora::DistrictData* row = district != nullptr ? district->TbDistrictData() : nullptr;
    return row != nullptr ? static_cast<std::int32_t>(row->FacilityIds.size()) : 0;
}

// The index is a position in the district's table row, not a facility id. It is turned into an id
// first, then looked up among the live controllers; null means out of range or no controller for
// that id.
FacilityController* FacilityAt(const DistrictController& district, std::int32_t index)
{
    const Cfg::Lumora::DistrictData* row = district.TbDistrictData();
    if (row == nullptr || index < 0 || index >= static_cast<std::int32_t>(row->FacilityIds.size()))
        return nullptr;
    FacilityController* const* found =
        district.FacilityControllers().Find(row->FacilityIds[static_cast<std::size_t>(index)]);
    return found != nullptr ? *found : nullptr;
}

// Diamond facilities are recognised by a negative cash cost on their first level; a cost of 0 does
// not count.
bool BoughtWithDiamonds(const FacilityController& facility)
{
    const Cfg::Lumora::FacilityData* row = facility.TbFacilityData();
    return row != nullptr && !row->LevelInfo.empty() && row->LevelInfo.front().UpCostCash < 0;
}

using RefitWidgets::Show;
} // namespace

// ---- one cell

void FacilityRefitPanelCellItem::OnCreate()
{
    if (auto* button = selectBtn.Get())
        button->onClick.AddListener([this] { OnClick(); });
}

// Binds the cell to a facility. Cells are reused for other indices while scrolling, so everything
// that depends on the facility is set again here, and RefreshState at the end draws what depends
// on level and selection.
void FacilityRefitPanelCellItem::SetData(DistrictController& district, std::int32_t index,
                                         std::function<void(std::int32_t)> clicked)
{
    Index = index;
    onCellClicked = std::move(clicked);
    facilityController = FacilityAt(district, index);
    const Cfg::Lumora::FacilityData* row = facilityController != nullptr ? facilityController->TbFacilityData() : nullptr;
    facilityId = row != nullptr ? row->Id : 0;
    if (auto* icon = facilityIcon.Get())
    {
        const UIConfig* config = UIConfig::Instance();
        // The sprite is looked up beforehand just to learn whether it exists; native size is
        // applied only then, and after the sprite is set, since it depends on that picture.
        const bool drawn = config != nullptr && row != nullptr && config->GetSpriteByName(row->IconName) != nullptr;
        icon->SetSprite(row != nullptr ? row->IconName : std::string());
        if (drawn)
            icon->SetNativeSize();
        // Without its picture the icon would be a blank square over the cell.
        Show(&icon->Owner(), drawn);
    }
    RefreshState();
}

void FacilityRefitPanelCellItem::RefreshState()
{
    if (facilityController == nullptr)
        return;
    const FacilityController& facility = *facilityController;
    // Compares with the shared selection, so a redraw is enough to move the highlight from the old
    // cell to the new one.
    const bool selected = Index == FacilityRefitScrollerController::CurSelectIndex;
    const FacilityCellState state = FacilityCellState::Of(facility.Level(), facility.Levels().IsUpdateConditionEnough(),
                                                          facility.IsMaxLevel(), selected, BoughtWithDiamonds(facility));
    const std::string level = std::to_string(facility.Level());
    if (auto* text = normalLevelText.Get())
    {
        text->SetText(level);
        text->color = selected ? Engine::Color::Black() : Engine::Color::White();
    }
    if (auto* text = upArrowLevelText.Get())
        text->SetText(level);

    using Look = FacilityCellState::Look;
    // The diamond tint comes first and hides the highlight colour on the icon; a selected diamond
    // facility is still told apart by its background.
    if (auto* icon = facilityIcon.Get())
        icon->color = state.diamondTint           ? diamondIconColor
                      : state.icon == Look::Highlight ? highlightIconColor
                      : state.icon == Look::Normal    ? normalIconColor
                                                      : dimIconColor;
    if (auto* background = cellBgImage.Get())
        background->SetSprite(state.background == Look::Highlight ? cellBgHighlightIcon
                              : state.background == Look::Normal  ? cellBgNormalIcon
                                                                  : cellBgDimIcon);
    Show(unlockPlusBg.Get(), state.showPlus);
    Show(normalLevelBg, state.showLevel);
    Show(upArrowBg, state.showArrow);
    if (auto* image = upArrowBg.Get())
        image->SetSprite(selected ? upLevelBgHighlightIcon : upLevelBgNormalIcon);
    if (auto* image = normalLevelBg.Get())
        image->SetSprite(selected ? levelBgHighlightIcon : levelBgNormalIcon);
}

void FacilityRefitPanelCellItem::OnClick()
{
    Talwen::UI::PlayClickSound();
    // The handlers redraw this very cell, rebinding its index and its callback: both are taken
    // out first.
    const std::int32_t index = Index;
    // Selection runs before the broadcast, so listeners that read CurSelectIndex already see the
    // clicked cell.
    if (const std::function<void(std::int32_t)> clicked = onCellClicked)
        clicked(index);
    Corvane::Messenger::Broadcast<int>("OnFacilityContentClick", index);
}

// ---- one row

void FacilityRefitPanelCellRow::SetData(DistrictController& district, std::int32_t start,
                                        std::function<void(std::int32_t)> clicked)
{
    districtController = &district;
    startIndex = start;
    onCellClicked = std::move(clicked);
    RefreshCellView();
}

// Fills the row's cells from startIndex on and hides those past the last facility. With four cells
// and ten facilities, the row starting at 8 shows 8 and 9 and hides its last two.
void FacilityRefitPanelCellRow::RefreshCellView()
{
    const std::int32_t count = FacilityCount(districtController);
    for (std::size_t k = 0; k < rowCellViews.size(); ++k)
    {
        FacilityRefitPanelCellItem* cell = rowCellViews[k].Get();
        if (cell == nullptr)
            continue;
        const std::int32_t index = startIndex + static_cast<std::int32_t>(k);
        const bool shown = districtController != nullptr && index < count;
        cell->Owner().SetActive(shown);
        // The callback is copied, not moved, because each cell of the row needs its own and the
        // row keeps one for later refreshes.
        if (shown)
            cell->SetData(*districtController, index, onCellClicked);
    }
}

// ---- the grid

void FacilityRefitScrollerController::OnCreate()
{
    // A list already bound to the field is kept; otherwise one is looked for on this object.
    if (!scroller.Get())
        scroller = Owner().GetComponent<Engine::UI::RecyclingListView>();
    // From here on the list asks this controller for its row count, row size and row views.
    if (auto* list = scroller.Get())
        list->dataSource = this;
    if (horizontalScrollerCellsWidth <= 0.0f)
        horizontalScrollerCellsWidth = DefaultRowHeight;
}

void FacilityRefitScrollerController::LoadData(DistrictController& district)
{
    // The selection goes back to the first facility before the reload, so the rows built by it
    // draw the right highlight.
    CurSelectIndex = 0;
    districtController = &district;
    const std::int32_t perRow = numberOfCellsPerRow > 0 ? numberOfCellsPerRow : 1;
    // Division rounded up so that a partly filled row counts: ten facilities at four per row give
    // (10 + 3) / 4 = 3. The list asks for this number, so it is set before ReloadData.
    numberOfRows = (FacilityCount(&district) + perRow - 1) / perRow;
    if (auto* list = scroller.Get())
        list->ReloadData(0.0f);
}

// A negative index keeps the current selection and only redraws, which makes this usable as a
// plain refresh.
void FacilityRefitScrollerController::SelectCellItem(std::int32_t index)
{
    if (index >= 0)
        CurSelectIndex = index;
    if (auto* list = scroller.Get())
        list->RefreshActiveCellViews();
}

int FacilityRefitScrollerController::GetNumberOfCells(Engine::UI::RecyclingListView&) { return numberOfRows; }

// The size is the same for every row; OnCreate has already replaced a zero or negative setting
// with the default.
float FacilityRefitScrollerController::GetCellViewSize(Engine::UI::RecyclingListView&, int)
{
    return horizontalScrollerCellsWidth;
}

Engine::UI::RecyclingCellView* FacilityRefitScrollerController::GetCellView(Engine::UI::RecyclingListView& list,
                                                                             int dataIndex, int)
{
    // The lambda builds a row from the template when the list has none to reuse. The template must
    // carry a FacilityRefitPanelCellRow, otherwise the error is logged and null is returned.
    Engine::UI::RecyclingCellView* view =
        list.GetCellView(RowIdentifier, [this](Engine::SceneObject& content) -> Engine::UI::RecyclingCellView* {
            const Engine::Template* rowTemplate = Engine::Resources::LoadTemplate(facilityRefitCellPrefab);
            Engine::SceneObject* made = rowTemplate != nullptr ? rowTemplate->CreateInstance(&content) : nullptr;
            auto* row = made != nullptr ? made->GetComponent<FacilityRefitPanelCellRow>() : nullptr;
            if (row == nullptr)
                Engine::Log::Error("FacilityRefitScrollerController: no facility row in '{}'", facilityRefitCellPrefab);
            return row;
        });
    // A cast from null gives null, so a row that could not be made leaves through the same return
    // below.
    auto* row = dynamic_cast<FacilityRefitPanelCellRow*>(view);
    if (row == nullptr)
        return view;
    // Recycled rows are named after the row they show now, so a path names one row.
    row->Owner().SetName("Row" + std::to_string(dataIndex));
    // Row 2 at four cells per row starts at facility 8. The callback points back to this
    // controller, so a click in any row ends in the one SelectCellItem.
    if (districtController != nullptr)
        row->SetData(*districtController, dataIndex * numberOfCellsPerRow,
                     [this](std::int32_t index) { SelectCellItem(index); });
    return view;
}

} // namespace Lumora
