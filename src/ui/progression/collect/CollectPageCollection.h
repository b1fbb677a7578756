#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RecyclingListView.h"
#include "framework/app/record/RecordTypes.h"
#include "framework/core/Messenger.h"

namespace Lumora
{

// The collection tab: every collection of the table, unlocked first; a purchase anywhere
// refreshes it, since a bought season pass changes what its season collections offer.
class CollectPageCollection : public Engine::Component, public Engine::UI::IRecyclingListDataSource
{
public:
    std::string itemPrefab = "Templates/UI/CollectionRow";
    Engine::Handle<Engine::UI::RecyclingListView> scroller;
    float cellHeight = 100.0f;
    int numberOfCells = 0;

    void OnPageOpen();
    void UpdateStates(bool reSort);
    // The records the rows show, in row order.
    const std::vector<Corvane::CollectionRecordData*>& Records() const { return records; }

    int GetNumberOfCells(Engine::UI::RecyclingListView& list) override;
    float GetCellViewSize(Engine::UI::RecyclingListView& list, int dataIndex) override;
    Engine::UI::RecyclingCellView* GetCellView(Engine::UI::RecyclingListView& list, int dataIndex, int cellIndex) override;

protected:
    void OnCreate() override;

private:
    std::vector<Corvane::CollectionRecordData*> records;
    Corvane::ListenerToken purchases;
};

} // namespace Lumora
