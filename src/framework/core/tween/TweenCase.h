#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/tween/Ease.h"

namespace Corvane
{

// The list a framework tween runs on.
enum class TweenType
{
    PerFrame = 0,
    FixedStep = 1,
    AfterFrame = 2,
};

using TweenCallback = std::function<void()>;

// One animation of a value towards a target over `delay` seconds (the duration), advanced by its
// TweenManager list. Created inactive; StartTween registers it; it ends by completing (end value,
// then the completion callbacks, then kill) or by being killed (no end value, no callbacks).
class TweenCase : public std::enable_shared_from_this<TweenCase>
{
public:
    virtual ~TweenCase() = default;

    int activeId = -1;
    float delay = 0.0f;
    bool isActive = false;
    bool isPaused = false;
    bool isUnscaled = false;
    bool isCompleted = false;
    TweenType tweenType = TweenType::PerFrame;
    bool isKilling = false;
    float state = 0.0f;
    Ease::EaseFunction easeFunction = Ease::GetFunction(Ease::Type::Linear);
    // The object whose existence the tween depends on (tweens with a target).
    Engine::Handle<Engine::SceneObject> parentObject;
    std::vector<TweenCallback> onCompleteCallback;

    // Registers the tween in its list; throws std::out_of_range when the list is full (see
    // TweenManager::HasRoom).
    virtual TweenCase& StartTween();
    virtual bool Validate() = 0;
    virtual void CallLater() = 0;
    virtual void DefaultComplete() = 0;

    // Ends the tween at once, without end value or callbacks. A tween never started is left as
    // it is.
    void Kill();
    // Finishes at the next pass that reaches it: end value, callbacks, kill.
    void Complete();
    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }

    TweenCase& SetType(TweenType type);
    TweenCase& SetUnscaledMode(bool unscaled);
    TweenCase& SetTime(float newDelay);
    TweenCase& SetEasing(Ease::Type ease);
    TweenCase& OnComplete(TweenCallback callback);

    float Interpolate(float p) const { return easeFunction(p); }
    void NextState(float deltaTime);
    void RunCompletionCallbacks();
};

// A delayed call: nothing moves, only the completion callbacks run.
class TweenCaseDefault final : public TweenCase
{
public:
    bool Validate() override { return true; }
    void CallLater() override {}
    void DefaultComplete() override {}
};

// Completes once its list's pass counter reaches resultFrame; only the pass count ends it.
class TweenCaseNextFrame : public TweenCase
{
public:
    TweenCaseNextFrame(TweenCallback callback, int framesOffset);

    TweenCallback callback;
    int resultFrame = 0;
    int framesOffset = 0;

    TweenCase& StartTween() override;
    bool Validate() override { return true; }
    void CallLater() override;
    void DefaultComplete() override;
    virtual bool CheckFrameState();

protected:
    virtual int PassCount() const = 0;
};

class TweenCasePerFrameNextFrame final : public TweenCaseNextFrame
{
public:
    using TweenCaseNextFrame::TweenCaseNextFrame;

protected:
    int PassCount() const override;
};

class TweenCaseFixedStepNextFrame final : public TweenCaseNextFrame
{
public:
    using TweenCaseNextFrame::TweenCaseNextFrame;

protected:
    int PassCount() const override;
};

class TweenCaseAfterFrameNextFrame final : public TweenCaseNextFrame
{
public:
    using TweenCaseNextFrame::TweenCaseNextFrame;

protected:
    int PassCount() const override;
};

class TweenCaseFloat final : public TweenCase
{
public:
    using TweenFloatCallback = std::function<void(float)>;
    TweenCaseFloat(float start, float result, TweenFloatCallback cb)
        : startValue(start), resultValue(result), callback(std::move(cb))
    {
    }

    float startValue;
    float resultValue;
    TweenFloatCallback callback;

    bool Validate() override { return true; }
    void CallLater() override;
    void DefaultComplete() override;
};

class TweenCaseColor final : public TweenCase
{
public:
    using Color = glm::vec4;
    using TweenColorCallback = std::function<void(Color)>;
    TweenCaseColor(Color start, Color result, TweenColorCallback cb)
        : startValue(start), resultValue(result), callback(std::move(cb))
    {
    }

    Color startValue;
    Color resultValue;
    TweenColorCallback callback;

    bool Validate() override { return true; }
    void CallLater() override;
    void DefaultComplete() override;
};

// A tween of one value of a target object (K: a scene object or a component). The target is held
// weakly: once it is gone the tween fails Validate and is killed without touching it.
template <typename K, typename T>
class TweenCaseFunction : public TweenCase
{
public:
    TweenCaseFunction(K* target, T result) : tweenObject(target), resultValue(result)
    {
        if constexpr (std::is_same_v<K, Engine::SceneObject>)
            parentObject = target;
        else
            parentObject = target != nullptr ? &target->Owner() : nullptr;
    }

    Engine::Handle<K> tweenObject;
    T startValue{};
    T resultValue;

    bool Validate() override { return parentObject.Get() != nullptr && tweenObject.Get() != nullptr; }
    void CallLater() override { Apply(startValue + (resultValue - startValue) * Interpolate(state)); }
    void DefaultComplete() override { Apply(resultValue); }

protected:
    virtual void Apply(T value) = 0;
};

class TweenCaseTransfomScale final : public TweenCaseFunction<Engine::SceneObject, glm::vec3>
{
public:
    TweenCaseTransfomScale(Engine::SceneObject* target, glm::vec3 result) : TweenCaseFunction(target, result)
    {
        if (target != nullptr)
            startValue = target->LocalScale();
    }

protected:
    void Apply(glm::vec3 value) override { tweenObject->SetLocalScale(value); }
};

// Alpha of a UI group (a component with a public float `alpha`).
template <typename Group>
class TweenCaseCanvasGroupFade final : public TweenCaseFunction<Group, float>
{
public:
    TweenCaseCanvasGroupFade(Group* target, float result) : TweenCaseFunction<Group, float>(target, result)
    {
        if (target != nullptr)
            this->startValue = target->alpha;
    }

protected:
    void Apply(float value) override { this->tweenObject->alpha = value; }
};

// Volume of an audio source (a component with a public float `volume`).
template <typename Source>
class TweenCaseAudioSourceVolume final : public TweenCaseFunction<Source, float>
{
public:
    TweenCaseAudioSourceVolume(Source* target, float result) : TweenCaseFunction<Source, float>(target, result)
    {
        if (target != nullptr)
            this->startValue = target->volume;
    }

protected:
    void Apply(float value) override { this->tweenObject->volume = value; }
};

// Sets duration, time mode and list, then registers the tween.
template <typename Tween>
std::shared_ptr<Tween> StartConfiguredTween(std::shared_ptr<Tween> tween, float time, bool unscaledTime, TweenType type)
{
    tween->SetTime(time).SetUnscaledMode(unscaledTime).SetType(type);
    tween->StartTween();
    return tween;
}

} // namespace Corvane
