/*
 * Ties the names used in templates to C++ types and members, one registration for each component
 * of the upgrade page. Each chain starts with the component's type name and then pairs a field
 * name with a pointer to the member that receives its value. The names are plain strings, so the
 * compiler checks the member but not the text: renaming a member leaves the template name as it
 * was, while changing a string breaks the match with templates that use the old one. Grid, rows,
 * cells and the screening room panel are registered as ordinary components, the page through
 * RegisterPage.
 */
#include "ui/upgrade/UpgradePages.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/ColorField.h"
#include "framework/app/pages/PageComponents.h"
#include "ui/upgrade/FacilityRefitGrid.h"
#include "ui/upgrade/FacilityRefitPage.h"
#include "ui/upgrade/ScreeningRoomRefitPanel.h"

namespace Lumora
{

namespace
{
void RegisterGrid()
{
    using Engine::ComponentRegistry;
    // One cell of the grid. Handles and sprite names are bound directly with Field, while the four
    // colours go through FieldSetter with a ColorField made from the member. A new colour field
    // should follow the second form, as the panel's colours further down do.
    ComponentRegistry::Register<FacilityRefitPanelCellItem>("FacilityRefitPanelCellItem")
        .Field("facilityIcon", &FacilityRefitPanelCellItem::facilityIcon)
        .Field("cellBgImage", &FacilityRefitPanelCellItem::cellBgImage)
        .Field("normalLevelBg", &FacilityRefitPanelCellItem::normalLevelBg)
        .Field("normalLevelText", &FacilityRefitPanelCellItem::normalLevelText)
        .Field("upArrowBg", &FacilityRefitPanelCellItem::upArrowBg)
        .Field("upArrowLevelText", &FacilityRefitPanelCellItem::upArrowLevelText)
        .Field("unlockPlusBg", &FacilityRefitPanelCellItem::unlockPlusBg)
        .Field("selectBtn", &FacilityRefitPanelCellItem::selectBtn)
        .Field("cellBgNormalIcon", &FacilityRefitPanelCellItem::cellBgNormalIcon)
        .Field("cellBgHighlightIcon", &FacilityRefitPanelCellItem::cellBgHighlightIcon)
        .Field("cellBgDimIcon", &FacilityRefitPanelCellItem::cellBgDimIcon)
        .Field("levelBgNormalIcon", &FacilityRefitPanelCellItem::levelBgNormalIcon)
        .Field("levelBgHighlightIcon", &FacilityRefitPanelCellItem::levelBgHighlightIcon)
        .Field("upLevelBgNormalIcon", &FacilityRefitPanelCellItem::upLevelBgNormalIcon)
        .Field("upLevelBgHighlightIcon", &FacilityRefitPanelCellItem::upLevelBgHighlightIcon)
        .FieldSetter("normalIconColor", Engine::UI::ColorField(&FacilityRefitPanelCellItem::normalIconColor))
        .FieldSetter("highlightIconColor", Engine::UI::ColorField(&FacilityRefitPanelCellItem::highlightIconColor))
        .FieldSetter("dimIconColor", Engine::UI::ColorField(&FacilityRefitPanelCellItem::dimIconColor))
        .FieldSetter("diamondIconColor", Engine::UI::ColorField(&FacilityRefitPanelCellItem::diamondIconColor));
    // A row refers to its cells through rowCellViews, so cells and rows are separate components in
    // a template and both need their registration.
    ComponentRegistry::Register<FacilityRefitPanelCellRow>("FacilityRefitPanelCellRow")
        .Field("cellIdentifier", &FacilityRefitPanelCellRow::cellIdentifier)
        .Field("rowCellViews", &FacilityRefitPanelCellRow::rowCellViews);
    // The page's facilityRefitScrollerController handle points to this type. The number of cells
    // in a row and the cells' width are template values, so a layout can change them without
    // touching code.
    ComponentRegistry::Register<FacilityRefitScrollerController>("FacilityRefitScrollerController")
        .Field("numberOfCellsPerRow", &FacilityRefitScrollerController::numberOfCellsPerRow)
        .Field("facilityRefitCellPrefab", &FacilityRefitScrollerController::facilityRefitCellPrefab)
        .Field("scroller", &FacilityRefitScrollerController::scroller)
        .Field("horizontalScrollerCellsWidth", &FacilityRefitScrollerController::horizontalScrollerCellsWidth);
    // Only appearance, ticker end points and widgets are bound here. The district, the main body
    // and the room index are left out on purpose of use: they belong to the running game and
    // arrive through Init. TickerSeconds is a compile-time constant and cannot be set from a
    // template.
    ComponentRegistry::Register<ScreeningRoomRefitPanel>("ScreeningRoomRefitPanel")
        .FieldSetter("greenColor", Engine::UI::ColorField(&ScreeningRoomRefitPanel::greenColor))
        .FieldSetter("purpleColor", Engine::UI::ColorField(&ScreeningRoomRefitPanel::purpleColor))
        .FieldSetter("redColor", Engine::UI::ColorField(&ScreeningRoomRefitPanel::redColor))
        .Field("initAnchoredX", &ScreeningRoomRefitPanel::initAnchoredX)
        .Field("endAnchoredX", &ScreeningRoomRefitPanel::endAnchoredX)
        .Field("screeningRoomScheduleInfoParent", &ScreeningRoomRefitPanel::screeningRoomScheduleInfoParent)
        .Field("screeningRoomScheduleInfo", &ScreeningRoomRefitPanel::screeningRoomScheduleInfo)
        .Field("feedback", &ScreeningRoomRefitPanel::feedback)
        .Field("totalIncome", &ScreeningRoomRefitPanel::totalIncome)
        .Field("power", &ScreeningRoomRefitPanel::power)
        .Field("ticketPrice", &ScreeningRoomRefitPanel::ticketPrice)
        .Field("peopleCount", &ScreeningRoomRefitPanel::peopleCount);
}

void RegisterPage()
{
    using Page = FacilityRefitPage;
    // A widget added to the page needs a line here as well as its member; without it the handle is
    // not filled from the template and stays empty. The two property lists bind in the same way as
    // single handles. The page's state, such as facilityId, level and nowSelectedIndex, is not
    // listed, so it keeps its defaults until code sets it.
    Corvane::RegisterPage<Page>("FacilityRefitPage")
        .Field("requireConditionBar", &Page::requireConditionBar)
        .Field("requireConditionBar2", &Page::requireConditionBar2)
        .Field("closeBtn", &Page::closeBtn)
        .Field("closeBtn2", &Page::closeBtn2)
        .Field("bgCloseBtn", &Page::bgCloseBtn)
        .Field("titleText", &Page::titleText)
        .Field("titleImage", &Page::titleImage)
        .Field("districtNameText", &Page::districtNameText)
        .Field("districtNameText2", &Page::districtNameText2)
        .Field("facilityLevelText", &Page::facilityLevelText)
        .Field("facilityNameText", &Page::facilityNameText)
        .Field("facilityInfoText", &Page::facilityInfoText)
        .Field("districtIcon", &Page::districtIcon)
        .Field("districtLevel", &Page::districtLevel)
        .Field("upgradeObject", &Page::upgradeObject)
        .Field("upgradeBtn", &Page::upgradeBtn)
        .Field("upgradeDescText", &Page::upgradeDescText)
        .Field("upCostTimeText", &Page::upCostTimeText)
        .Field("upCostCashText", &Page::upCostCashText)
        .Field("upgradeBtnRect", &Page::upgradeBtnRect)
        .Field("accelerateObject", &Page::accelerateObject)
        .Field("accelerateBtn", &Page::accelerateBtn)
        .Field("accelerateText", &Page::accelerateText)
        .Field("timeSliderObject", &Page::timeSliderObject)
        .Field("timeSlider", &Page::timeSlider)
        .Field("levelMaxImage", &Page::levelMaxImage)
        .Field("facilityRefitScrollerController", &Page::facilityRefitScrollerController)
        .Field("facilityPropertyItem", &Page::facilityPropertyItem)
        .Field("districtPropertyItem", &Page::districtPropertyItem)
        .Field("progressValue", &Page::progressValue)
        .Field("progressBarForeground", &Page::progressBarForeground)
        .Field("psProgress", &Page::psProgress)
        .Field("hotDogDesc", &Page::hotDogDesc)
        .Field("button_up_green", &Page::button_up_green)
        .Field("button_up_dis", &Page::button_up_dis)
        .Field("button_up_purple", &Page::button_up_purple)
        .Field("screeningRoomRefitPanel", &Page::screeningRoomRefitPanel);
}
} // namespace

// Has to run before a template naming one of these components is instantiated, since the names are
// unknown to the registry until then.
void RegisterUpgradePages()
{
    // The page holds handles to the scroller controller and the screening room panel, both
    // registered by this call, so the page's template depends on both steps.
    RegisterGrid();
    RegisterPage();
}

} // namespace Lumora
