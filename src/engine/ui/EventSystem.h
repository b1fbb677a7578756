#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/PointerEvents.h"

namespace Engine::UI
{

class InputField;

// Routes pointers to the UI: ray casts in drawing order (topmost first), press, release, click
// with click counts, enter and exit, drags past a threshold. Events can also be delivered to a
// chosen object, which is how an overlay passes a tap or a drag on to what lies under it.
class EventSystem
{
public:
    static constexpr float DragThreshold = 10.0f;       // pixels before a press becomes a drag
    static constexpr double MultiClickInterval = 0.3;  // real seconds between clicks of a double click

    static void PointerDown(glm::vec2 screenPoint, int pointerId = 0);
    static void PointerMove(glm::vec2 screenPoint, int pointerId = 0);
    static void PointerUp(glm::vec2 screenPoint, int pointerId = 0);
    // Press and release at one point.
    static void Tap(glm::vec2 screenPoint, int pointerId = 0);

    static std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint);
    static bool IsPointerOverUI(glm::vec2 screenPoint);
    // The pointer's current data (position, press, drag), or nullptr when it is not known.
    static PointerEventData* Pointer(int pointerId = 0);

    // The nearest object from `object` upwards with a live, enabled handler of kind H.
    template <typename H>
    static SceneObject* HandlerObject(SceneObject* object);
    template <typename H>
    static H* Handler(SceneObject* object);

    // Delivers one event to the nearest handler from target upwards; answers the object that took it.
    static SceneObject* SendClick(SceneObject* target, PointerEventData& data);
    static SceneObject* SendPointerDown(SceneObject* target, PointerEventData& data);
    static SceneObject* SendPointerUp(SceneObject* target, PointerEventData& data);
    static SceneObject* SendBeginDrag(SceneObject* target, PointerEventData& data);
    static SceneObject* SendDrag(SceneObject* target, PointerEventData& data);
    static SceneObject* SendEndDrag(SceneObject* target, PointerEventData& data);

    // Text typed while an input field has the focus.
    static void SetFocus(InputField* field);
    static InputField* Focused();
    static void TextInput(std::string_view utf8);
    static void Backspace();
    static void Submit();

    static void Reset();
};

template <typename H>
H* EventSystem::Handler(SceneObject* object)
{
    for (SceneObject* at = object; at != nullptr; at = at->Parent())
    {
        if (!at->IsAlive())
            continue;
        for (const auto& component : at->Components())
            if (auto* handler = dynamic_cast<H*>(component.get());
                handler != nullptr && component->IsAlive() && component->IsActiveAndEnabled())
                return handler;
    }
    return nullptr;
}

template <typename H>
SceneObject* EventSystem::HandlerObject(SceneObject* object)
{
    H* handler = Handler<H>(object);
    return handler != nullptr ? &dynamic_cast<Component*>(handler)->Owner() : nullptr;
}

} // namespace Engine::UI
