#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "ui/progression/seasonpass/SeasonPassRewardButton.h"

namespace Lumora
{

// One row of the season list: the level, the line that joins the levels reached, and the free
// and paid rewards of that level.
class SeasonPassRewardCellItem : public Engine::UI::RecyclingCellView
{
public:
    Engine::Handle<Engine::UI::Text> levelText;
    Engine::Handle<Engine::SceneObject> topLine;
    Engine::Handle<Engine::SceneObject> mask;
    Engine::Handle<Engine::SceneObject> bottomLine;
    Engine::Handle<SeasonPassRewardButton> paidButton;
    Engine::Handle<SeasonPassRewardButton> freeButton;
    Engine::Handle<Engine::SceneObject> superAnim;
    Engine::Handle<Engine::SceneObject> verticalLineTop;
    Engine::Handle<Engine::SceneObject> verticalLineBottom;
    int index = -1;

    void SetData(int rowIndex);
    void RefreshCellView() override { SetData(index); }
};

} // namespace Lumora
