#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace Lumora
{

// One coin of a burst: waits, then travels its curve to the target while it spins, hides and
// reports. Runs on scaled time.
class CoinFly2D : public Engine::Component
{
public:
    // Path share by flight progress, as (progress, share) keys in rising progress; linear between.
    std::vector<glm::vec2> distCurve{{0.0f, 0.0f}, {1.0f, 1.0f}};
    float distAngle = 360.0f;
    float waitTime = 0.35f;
    float flyTime = 0.5f;
    bool moving = false;
    Engine::Handle<Engine::SceneObject> target;
    glm::vec3 targetPos{0.0f};
    glm::vec3 startPos{0.0f};
    glm::vec3 ori{0.0f};
    double startTime = 0.0;
    std::function<void()> flyEndCallback;

    void StartFly(Engine::SceneObject* flyTarget, float seconds, float wait, std::function<void()> onEnd);
    float Share(float progress) const;

protected:
    void OnEnabled() override { moving = false; }
    void OnFrame() override;
};

// A box that bursts into coins flying to one target; reports the first and the last arrival.
class CoinFlyBox2D : public Engine::Component
{
public:
    int min = 10;
    int max = 16;
    float flyTime = 0.5f;
    std::string coin; // the coin's template; copies are made under the box as needed
    Engine::Handle<Engine::SceneObject> target;
    std::function<void()> firstFlyEndCallback;
    std::function<void()> allFlyEndCallback;
    std::vector<Engine::Handle<Engine::SceneObject>> coinObjs;
    Engine::Handle<Engine::UI::UiRect> box;
    int countTotal = 0;
    int countFlying = 0;

    void SetFlyCoinTargetUI(Engine::SceneObject& tar, std::function<void()> allFlyEnd, std::function<void()> firstFlyEnd);
    void SetCallBack(std::function<void()> allFlyEnd, std::function<void()> firstFlyEnd);
    void GenCoins(float rate);

protected:
    void OnCreate() override;
    void OnEnabled() override;

private:
    void OnCoinArrived();
};

} // namespace Lumora
