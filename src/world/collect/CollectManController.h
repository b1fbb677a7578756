#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/nav/NavAgent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Animator.h"
#include "world/collect/WannderPoint.h"

namespace Lumora
{

enum class ManState : int
{
    Idle = 0,
    Walking = 1,
    Sit = 2,
    OpenDoor = 3,
};

// The pose a point names, matched without regard to case; none for a name that is no pose.
std::optional<ManState> ManStateNamed(std::string_view name);

// The figure in front of the collection building: it walks its route of points to the end and
// back on the navigation mesh, pausing where a point asks for it in the point's pose. A route of
// fewer than two points is refused when the scene loads, and the figure then stands still.
class CollectManController : public Engine::Component
{
public:
    // The figure is within this of a point on the ground plane when it has reached it.
    static constexpr float ArrivalDistance = 0.3f;

    Engine::Handle<Engine::SceneObject> man;
    Engine::Handle<Engine::UI::Animator> anim;
    Engine::Handle<Engine::SceneObject> pointsParent;
    std::vector<Engine::Handle<Engine::SceneObject>> points;
    std::vector<Engine::Handle<WannderPoint>> wannderPoints;
    ManState manState = ManState::Idle;
    Engine::Handle<Engine::NavAgent> agent;
    int targetIndex = 0;
    bool isPointAnim = false;
    float timerPoint = 0.0f;

    // Links the points for a direction: 0 forward, 1 backward.
    void ResetRoute(int routeIndex);
    void MoveNextTarget();
    void SetMoveTarget(const glm::vec3& position);
    // The route was refused when the scene loaded.
    bool RouteRefused() const { return refused; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    bool Arrived(const glm::vec3& point) const;
    void StartPause(WannderPoint& point, Engine::SceneObject& pointObject);
    void SetAnimState();

    bool refused = false;
};

} // namespace Lumora
