#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Material.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiRect.h"
#include "framework/core/Singleton.h"
#include "tutorial/GuideShapes.h"
#include "tutorial/GuideTypes.h"

namespace Lumora
{

// The full-screen guide mask: it takes every touch, darkens the screen except for a hole over the
// one thing to use, and lets through only a tap (or, with DragEnable, a drag) inside the target's
// live rectangle. A passed tap goes to what lies under the mask and then finishes the running
// step; without pass-through the tap only finishes the step, which then does what it means.
class GuideManager : public Corvane::Singleton<GuideManager>,
                     public Engine::UI::ICanvasRaycastFilter,
                     public Engine::UI::IPointerClickHandler,
                     public Engine::UI::IBeginDragHandler,
                     public Engine::UI::IDragHandler,
                     public Engine::UI::IEndDragHandler
{
public:
    enum class EventType
    {
        PointerClick = 0,
        BeginDrag = 1,
        Drag = 2,
        EndDrag = 3,
    };

    bool DragEnable = false;
    bool PassEventEnable = true;
    Engine::Handle<Engine::UI::UiRect> circleLeftTip;
    Engine::Handle<Engine::UI::UiRect> circleRightTip;
    Engine::Handle<Engine::UI::UiRect> circleLeftBottomTip;
    Engine::Handle<Engine::UI::UiRect> circleRightBottomTip;
    // The hole while everything is blocked: placed where nothing usable shows through.
    Engine::Handle<Engine::UI::UiRect> blockAll;
    // The darkness around the hole (red, green, blue, alpha).
    glm::vec4 maskColor{0.0f, 0.0f, 0.0f, 0.6f};
    Engine::MaterialPtr rectMat;
    Engine::MaterialPtr circleMat;
    Engine::Handle<CircleGuide> circleGuide;
    Engine::Handle<RectGuide> rectGuide;
    Engine::Handle<Engine::UI::Image> mask;
    Engine::Handle<Engine::UI::UiRect> target;
    glm::vec2 screenPosition{0.0f};
    Engine::Handle<Engine::UI::ScrollRect> scrollRect;

    void Init();
    void Guide(Engine::UI::UiRect* guideTarget, GuideShapeType shape, GuideTipType tip, float scale = 0.0f,
               float scaleDuration = 0.0f, float moveDuration = 0.0f);
    void BlockAll();
    void Hide();
    // position in the mask's own units.
    void ShowTip(GuideTipType tip, glm::vec2 position = glm::vec2(0.0f));
    bool IsShown() const;

    bool IsRaycastLocationValid(glm::vec2 screenPoint) override;
    void OnPointerClick(Engine::UI::PointerEventData& data) override;
    void OnBeginDrag(Engine::UI::PointerEventData& data) override;
    void OnDrag(Engine::UI::PointerEventData& data) override;
    void OnEndDrag(Engine::UI::PointerEventData& data) override;

private:
    bool InsideTarget(glm::vec2 screenPoint) const;
    void PassDrag(EventType type, Engine::UI::PointerEventData& data);
    void FinishRunningStep();
    Engine::UI::UiRect* Tip(GuideTipType tip) const;
};

} // namespace Lumora
