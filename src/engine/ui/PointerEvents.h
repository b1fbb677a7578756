#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace Engine::UI
{

class Graphic;

struct RaycastResult
{
    Handle<SceneObject> object; // the graphic's object
    Graphic* graphic = nullptr;
    int index = 0;              // 0 is the topmost hit
};

struct PointerEventData
{
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};
    int clickCount = 0;
    double clickTime = 0.0;     // real seconds of the last click
    bool dragging = false;
    bool eligibleForClick = false;
    bool used = false;
    Handle<SceneObject> pointerEnter;       // object under the pointer (the hit)
    Handle<SceneObject> pointerPress;       // object that took the press
    Handle<SceneObject> pointerDrag;        // object that takes the drag
    Handle<SceneObject> pointerClick;       // object a click would go to
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
};

// Handlers a component implements to take pointer events. The event system delivers each event to
// the nearest object up from the hit that has a handler of its kind.
class IPointerEnterHandler { public: virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData&) = 0; };
class IPointerExitHandler { public: virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData&) = 0; };
class IPointerDownHandler { public: virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData&) = 0; };
class IPointerUpHandler { public: virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData&) = 0; };
class IPointerClickHandler { public: virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData&) = 0; };
class IBeginDragHandler { public: virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData&) = 0; };
class IDragHandler { public: virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData&) = 0; };
class IEndDragHandler { public: virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData&) = 0; };

// Lets a component veto (or, for a full-screen mask, always accept) hits on its object's graphic.
class ICanvasRaycastFilter
{
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(glm::vec2 screenPoint) = 0;
};

} // namespace Engine::UI
