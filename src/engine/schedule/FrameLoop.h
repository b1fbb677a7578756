#pragma once

#include "engine/scene/Object.h"
#include "engine/schedule/Routine.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine
{

class Component;
class SceneObject;

struct TimeState
{
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1.0f;
    double scaledTime = 0.0;
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;
    double fixedAccumulator = 0.0;
    std::int64_t frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
};

// The one frame loop. A frame, in order:
//   1. time advances by the given unscaled step
//   2. scene loads in progress advance (a held load waits at 0.9)
//   3. OnStart of components enabled since the last frame
//   4. fixed steps (FixedDeltaTime each) for the accumulated scaled time
//   5. OnFrame
//   6. delayed calls that are due, then routines whose wait is over
//   7. OnAfterFrame
//   8. destruction of everything Destroy was called on
// Tests drive frames by hand with RunFrame.
class FrameLoop
{
public:
    FrameLoop();
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    void RunFrame(double unscaledDeltaSeconds);
    // Runs frames of the same step until the given unscaled span has passed.
    void RunFor(double seconds, double step = 1.0 / 60.0);

    // When set, real time since start-up is read from it (seconds) instead of summing frame steps.
    void SetRealtimeSource(std::function<double()> source) { realtimeSource_ = std::move(source); }

    // Pause/resume and quit notifications to every active and enabled component.
    void NotifyApplicationPause(bool paused);
    void NotifyApplicationQuit();

    TimeState& Time() { return time_; }
    const TimeState& Time() const { return time_; }
    bool InFrame() const { return inFrame_; }

    // ---- used by the scene model
    void QueueStart(Component* component);
    void JoinPhases(Component* component);
    void LeavePhases(Component* component);
    void QueueDestroy(Object* object);
    // Carries out every requested destruction now (end of frame; also at shutdown).
    void FlushDestroyed();

    // ---- routines and delayed calls
    RoutineId StartRoutine(Component* owner, Routine routine);
    void StopRoutine(const Component* owner, RoutineId id);
    void StopAllRoutines(const Component* owner);
    std::size_t RoutineCount() const;
    void CallLater(Component* owner, std::function<void()> call, std::uint32_t operationKey, float delay);
    void CancelCallLater(const Component* owner, std::uint32_t operationKey, bool allOperations);
    bool IsCallPending(const Component* owner, std::uint32_t operationKey) const;

    // Hook for the scene manager's asynchronous loads (step 2 of the frame).
    void SetSceneStep(std::function<void()> step) { sceneStep_ = std::move(step); }

private:
    struct RoutineEntry;
    struct DelayedCall;

    void RunStarts();
    void RunPhase(int phase);
    void RunDelayedCalls();
    void RunRoutines();
    void CompactPhases();
    void ResumeRoutine(std::size_t index);
    void DestroyObjectNow(Object* object);
    void TeardownTree(SceneObject& object);

    TimeState time_;
    std::function<double()> realtimeSource_;
    std::function<void()> sceneStep_;
    bool inFrame_ = false;

    std::vector<ObjectId> pendingStarts_; // by id: a queued component may be freed first
    std::vector<Component*> phases_[3];
    std::size_t phaseHoles_[3] = {0, 0, 0};
    std::vector<ObjectId> pendingDestroy_;

    std::vector<RoutineEntry> routines_;
    std::uint64_t nextRoutineId_ = 1;
    std::uint64_t runningRoutine_ = 0;
    bool runningStopped_ = false;
    std::vector<DelayedCall> delayed_;
};

} // namespace Engine
