#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/schedule/Routine.h"
#include "framework/core/Singleton.h"
#include "framework/core/tween/TweenCase.h"

namespace Corvane
{

// The framework's tween engine: three lists of fixed capacity, advanced every frame, at every
// fixed step and after every frame's updates. Tweens run in the order they were registered;
// removal waits for the end of a pass and compaction for the next pass or registration, so a
// pass never searches. All state is static and lives for the run.
class TweenManager : public Singleton<TweenManager>
{
public:
    // Makes sure the manager's object exists and allocates the lists (start-up: 10, 5, 0).
    static void Init(int updateCapacity, int fixedCapacity, int lateCapacity, bool logging);

    // Whether a tween can be started on the list now. Callers that cannot afford the error of a
    // full list ask first and, when there is no room, apply the end value at once.
    static bool HasRoom(TweenType tweenType);

    static void AddTween(const std::shared_ptr<TweenCase>& tween, TweenType tweenType);
    static void MarkForKilling(TweenCase& tween);
    static void RemoveActiveTween(TweenCase& tween);

    static void Pause(TweenType tweenType);
    static void Resume(TweenType tweenType);
    static void PauseAll();
    static void ResumeAll();
    static void Remove(TweenType tweenType);
    static void RemoveAll();

    static std::shared_ptr<TweenCase> DelayedCall(float delay, TweenCallback callback, bool unscaledTime = false,
                                                  TweenType tweenType = TweenType::PerFrame);
    static std::shared_ptr<TweenCaseFloat> DoFloat(float startValue, float resultValue, float time,
                                                   TweenCaseFloat::TweenFloatCallback callback,
                                                   bool unscaledTime = false,
                                                   TweenType tweenType = TweenType::PerFrame);
    static std::shared_ptr<TweenCaseColor> DoColor(TweenCaseColor::Color startValue, TweenCaseColor::Color resultValue,
                                                   float time, TweenCaseColor::TweenColorCallback callback,
                                                   bool unscaledTime = false,
                                                   TweenType tweenType = TweenType::PerFrame);
    // None for a list value other than the three.
    static std::shared_ptr<TweenCaseNextFrame> NextFrame(TweenCallback callback, int framesOffset = 1,
                                                         bool unscaledTime = false,
                                                         TweenType updateMethod = TweenType::PerFrame);

    // Time-sliced work run on the manager's own object for callers without one.
    static Engine::RoutineId StartCustomRoutine(Engine::Routine routine);
    static void StopCustomRoutine(Engine::RoutineId id);

    // Pass counters and the lists themselves, read only.
    static int UpdateFramesCount();
    static int FixedFramesCount();
    static int LateFramesCount();
    static const std::vector<std::shared_ptr<TweenCase>>& UpdateTweens();
    static const std::vector<std::shared_ptr<TweenCase>>& FixedTweens();
    static const std::vector<std::shared_ptr<TweenCase>>& LateTweens();
    static int PassCount(TweenType tweenType);
    static int LiveCount(TweenType tweenType);

    // One pass of a list; the manager's own updates call these.
    static void RunPass(TweenType tweenType);

protected:
    void OnFixedStep() override;
    void OnFrame() override;
    void OnAfterFrame() override;
};

} // namespace Corvane
