#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Lumora
{

class DistrictController;
class FacilityController;

// One cell of the facility grid: the facility's icon and level, the selection, the dimmed look of
// an unbuilt facility, the tint of one bought with diamonds and whether its next level is in reach.
class FacilityRefitPanelCellItem : public Engine::Component
{
public:
    Engine::Handle<Engine::UI::Image> facilityIcon;
    Engine::Handle<Engine::UI::Image> cellBgImage;
    Engine::Handle<Engine::UI::Image> normalLevelBg;
    Engine::Handle<Engine::UI::Text> normalLevelText;
    Engine::Handle<Engine::UI::Image> upArrowBg;
    Engine::Handle<Engine::UI::Text> upArrowLevelText;
    Engine::Handle<Engine::SceneObject> unlockPlusBg;
    Engine::Handle<Engine::UI::Button> selectBtn;

    std::string cellBgNormalIcon;
    std::string cellBgHighlightIcon;
    std::string cellBgDimIcon;
    std::string levelBgNormalIcon;
    std::string levelBgHighlightIcon;
    std::string upLevelBgNormalIcon;
    std::string upLevelBgHighlightIcon;

    Engine::Color normalIconColor = Engine::Color::White();
    Engine::Color highlightIconColor = Engine::Color::White();
    Engine::Color dimIconColor = Engine::Color::White();
    Engine::Color diamondIconColor = Engine::Color::White();

    std::int32_t Index = 0;
    std::int32_t facilityId = 0;
    FacilityController* facilityController = nullptr;
    std::function<void(std::int32_t)> onCellClicked;

    void SetData(DistrictController& district, std::int32_t index, std::function<void(std::int32_t)> clicked);
    void RefreshState();

protected:
    void OnCreate() override;

private:
    void OnClick();
};

// One row of five cells, a cell view of the recycling list.
class FacilityRefitPanelCellRow : public Engine::UI::RecyclingCellView
{
public:
    std::vector<Engine::Handle<FacilityRefitPanelCellItem>> rowCellViews;
    std::int32_t startIndex = 0;
    DistrictController* districtController = nullptr;
    std::function<void(std::int32_t)> onCellClicked;

    void SetData(DistrictController& district, std::int32_t start, std::function<void(std::int32_t)> clicked);
    void RefreshCellView() override;
};

// The facility grid: every facility of the district in rows of five inside the recycling list on
// the same object. The selected cell is one index for the whole run.
class FacilityRefitScrollerController : public Engine::Component, public Engine::UI::IRecyclingListDataSource
{
public:
    static constexpr const char* RowIdentifier = "FacilityRefitCellRow";

    std::int32_t numberOfCellsPerRow = 5;
    std::string facilityRefitCellPrefab = "Templates/UI/FacilityRefitCellRow";
    Engine::Handle<Engine::UI::RecyclingListView> scroller;
    float horizontalScrollerCellsWidth = 0.0f;
    std::int32_t numberOfRows = 0;
    DistrictController* districtController = nullptr;

    static inline std::int32_t CurSelectIndex = 0;

    void LoadData(DistrictController& district);
    // -1 only redraws the visible rows.
    void SelectCellItem(std::int32_t index);

    int GetNumberOfCells(Engine::UI::RecyclingListView& list) override;
    float GetCellViewSize(Engine::UI::RecyclingListView& list, int dataIndex) override;
    Engine::UI::RecyclingCellView* GetCellView(Engine::UI::RecyclingListView& list, int dataIndex, int cellIndex) override;

protected:
    void OnCreate() override;
};

} // namespace Lumora
