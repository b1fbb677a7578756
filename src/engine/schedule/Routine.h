#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine
{

// Identifies a started routine; 0 is none.
struct RoutineId
{
    std::uint64_t value = 0;
    bool IsNone() const { return value == 0; }
    friend bool operator==(const RoutineId&, const RoutineId&) = default;
};

// What a suspended routine waits for. The scheduler checks it once per frame, after the
// per-frame updates, never in the frame in which the routine suspended.
struct RoutineWait
{
    enum class Kind : std::uint8_t
    {
        NextFrame,
        ScaledTime,   // until the scaled clock reaches `until`
        UnscaledTime, // until the real-time clock reaches `until`
        Condition,    // until `condition()` holds
    };
    Kind kind = Kind::NextFrame;
    double until = 0.0;
    std::function<bool()> condition;
};

// A time-sliced routine: a C++20 coroutine started on a component with
// Component::StartRoutine, e.g.
//     Engine::Routine Blink() { while (true) { Toggle(); co_await Engine::WaitForSeconds(0.5f); } }
// A Routine that is never started is destroyed unrun.
class Routine
{
public:
    struct promise_type
    {
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object()
        {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using HandleType = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other)
        {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine()
    {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine over to the scheduler.
    HandleType Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(HandleType handle) : handle_(handle) {}
    HandleType handle_;
};

namespace Detail
{
// Every wait only records what it waits for; the scheduler decides when to resume.
struct RoutineAwait
{
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType handle) { handle.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
double ScaledNow();
double UnscaledNow();
} // namespace Detail

// Waits the given seconds of scaled time; at time scale 0 it does not end.
inline Detail::RoutineAwait WaitForSeconds(double seconds)
{
    return {{RoutineWait::Kind::ScaledTime, Detail::ScaledNow() + seconds, {}}};
}
// Waits the given seconds of unscaled (real) time, whatever the time scale.
inline Detail::RoutineAwait WaitForSecondsRealtime(double seconds)
{
    return {{RoutineWait::Kind::UnscaledTime, Detail::UnscaledNow() + seconds, {}}};
}
// Resumes in the next frame.
inline Detail::RoutineAwait NextFrame()
{
    return {{RoutineWait::Kind::NextFrame, 0.0, {}}};
}
// Resumes in the first later frame in which the condition holds.
inline Detail::RoutineAwait WaitUntil(std::function<bool()> condition)
{
    return {{RoutineWait::Kind::Condition, 0.0, std::move(condition)}};
}

} // namespace Engine
