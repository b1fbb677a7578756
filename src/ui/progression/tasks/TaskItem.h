#pragma once

#include <cstdint>
#include <string>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/progression/tasks/AnchoredSlide.h"

namespace Lumora
{

class TaskPage;

// One row of the task page: a normal task (slots 0 to 2) or the ad task (slot 3) with its
// progress, reward, claim and jump buttons. A claim flies the reward to its counter, grants it on
// landing and slides the row out and back in with the slot's next task.
class TaskItem : public Engine::Component
{
public:
    static constexpr float SlideDistance = 1100.0f;
    static constexpr float SlideSeconds = 0.3f;

    Engine::Handle<Engine::UI::UiRect> bgRect;
    Engine::Handle<Engine::UI::Image> bgImage;
    Engine::Handle<Engine::UI::Image> statusFlag;
    Engine::Handle<Engine::UI::Text> descText;
    Engine::Handle<Engine::UI::Image> rewardIcon;
    Engine::Handle<Engine::UI::Text> rewardDescText;
    Engine::Handle<Engine::SceneObject> btnsItem;
    Engine::Handle<Engine::UI::Text> progressDescText;
    Engine::Handle<Engine::SceneObject> progressItemSmall;
    Engine::Handle<Engine::UI::Text> progressDescTextSmall;
    Engine::Handle<Engine::UI::Button> reclaimBtn;
    Engine::Handle<Engine::UI::Image> reclaimBtnBgImage;
    Engine::Handle<Engine::UI::Text> reclaimDescText;
    Engine::Handle<Engine::UI::Button> jumpBtn;
    Engine::Handle<Engine::UI::Text> countDownText; // the ad row only
    Engine::Color normalBgColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color highlightBgColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::string adNormalBgSprite;
    std::string adHighlightBgSprite;
    std::string reclaimDimSprite;
    std::string reclaimHighlightSprite;

    // While set every row redraws itself every frame; a claim holds all rows still until its
    // row has slid back in.
    static inline bool enableAutoFresh = true;

    std::int32_t SlotIndex() const { return slotIndex; }
    std::int32_t TaskIndex() const { return taskIndex; }

    void Init(std::int32_t slot, TaskPage* page);
    void RefreshState();
    void OnReclaimClick();
    void OnItemFlyDone();
    void OnJumpToClick();

    static void Register();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void RefreshNormalTask();
    void RefreshAdTask();
    void ShowReward(std::int32_t rewardType, std::int32_t amount);

    std::int32_t slotIndex = 0;
    std::int32_t taskIndex = 0;
    AnchoredSlide sequence;
    TaskPage* taskPage = nullptr;
};

} // namespace Lumora
