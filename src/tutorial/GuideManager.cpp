/*
 * Puts a dark mask with one hole over the screen and decides which touches reach the interface
 * below it. Init has to run first, as it finds the mask image and the shape components and fills
 * in the materials. Guide and BlockAll then pick a material, let a shape place the hole and set
 * the target that the pointer callbacks test against. A touch inside the target is handed on
 * through EventSystem, and FinishRunningStep tells NoviceManager to move on.
 */
#include "tutorial/GuideManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "tutorial/NoviceManager.h"

namespace Lumora
{

namespace
{
// The object itself takes taps, not only one of its parents: a hit on a button's label is passed
// over for the button's own hit below it.
bool TakesTapsItself(Engine::SceneObject& object)
{
    // Only a living, enabled click handler counts, so a disabled button is passed over and the
    // search goes on to the hit below it.
    for (const auto& component : object.Components())
        if (dynamic_cast<Engine::UI::IPointerClickHandler*>(component.get()) != nullptr && component->IsAlive() &&
            component->IsActiveAndEnabled())
            return true;
    return false;
}

// Climbs from the object through its parents, because a drag usually lands on an item inside the
// scroll view. The nearest enabled one wins; disabled ones are skipped.
Engine::UI::ScrollRect* ScrollViewAtOrAbove(Engine::SceneObject* object)
{
    for (Engine::SceneObject* at = object; at != nullptr; at = at->Parent())
        if (auto* scroll = at->GetComponent<Engine::UI::ScrollRect>(); scroll != nullptr && scroll->IsActiveAndEnabled())
            return scroll;
    return nullptr;
}
} // namespace

void GuideManager::Init()
{
    mask = Owner().GetComponent<Engine::UI::Image>();
    circleGuide = Owner().GetComponent<CircleGuide>();
    rectGuide = Owner().GetComponent<RectGuide>();
    // Materials assigned beforehand are kept and only missing ones are created. The colour is
    // copied into both once, here, so a later change of maskColor does not reach them.
    if (rectMat == nullptr)
        rectMat = std::make_shared<Engine::Material>(Engine::UI::Image::CutoutRectShader);
    if (circleMat == nullptr)
        circleMat = std::make_shared<Engine::Material>(Engine::UI::Image::CutoutCircleShader);
    const Engine::Color darkness{maskColor.r, maskColor.g, maskColor.b, maskColor.a};
    rectMat->Values().SetColor("_Color", darkness);
    circleMat->Values().SetColor("_Color", darkness);
    // The image itself draws nothing: the darkness is the cut-out material's.
    if (Engine::UI::Image* image = mask.Get())
        image->color = Engine::Color::Clear();
    Hide();
}

bool GuideManager::IsShown() const { return Owner().ActiveSelf(); }

void GuideManager::Guide(Engine::UI::UiRect* guideTarget, GuideShapeType shape, GuideTipType tip, float scale,
                         float scaleDuration, float moveDuration)
{
    // Forgets the scroll view of the previous step, so a new drag has to find its own.
    scrollRect = nullptr;
    Owner().SetActive(true);
    target = guideTarget;
    // Without a target the mask is up but InsideTarget answers false, so taps and drags are
    // swallowed.
    if (guideTarget == nullptr)
        return;
    GuideBase* guide = nullptr;
    if (shape == GuideShapeType::Circle)
    {
        // The material has to be on the image before the shape's Guide runs below, because
        // GuideBase::Guide takes the material it writes to from this image.
        if (Engine::UI::Image* image = mask.Get())
            image->material = circleMat;
        guide = circleGuide.Get();
    }
    else if (shape == GuideShapeType::Rect)
    {
        if (Engine::UI::Image* image = mask.Get())
            image->material = rectMat;
        guide = rectGuide.Get();
    }
    if (guide == nullptr)
        return;
    guide->Guide(*guideTarget, scale, scaleDuration, moveDuration);
    // Center is known only after the shape's Guide has run. It is in the mask's local units, which
    // ShowTip expects.
    ShowTip(tip, {guide->Center().x, guide->Center().y});
}

void GuideManager::BlockAll()
{
    scrollRect = nullptr;
    // With no target InsideTarget fails for every point, so no tap or drag gets through wherever
    // the hole lies.
    target = nullptr;
    Owner().SetActive(true);
    ShowTip(GuideTipType::None);
    if (Engine::UI::Image* image = mask.Get())
        image->material = rectMat;
    // Zero durations put the hole in place at once, with no move or scaling.
    if (RectGuide* guide = rectGuide.Get(); guide != nullptr && blockAll.Get() != nullptr)
        guide->Guide(*blockAll.Get(), 0.0f, 0.0f, 0.0f);
}

void GuideManager::Hide() { Owner().SetActive(false); }

Engine::UI::UiRect* GuideManager::Tip(GuideTipType tip) const
{
    switch (tip)
    {
    case GuideTipType::CircleLeft: return circleLeftTip.Get();
    case GuideTipType::CircleRight: return circleRightTip.Get();
    case GuideTipType::CircleLeftBottom: return circleLeftBottomTip.Get();
    case GuideTipType::CircleRightBottom: return circleRightBottomTip.Get();
    default: return nullptr;
    }
}

void GuideManager::ShowTip(GuideTipType tip, glm::vec2 position)
{
    // All four tips are hidden first, so at most one shows. None has no tip of its own, so passing
    // it just hides them.
    for (GuideTipType each : {GuideTipType::CircleLeft, GuideTipType::CircleRight, GuideTipType::CircleLeftBottom,
                              GuideTipType::CircleRightBottom})
        if (Engine::UI::UiRect* shown = Tip(each))
            shown->Owner().SetActive(false);
    if (Engine::UI::UiRect* shown = Tip(tip))
    {
        shown->anchorOffset = position;
        shown->Owner().SetActive(true);
    }
}

// Accepts every point, the hole included: the hole is only drawn, and touches over it still come
// to this object to be judged in the callbacks below.
bool GuideManager::IsRaycastLocationValid(glm::vec2 screenPoint)
{
    screenPosition = screenPoint;
    return true;
}

bool GuideManager::InsideTarget(glm::vec2 screenPoint) const
{
    // The target's rectangle as it is now: a target that moved keeps its tap area under it.
    const Engine::UI::UiRect* live = target.Get();
    return live != nullptr && live->Owner().ActiveInHierarchy() && live->WorldRect().Contains(screenPoint);
}

void GuideManager::FinishRunningStep()
{
    if (NoviceManager* manager = NoviceManager::Existing())
        manager->PostExecute();
}

void GuideManager::OnPointerClick(Engine::UI::PointerEventData& data)
{
    screenPosition = data.position;
    // While dragging is enabled a tap does nothing, even inside the target.
    if (DragEnable || !InsideTarget(data.position))
        return;
    if (!PassEventEnable)
    {
        FinishRunningStep();
        return;
    }
    for (const Engine::UI::RaycastResult& hit : Engine::UI::EventSystem::RaycastAll(data.position))
    {
        Engine::SceneObject* object = hit.object.Get();
        // The mask is among the hits at this point. Skipping it keeps the tap from being sent back
        // to this same method.
        if (object == nullptr || object == &Owner() || !TakesTapsItself(*object))
            continue;
        // The mask took every tap, so its click count runs over taps beside the hole too: what it
        // hands on is the one tap.
        Engine::UI::PointerEventData passed = data;
        passed.clickCount = 1;
        // The click is delivered before the step is finished, so its receiver acts while that step
        // is still the running one. Returning after the first receiver keeps one tap from pressing
        // several things.
        Engine::UI::EventSystem::SendClick(object, passed);
        FinishRunningStep();
        return;
    }
    // Over nothing that takes taps the tap is swallowed and the step goes on waiting.
}

void GuideManager::PassDrag(EventType type, Engine::UI::PointerEventData& data)
{
    screenPosition = data.position;
    if (!DragEnable || !InsideTarget(data.position))
        return;
    // The scroll view is looked up only when a drag begins and is then kept, so the later events
    // of the drag go to the same receiver even when the content has moved under the finger. A drag
    // that begins over no scroll view leaves none set, and its events are dropped.
    if (type == EventType::BeginDrag && scrollRect.Get() == nullptr)
        for (const Engine::UI::RaycastResult& hit : Engine::UI::EventSystem::RaycastAll(data.position))
            if (hit.object.Get() != &Owner())
                if (Engine::UI::ScrollRect* scroll = ScrollViewAtOrAbove(hit.object.Get()))
                {
                    scrollRect = scroll;
                    break;
                }
    Engine::UI::ScrollRect* scroll = scrollRect.Get();
    if (scroll == nullptr)
        return;
    Engine::SceneObject* receiver = &scroll->Owner();
    if (type == EventType::BeginDrag)
        Engine::UI::EventSystem::SendBeginDrag(receiver, data);
    else if (type == EventType::Drag)
        Engine::UI::EventSystem::SendDrag(receiver, data);
    else
        Engine::UI::EventSystem::SendEndDrag(receiver, data);
    FinishRunningStep();
}

void GuideManager::OnBeginDrag(Engine::UI::PointerEventData& data) { PassDrag(EventType::BeginDrag, data); }
void GuideManager::OnDrag(Engine::UI::PointerEventData& data) { PassDrag(EventType::Drag, data); }
void GuideManager::OnEndDrag(Engine::UI::PointerEventData& data) { PassDrag(EventType::EndDrag, data); }

} // namespace Lumora
