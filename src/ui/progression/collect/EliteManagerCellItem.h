#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Color.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/app/record/RecordTypes.h"
#include "ui/progression/collect/CollectBuffRow.h"

namespace Lumora
{

// One elite manager of the elite tab: its buff at its level, its stars, the pieces toward the
// next level on a bar, and the upgrade once they are enough; a locked one under its lock.
class EliteManagerCellItem : public CollectBuffRow
{
public:
    Engine::Handle<Engine::SceneObject> paneLock;
    Engine::Handle<Engine::UI::Text> textPiece;
    Engine::Handle<Engine::UI::Image> imageProgress;
    glm::vec2 progressInitSizeDelta{0.0f};
    Corvane::EliteManagerRecordData* recordData = nullptr;
    int index = -1;

    void SetData(int rowIndex);
    void OnUpgrade();
    void RefreshCellView() override { SetData(index); }

protected:
    void OnCreate() override;
};

} // namespace Lumora
