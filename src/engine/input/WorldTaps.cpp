/*
 * Routes taps from the input layer to handlers on scene objects. Install registers one pointer
 * listener, which passes each tap to Deliver; that checks the UI and block test, casts a ray from
 * the main camera and searches upwards from the hit object. The settings and the listener token
 * share one static state.
 */
#include "engine/input/WorldTaps.h"

#include "engine/input/Input.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Colliders.h"
#include "engine/scene/SceneObject.h"

namespace Engine
{

namespace
{

struct State
{
    bool installed = false;
    int listenerToken = 0;
    std::function<bool()> blocked;
    std::uint32_t layerMask = 0xFFFFFFFFu;
};

State& S()
{
    static State state;
    return state;
}

ITapHandler* HandlerFrom(SceneObject* object)
{
    // The object itself comes first, then its ancestors. A dead or disabled handler is passed
    // over, so one further up can still answer.
    for (SceneObject* at = object; at != nullptr; at = at->Parent())
        for (const auto& component : at->Components())
            if (auto* handler = dynamic_cast<ITapHandler*>(component.get());
                handler != nullptr && component->IsAlive() && component->IsActiveAndEnabled())
                return handler;
    return nullptr;
}

} // namespace

void WorldTaps::Install()
{
    State& s = S();
    if (s.installed)
        return;
    s.installed = true;
    s.listenerToken = Input::Current().AddPointerListener([](const PointerChange& change) {
        if (change.phase == PointerChange::Phase::Up && change.tap != nullptr)
            Deliver(*change.tap);
    });
}

void WorldTaps::Uninstall()
{
    State& s = S();
    // The listener must go before the state is cleared, because clearing forgets its token.
    if (s.installed)
        Input::Current().RemovePointerListener(s.listenerToken);
    s = State{};
}

void WorldTaps::SetBlockTest(std::function<bool()> blocked) { S().blocked = std::move(blocked); }

void WorldTaps::SetLayerMask(std::uint32_t mask) { S().layerMask = mask; }

ITapHandler* WorldTaps::Deliver(const Tap& tap)
{
    const State& s = S();
    if (tap.overUi || (s.blocked && s.blocked()))
        return nullptr;
    const CameraComponent* camera = CameraComponent::Main();
    if (camera == nullptr)
        return nullptr;
    const Camera view = camera->View();
    // A layer must be in both masks: 0b0110 and 0b0011 leave only 0b0010.
    const std::optional<RaycastHit> hit =
        Physics::Raycast(view.ScreenPointToRay(tap.position), s.layerMask & view.cullingMask);
    if (!hit)
        return nullptr;
    ITapHandler* handler = HandlerFrom(&hit->collider->Owner());
    // The handler has already run when it is returned, so callers must not notify it again.
    if (handler != nullptr)
        handler->OnWorldTap({tap.position, hit->point, hit->distance, hit->collider});
    return handler;
}

} // namespace Engine
