/*
 * Resolves the rectangles that tutorial steps point at, either bound directly or found through a
 * list's currently shown rows, and registers the component with its fields. Both lookups answer
 * nullptr for a bad index or an unbound handle, so callers must check each result.
 */
#include "ui/widgets/UIGuideTargets.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace Lumora
{

Engine::UI::UiRect* UIGuideTargets::Target(int index) const
{
    if (index < 0 || index >= static_cast<int>(Targets.size()))
        return nullptr;
    return Targets[static_cast<std::size_t>(index)].Get();
}

Engine::UI::UiRect* UIGuideTargets::GetScrollerTarget(int index) const
{
    if (index < 0 || index >= static_cast<int>(ScrollerTargetInfos.size()))
        return nullptr;
    const ScrollerTargetInfo& info = ScrollerTargetInfos[static_cast<std::size_t>(index)];
    const Engine::UI::RecyclingListView* list = info.Scroller.Get();
    if (list == nullptr)
        return nullptr;
    // RowIndex counts from 1 and the list from 0: RowIndex 3 asks for data index 2.
    Engine::UI::RecyclingCellView* row = list->GetCellViewAtDataIndex(info.RowIndex - 1);
    if (row == nullptr)
        return nullptr;
    Engine::SceneObject& rowObject = row->Owner();
    // A row with a single child counts as one target, so the whole row is returned and CellIndex
    // is not looked at.
    if (rowObject.Children().size() == 1)
        return &Engine::UI::RectOf(rowObject);
    // CellIndex 2 picks child 1; a row without children fails the range check below.
    const int cell = info.CellIndex - 1;
    if (cell < 0 || cell >= static_cast<int>(rowObject.Children().size()))
        return nullptr;
    return &Engine::UI::RectOf(*rowObject.Children()[static_cast<std::size_t>(cell)]);
}

void RegisterGuideTargets()
{
    using Engine::ComponentRegistry;
    ComponentRegistry::RegisterStruct<ScrollerTargetInfo>()
        .Field("Scroller", &ScrollerTargetInfo::Scroller)
        .Field("RowIndex", &ScrollerTargetInfo::RowIndex)
        .Field("CellIndex", &ScrollerTargetInfo::CellIndex);
    ComponentRegistry::Register<UIGuideTargets>("UIGuideTargets")
        .Field("Targets", &UIGuideTargets::Targets)
        .Field("ScrollerTargetInfos", &UIGuideTargets::ScrollerTargetInfos);
}

} // namespace Lumora
