/*
 * Walks a figure back and forth along a list of points. OnCreate gathers the points and their
 * stops and decides whether the route can be used, OnStart puts the figure on the first point, and
 * OnFrame then switches between walking and pausing. targetIndex indexes both points and
 * wannderPoints, so the two lists must keep the same length and order. The direction of travel is
 * held in the links between the stops, which are rewritten at either end.
 */
#include "world/collect/CollectManController.h"

#include <algorithm>
#include <cctype>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"

namespace Lumora
{
namespace
{
bool SameWithoutCase(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    // The casts are needed since tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
} // namespace

// "SIT" gives Sit, while "Sitting" or an empty name gives none, which StartPause turns into Idle.
std::optional<ManState> ManStateNamed(std::string_view name)
{
    static constexpr std::pair<std::string_view, ManState> Poses[] = {
        {"Idle", ManState::Idle}, {"Walking", ManState::Walking}, {"Sit", ManState::Sit}, {"OpenDoor", ManState::OpenDoor}};
    for (const auto& [poseName, pose] : Poses)
        if (SameWithoutCase(name, poseName))
            return pose;
    return std::nullopt;
}

void CollectManController::OnCreate()
{
    if (Engine::SceneObject* figure = man.Get())
    {
        if (agent.Get() == nullptr)
            agent = figure->GetComponent<Engine::NavAgent>();
        if (anim.Get() == nullptr)
            anim = figure->GetComponentInChildren<Engine::UI::Animator>(true);
    }
    // Points that are already assigned win; otherwise the order of the parent's children becomes
    // the route.
    if (points.empty())
        if (Engine::SceneObject* parent = pointsParent.Get())
            for (std::size_t i = 0; i < parent->ChildCount(); ++i)
                points.emplace_back(parent->Child(i));
    wannderPoints.clear();
    for (const auto& point : points)
    {
        Engine::SceneObject* object = point.Get();
        WannderPoint* stop = object != nullptr ? object->GetComponent<WannderPoint>() : nullptr;
        // Points without a stop get one, because ResetRoute stores the links in it.
        if (object != nullptr && stop == nullptr)
            stop = object->AddComponent<WannderPoint>();
        // Added even when null, so that the indexes still match those of points.
        wannderPoints.emplace_back(stop);
        if (object == nullptr)
            refused = true;
    }
    if (points.size() < 2)
        refused = true;
    if (refused)
    {
        Engine::Log::Error("CollectManController: the route needs at least two points that exist, it has {}; the figure "
                           "stands still",
                           points.size());
        return;
    }
    manState = ManState::Idle;
    ResetRoute(0);
}

void CollectManController::OnStart()
{
    Engine::SceneObject* figure = man.Get();
    if (refused || figure == nullptr)
        return;
    // Used without a check: OnCreate refuses a route in which a point is missing.
    Engine::SceneObject& first = *points.front().Get();
    if (Engine::NavAgent* walker = agent.Get())
        walker->Warp(first.Position());
    else
        figure->SetPosition(first.Position());
    figure->SetRotation(first.Rotation());
    manState = ManState::Idle;
    SetAnimState();
}

// Writes each stop's neighbours for one direction. With four points, forward gives the next
// indexes 1, 2, 3, 2 and backward gives 1, 0, 1, 2. Fewer than two points would make n - 2
// negative, hence the early return.
void CollectManController::ResetRoute(int routeIndex)
{
    const int n = static_cast<int>(wannderPoints.size());
    if (n < 2)
        return;
    for (int i = 0; i < n; ++i)
    {
        WannderPoint* point = wannderPoints[static_cast<std::size_t>(i)].Get();
        if (point == nullptr)
            continue;
        const int ahead = routeIndex == 0 ? i + 1 : i - 1;
        const int behind = routeIndex == 0 ? i - 1 : i + 1;
        // At either end the way on is back the way it came.
        point->nextPoint = ahead >= n ? n - 2 : ahead < 0 ? 1 : ahead;
        point->frontPoint = behind < 0 ? 1 : behind >= n ? n - 2 : behind;
    }
}

void CollectManController::MoveNextTarget()
{
    const int n = static_cast<int>(points.size());
    if (refused || n < 2)
        return;
    // Links change only at the ends and keep the direction in between, so four points are visited
    // as 0, 1, 2, 3, 2, 1, 0.
    if (targetIndex == 0)
        ResetRoute(0);
    else if (targetIndex == n - 1)
        ResetRoute(1);
    const WannderPoint* current = wannderPoints[static_cast<std::size_t>(targetIndex)].Get();
    // The clamp keeps a link changed from outside within the list; if the stop is gone, the next
    // index in order is taken, wrapping to 0.
    targetIndex = current != nullptr ? std::clamp(current->nextPoint, 0, n - 1) : (targetIndex + 1) % n;
    if (Engine::SceneObject* point = points[static_cast<std::size_t>(targetIndex)].Get())
        SetMoveTarget(point->Position());
}

void CollectManController::SetMoveTarget(const glm::vec3& position)
{
    if (Engine::NavAgent* walker = agent.Get())
    {
        // Undoes the stop that StartPause put on the agent.
        walker->SetStopped(false);
        walker->SetDestination(position);
    }
    manState = ManState::Walking;
    SetAnimState();
}

// Needs man to be set, which OnFrame checks before calling.
bool CollectManController::Arrived(const glm::vec3& point) const
{
    const Engine::SceneObject* figure = man.Get();
    const glm::vec3 at = figure->Position();
    // On the ground plane: a point set above or below the floor is reached all the same.
    if (glm::distance(glm::vec2(at.x, at.z), glm::vec2(point.x, point.z)) < ArrivalDistance)
        return true;
    // A point the walkable floor does not reach is reached where the agent's path ends.
    const Engine::NavAgent* walker = agent.Get();
    // Counts only while walking, so an agent that has not been sent anywhere yet is not taken as
    // arrived.
    return walker != nullptr && manState == ManState::Walking && walker->ReachedDestination();
}

void CollectManController::StartPause(WannderPoint& point, Engine::SceneObject& pointObject)
{
    Engine::SceneObject& figure = *man.Get();
    isPointAnim = true;
    if (Engine::NavAgent* walker = agent.Get())
        walker->SetStopped(true);
    timerPoint = point.stopTime;
    manState = ManStateNamed(point.animName).value_or(ManState::Idle);
    // A stand places the figure away from the route point for its pose; OnFrame puts it back on
    // the point when the pause ends.
    if (Engine::SceneObject* stand = point.animTarget.Get())
    {
        figure.SetPosition(stand->Position());
        figure.SetRotation(stand->Rotation());
    }
    else
        figure.SetRotation(pointObject.Rotation());
    SetAnimState();
}

void CollectManController::OnFrame()
{
    Engine::SceneObject* figure = man.Get();
    if (figure == nullptr)
    {
        Engine::Log::Info("CollectMan is null");
        return;
    }
    if (refused)
        return;
    const float dt = Engine::Time::DeltaTime();
    if (isPointAnim)
    {
        timerPoint -= dt;
        // A stop of 0.05 s at 0.02 s a frame leaves 0.03, then 0.01, and ends on the third frame.
        if (timerPoint <= 0.0f)
        {
            isPointAnim = false;
            Engine::SceneObject* pointObject = points[static_cast<std::size_t>(targetIndex)].Get();
            const WannderPoint* point = wannderPoints[static_cast<std::size_t>(targetIndex)].Get();
            // Only a stop with a stand moved the figure, so only then is it returned to its point
            // before walking on.
            if (pointObject != nullptr && point != nullptr && point->animTarget.Get() != nullptr)
            {
                if (Engine::NavAgent* walker = agent.Get())
                    walker->Warp(pointObject->Position());
                else
                    figure->SetPosition(pointObject->Position());
            }
            MoveNextTarget();
        }
    }
    else if (Engine::SceneObject* pointObject = points[static_cast<std::size_t>(targetIndex)].Get();
             pointObject != nullptr && Arrived(pointObject->Position()))
    {
        WannderPoint* point = wannderPoints[static_cast<std::size_t>(targetIndex)].Get();
        // A stop time of zero makes the point a mere corner: the figure heads for the next one in
        // the same frame.
        if (point != nullptr && point->stopTime > 0.0f)
            StartPause(*point, *pointObject);
        else
            MoveNextTarget();
    }
    // Tested after the switch above, so a pause that has just begun holds the agent at once and
    // one that has just ended lets it walk in this frame.
    if (!isPointAnim)
        if (Engine::NavAgent* walker = agent.Get())
            walker->Step(dt);
}

void CollectManController::SetAnimState()
{
    // The enum's numbers go straight to the animator, so renumbering ManState means changing the
    // animator's states too.
    if (Engine::UI::Animator* animator = anim.Get())
        animator->SetInteger("state", static_cast<int>(manState));
}

} // namespace Lumora
