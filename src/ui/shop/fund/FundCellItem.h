#pragma once

#include <cstdint>

#include "engine/render/Color.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Lumora
{

class FundPage;

// One step of the growth fund: the rating it needs and the diamonds it pays, with a lock before
// the fund is bought, a claim button once bought (live from the step's rank on) and a mark once
// claimed.
class FundCellItem : public Engine::UI::RecyclingCellView
{
public:
    Engine::Color colorUnready{0.85f, 0.85f, 0.85f, 1.0f};
    Engine::Color colorUnreadyHead{0.6f, 0.6f, 0.6f, 1.0f};
    Engine::Color colorReady{1.0f, 0.97f, 0.85f, 1.0f};
    Engine::Color colorReadyHead{1.0f, 0.72f, 0.2f, 1.0f};
    Engine::Color colorGetted{0.86f, 0.95f, 0.86f, 1.0f};
    Engine::Color colorGettedHead{0.3f, 0.7f, 0.35f, 1.0f};
    Engine::Handle<Engine::UI::Image> bg;
    Engine::Handle<Engine::UI::Image> bgHead;
    Engine::Handle<Engine::UI::Text> texRank;
    Engine::Handle<Engine::UI::Text> textDiamond;
    Engine::Handle<Engine::UI::Image> iconDiamond;
    Engine::Handle<Engine::UI::Button> btnGet;
    Engine::Handle<Engine::SceneObject> btnOk;
    Engine::Handle<Engine::SceneObject> iconLock;
    std::int32_t index = 0;

    void SetData(std::int32_t stepIndex);
    void RefreshCellView() override;
    void OnGetClick();

protected:
    void OnCreate() override;

private:
    void Paint(const Engine::Color& body, const Engine::Color& head);
};

} // namespace Lumora
