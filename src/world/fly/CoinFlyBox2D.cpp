/*
 * Bursts a random number of coins from a box and flies them to a target in screen space. The box
 * sets its counters, reuses or creates coin objects and starts a flight on each; a flight waits,
 * follows its curve, hides its coin and calls back. The box counts these calls to tell the first
 * landing from the last. Flights read the target's position when they start, so the target has to
 * be in place before the burst.
 */
#include "world/fly/CoinFlyBox2D.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/schedule/Time.h"
#include "framework/core/RandomUtil.h"
#include "world/fly/FlyItemParticle.h"

namespace Lumora
{
namespace
{
// The UI's world space is the screen: a UI object stands where its pivot falls on screen.
glm::vec3 ScreenPositionOf(Engine::SceneObject& object)
{
    const glm::vec2 pivot = Engine::UI::RectOf(object).WorldPivot();
    return {pivot.x, pivot.y, 0.0f};
}

void PlaceAtScreenPoint(Engine::SceneObject& object, glm::vec3 screen)
{
    // The flying object is placed in its parent's coordinates, so the screen point is converted
    // first; without a parent it is used as it is.
    Engine::SceneObject* parent = object.Parent();
    const glm::vec2 local =
        parent != nullptr ? Engine::UI::RectOf(*parent).ScreenToLocal({screen.x, screen.y}) : glm::vec2(screen);
    PlaceFlying(object, local, object.LocalScale().x);
}

// A normal draw kept inside 0..1, as the coins spread around the middle of the box.
float SpreadDraw() { return std::clamp(Corvane::RandomUtil::RandomBoxMuller(0.5f, 0.1667f), 0.0f, 1.0f); }
} // namespace

float CoinFly2D::Share(float progress) const
{
    if (distCurve.empty())
        return progress;
    if (progress <= distCurve.front().x)
        return distCurve.front().y;
    for (std::size_t i = 1; i < distCurve.size(); ++i)
        if (progress <= distCurve[i].x)
        {
            const glm::vec2 a = distCurve[i - 1];
            const glm::vec2 b = distCurve[i];
            // With keys (0, 0), (0.5, 0.2) and (1, 1), a progress of 0.75 lies halfway between the
            // last two and gives 0.2 + 0.8 × 0.25 / 0.5 = 0.6.
            return b.x > a.x ? a.y + (b.y - a.y) * (progress - a.x) / (b.x - a.x) : b.y;
        }
    return distCurve.back().y;
}

void CoinFly2D::StartFly(Engine::SceneObject* flyTarget, float seconds, float wait, std::function<void()> onEnd)
{
    target = flyTarget;
    flyTime = seconds;
    waitTime = wait;
    flyEndCallback = std::move(onEnd);
    moving = true;
    // Without a target the coin aims at its own place: it spins there for the flight time and
    // still reports its landing.
    targetPos = flyTarget != nullptr ? ScreenPositionOf(*flyTarget) : ScreenPositionOf(Owner());
    startPos = ScreenPositionOf(Owner());
    ori = targetPos - startPos;
    startTime = Engine::Time::ScaledTime();
}

void CoinFly2D::OnFrame()
{
    if (!moving)
        return;
    const float since = static_cast<float>(Engine::Time::ScaledTime() - startTime);
    if (since < waitTime)
        return;
    const float t = since - waitTime;
    // A flight time of zero fails this test and lands the coin at once, so the divisions below do
    // not see a zero.
    if (t < flyTime)
    {
        PlaceAtScreenPoint(Owner(), startPos + ori * Share(std::clamp(t / flyTime, 0.0f, 1.0f)));
        Owner().SetLocalEulerAngles({0.0f, t / flyTime * distAngle, 0.0f});
        return;
    }
    moving = false;
    Owner().SetActive(false);
    if (flyEndCallback)
        flyEndCallback();
}

void CoinFlyBox2D::OnCreate()
{
    box = &Engine::UI::RectOf(Owner());
}

void CoinFlyBox2D::OnEnabled()
{
    countTotal = 0;
    countFlying = 0;
}

void CoinFlyBox2D::SetFlyCoinTargetUI(Engine::SceneObject& tar, std::function<void()> allFlyEnd,
                                      std::function<void()> firstFlyEnd)
{
    SetCallBack(std::move(allFlyEnd), std::move(firstFlyEnd));
    // The box's own target object is moved onto the given one, and the coins aim at that. The
    // given object itself is not kept, so later moves of it are not followed.
    if (Engine::SceneObject* own = target.Get())
        PlaceAtScreenPoint(*own, ScreenPositionOf(tar));
}

void CoinFlyBox2D::SetCallBack(std::function<void()> allFlyEnd, std::function<void()> firstFlyEnd)
{
    allFlyEndCallback = std::move(allFlyEnd);
    firstFlyEndCallback = std::move(firstFlyEnd);
}

void CoinFlyBox2D::GenCoins(float rate)
{
    // Activation comes before the counters are set, because enabling the box zeroes them.
    Owner().SetActive(true);
    // Rounding up keeps small rates from losing the burst: a draw of 13 at rate 0.5 gives 6.5 and
    // so 7 coins.
    const int n = static_cast<int>(std::ceil(static_cast<float>(Corvane::RandomUtil::RandomInt(min, max)) * rate));
    countTotal = countFlying = n;
    const Engine::Template* coinTemplate = coin.empty() ? nullptr : Engine::Resources::LoadTemplate(coin);
    const glm::vec2 size = box.Get() != nullptr ? box->Size() : glm::vec2(0.0f);
    for (int i = 0; i < n; ++i)
    {
        if (i >= static_cast<int>(coinObjs.size()))
        {
            Engine::SceneObject* copy = coinTemplate != nullptr ? coinTemplate->CreateInstance(&Owner()) : nullptr;
            if (copy == nullptr)
                break;
            coinObjs.emplace_back(copy);
        }
        Engine::SceneObject* each = coinObjs[static_cast<std::size_t>(i)].Get();
        if (each == nullptr)
            continue;
        // The coin has to be active before its flight starts, since enabling it clears the moving
        // flag that starting sets.
        each->SetActive(true);
        PlaceFlying(*each, {(SpreadDraw() - 0.5f) * size.x, (SpreadDraw() - 0.5f) * size.y}, 1.0f);
        CoinFly2D* flight = each->GetComponent<CoinFly2D>();
        if (flight == nullptr)
            flight = each->AddComponent<CoinFly2D>();
        // The draw of 0..1 becomes a wait between 0.25 and 0.45 seconds, so the coins do not all
        // leave together.
        flight->StartFly(target.Get(), flyTime, (SpreadDraw() - 0.5f) * 0.2f + 0.35f, [this] { OnCoinArrived(); });
    }
}

void CoinFlyBox2D::OnCoinArrived()
{
    if (countTotal <= 0)
        return;
    --countFlying;
    if (countFlying == 0)
    {
        if (allFlyEndCallback)
            allFlyEndCallback();
        Owner().SetActive(false);
    }
    // With three coins the first landing leaves two flying, and 3 == 2 + 1 holds for that landing
    // alone. A single coin meets both this test and the one above.
    if (countTotal == countFlying + 1 && firstFlyEndCallback)
        firstFlyEndCallback();
}

} // namespace Lumora
