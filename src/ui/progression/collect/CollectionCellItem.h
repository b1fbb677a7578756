#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Color.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/app/record/RecordTypes.h"
#include "ui/progression/collect/CollectBuffRow.h"

namespace Lumora
{

class CollectPageCollection;

// One collection of the collection tab: its lasting buff at its level with its stars; a diamond
// collection unlocks and levels up for its prices, a season collection is won in the season pass.
class CollectionCellItem : public CollectBuffRow
{
public:
    Engine::Handle<Engine::UI::Text> textUpgradeDiamond;
    Engine::Handle<Engine::SceneObject> paneUnlock;
    Engine::Handle<Engine::UI::Button> btnUnlock;
    Engine::Handle<Engine::UI::Text> textUnlockDiamond;
    Engine::Handle<Engine::UI::Button> btnSeasonPass;
    Engine::Handle<Engine::UI::Text> textSeasonPass;
    Engine::Handle<Engine::SceneObject> psUnlock;
    Engine::Handle<Engine::SceneObject> psLevelUp;
    CollectPageCollection* parentPage = nullptr;
    Corvane::CollectionRecordData* recordData = nullptr;
    std::int32_t diamondCost = 0;
    int index = -1;

    void SetData(int rowIndex);
    void OnUnlock();
    void OnUpgrade();
    void OnSeasonPass();
    void RefreshCellView() override { SetData(index); }

protected:
    void OnCreate() override;
};

} // namespace Lumora
