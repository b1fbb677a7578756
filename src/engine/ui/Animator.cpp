/*
 * Runs a state machine whose states each play a key-framed clip on the owner's scale, anchor
 * offset and alpha. Every frame Advance moves the clip time, applies the pose and then tests the
 * transitions against parameters, which are all stored as floats whatever their declared type.
 * Play jumps to a state directly. Both routes call ExitCurrent before Enter, so exit behaviours
 * still see the old state and its time. OnCreate fills parameters and behaviours, and the default
 * state is entered once, when first enabled or advanced.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"

namespace Engine::UI
{

namespace
{

// A function-local static is built on first use, so types can be registered during static
// initialisation elsewhere.
std::map<std::string, Animator::BehaviourFactory, std::less<>>& BehaviourTypes()
{
    static std::map<std::string, Animator::BehaviourFactory, std::less<>> types;
    return types;
}

// Needs at least one key, sorted by time; Apply tests for empty lists first. Times outside the
// keys hold the first or last value.
glm::vec3 Sample(const std::vector<AnimationKey>& keys, float time)
{
    if (time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    for (std::size_t i = 1; i < keys.size(); ++i)
    {
        // Stops at the first key at or after time. With value 0 at 0 s and 10 at 2 s, time 0.5
        // gives t 0.25 and value 2.5. Two inner keys sharing a time form a step: the earlier
        // applies at that instant, the later just after it.
        if (time <= keys[i].time)
        {
            const AnimationKey& a = keys[i - 1];
            const AnimationKey& b = keys[i];
            float span = b.time - a.time;
            float t = span > 0.0f ? (time - a.time) / span : 1.0f;
            return a.value + (b.value - a.value) * t;
        }
    }
    return keys.back().value;
}

} // namespace

// 32-bit FNV-1a, with unsigned wrap-around. The final cast can give a negative int, so hashes are
// only good for comparing.
int Animator::StringToHash(std::string_view name)
{
    std::uint32_t hash = 2166136261u;
    for (char c : name)
    {
        // Going through unsigned char keeps bytes above 0x7F from sign-extending into the upper
        // bits.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// A later registration under the same name replaces the earlier one. It must happen before
// OnCreate of an animator that names the type, as names are looked up there.
void Animator::RegisterBehaviour(std::string typeName, BehaviourFactory factory)
{
    BehaviourTypes()[std::move(typeName)] = std::move(factory);
}

float& Animator::Param(std::string_view name)
{
    auto it = values_.find(name);
    if (it == values_.end())
    {
        it = values_.emplace(std::string(name), 0.0f).first;
        // Remembers the name behind the hash, so SetTrigger(int) can find any parameter written so
        // far.
        hashNames_[StringToHash(name)] = std::string(name);
    }
    return it->second;
}

void Animator::SetTrigger(std::string_view name) { Param(name) = 1.0f; }

void Animator::SetTrigger(int hash)
{
    auto it = hashNames_.find(hash);
    if (it == hashNames_.end())
    {
        // Covers declared parameters not yet written, for instance before OnCreate. SetTrigger
        // then records the hash, so the next call finds it directly.
        for (const auto& p : parameters)
            if (StringToHash(p.name) == hash)
            {
                SetTrigger(p.name);
                return;
            }
        Log::Warning("Animator on '{}': no parameter with hash {}", Owner().Name(), hash);
        return;
    }
    SetTrigger(std::string_view(it->second));
}

void Animator::ResetTrigger(std::string_view name) { Param(name) = 0.0f; }
void Animator::SetBool(std::string_view name, bool value) { Param(name) = value ? 1.0f : 0.0f; }
// Whole numbers are exact in a float up to 16777216; larger ones may be rounded.
void Animator::SetInteger(std::string_view name, int value) { Param(name) = static_cast<float>(value); }
void Animator::SetFloat(std::string_view name, float value) { Param(name) = value; }

bool Animator::GetBool(std::string_view name) const
{
    // The getters do not create entries: an unknown name reads as false or 0, also inside
    // transition conditions.
    auto it = values_.find(name);
    return it != values_.end() && it->second != 0.0f;
}

int Animator::GetInteger(std::string_view name) const
{
    auto it = values_.find(name);
    // The cast truncates towards zero, so 2.9 reads as 2.
    return it != values_.end() ? static_cast<int>(it->second) : 0;
}

float Animator::GetFloat(std::string_view name) const
{
    auto it = values_.find(name);
    return it != values_.end() ? it->second : 0.0f;
}

// With duplicate names the first state wins; -1 means none.
int Animator::Find(std::string_view name) const
{
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// Null whenever current_ is not a valid index, which callers treat as having no state.
const AnimatorState* Animator::Current() const
{
    return current_ >= 0 && current_ < static_cast<int>(states.size()) ? &states[static_cast<std::size_t>(current_)] : nullptr;
}

void Animator::OnCreate()
{
    for (const auto& p : parameters)
    {
        // Triggers start unset whatever their default says; other types take their default.
        Param(p.name) = p.type == AnimatorParameter::Type::Trigger ? 0.0f : p.defaultValue;
    }
    for (const auto& state : states)
        for (const auto& typeName : state.behaviours)
        {
            auto it = BehaviourTypes().find(typeName);
            if (it == BehaviourTypes().end())
            {
                Log::Error("Animator on '{}': state '{}' names an unknown behaviour '{}'", Owner().Name(), state.name, typeName);
                continue;
            }
            behaviours_[state.name].push_back(it->second());
        }
}

void Animator::EnsureStarted()
{
    if (started_)
        return;
    started_ = true;
    // Without a named default the first state is used. An empty list or unknown name gives -1,
    // which Enter accepts as no state.
    int initial = defaultState.empty() ? (states.empty() ? -1 : 0) : Find(defaultState);
    Enter(initial, 0.0f);
}

void Animator::OnEnabled() { EnsureStarted(); }

std::vector<std::shared_ptr<AnimatorStateBehaviour>> Animator::Behaviours(std::string_view stateName)
{
    auto it = behaviours_.find(stateName);
    // Returns a copy, so ExitCurrent can iterate safely even if a behaviour adds another to the
    // same state.
    return it == behaviours_.end() ? std::vector<std::shared_ptr<AnimatorStateBehaviour>>{} : it->second;
}

void Animator::AddBehaviour(std::string_view stateName, std::shared_ptr<AnimatorStateBehaviour> behaviour)
{
    auto it = behaviours_.find(stateName);
    if (it == behaviours_.end())
        it = behaviours_.emplace(std::string(stateName), std::vector<std::shared_ptr<AnimatorStateBehaviour>>{}).first;
    it->second.push_back(std::move(behaviour));
}

AnimatorStateInfo Animator::CurrentStateInfo() const
{
    AnimatorStateInfo info;
    const AnimatorState* state = Current();
    if (state == nullptr)
        return info;
    info.name = state->name;
    info.nameHash = StringToHash(state->name);
    info.length = state->clip.length;
    // A clip without length counts as finished. A clip that does not loop runs past 1: 3 s into a
    // 2 s clip gives 1.5.
    info.normalizedTime = state->clip.length > 0.0f ? time_ / state->clip.length : 1.0f;
    return info;
}

bool Animator::IsInState(std::string_view stateName) const
{
    const AnimatorState* state = Current();
    return state != nullptr && state->name == stateName;
}

void Animator::ExitCurrent()
{
    const AnimatorState* state = Current();
    if (state == nullptr)
        return;
    AnimatorStateInfo info = CurrentStateInfo();
    for (const auto& behaviour : Behaviours(state->name))
        if (behaviour)
            behaviour->OnStateExit(*this, info);
}

void Animator::Enter(int state, float normalizedTime)
{
    current_ = state;
    const AnimatorState* entered = Current();
    // Negative starts are raised to 0; 0.5 in a 2 s clip starts at 1 s.
    time_ = entered != nullptr ? std::max(0.0f, normalizedTime) * entered->clip.length : 0.0f;
    // Shows the new pose at once instead of waiting for the next frame.
    Apply();
}

void Animator::Play(std::string_view stateName, float normalizedTime)
{
    // Marks the animator as started, so the default state cannot later replace the one played
    // here.
    started_ = true;
    int state = Find(stateName);
    if (state < 0)
    {
        Log::Warning("Animator on '{}': no state '{}'", Owner().Name(), stateName);
        return;
    }
    // Playing the current state again exits it and restarts it.
    ExitCurrent();
    Enter(state, normalizedTime);
}

bool Animator::ConditionsHold(const AnimatorTransition& transition) const
{
    // All conditions must hold; an empty list counts as true. Equals and NotEqual compare floats
    // exactly, which suits values written by SetInteger.
    for (const auto& condition : transition.conditions)
    {
        float value = GetFloat(condition.parameter);
        bool holds = false;
        switch (condition.mode)
        {
        case AnimatorCondition::Mode::If: holds = value != 0.0f; break;
        case AnimatorCondition::Mode::IfNot: holds = value == 0.0f; break;
        case AnimatorCondition::Mode::Greater: holds = value > condition.threshold; break;
        case AnimatorCondition::Mode::Less: holds = value < condition.threshold; break;
        case AnimatorCondition::Mode::Equals: holds = value == condition.threshold; break;
        case AnimatorCondition::Mode::NotEqual: holds = value != condition.threshold; break;
        }
        if (!holds)
            return false;
    }
    return true;
}

// Clears only the triggers this transition tested; other triggers stay set for later steps, and
// bools and numbers keep their values.
void Animator::ConsumeTriggers(const AnimatorTransition& transition)
{
    for (const auto& condition : transition.conditions)
        for (const auto& p : parameters)
            if (p.name == condition.parameter && p.type == AnimatorParameter::Type::Trigger)
                ResetTrigger(p.name);
}

void Animator::Advance(float dt)
{
    EnsureStarted();
    const AnimatorState* state = Current();
    if (state != nullptr)
    {
        const float multiplier = state->speedParameter.empty() ? 1.0f : GetFloat(state->speedParameter);
        // A negative speed plays backwards and stops at 0.
        time_ = std::max(0.0f, time_ + dt * state->speed * multiplier);
        if (state->clip.loop && state->clip.length > 0.0f)
            time_ = std::fmod(time_, state->clip.length);
    }
    // The state shows its pose for this time before it may be left, so a clip ends on its last keys.
    Apply();
    // At most one transition per step: the first that holds, in list order.
    float normalized = CurrentStateInfo().normalizedTime;
    for (const auto& transition : transitions)
    {
        bool fromHere = transition.from == "*" || (state != nullptr && transition.from == state->name);
        // Skips an unconditional wildcard into the state already playing, which would otherwise
        // restart it whenever its exit time was reached.
        if (!fromHere || (state != nullptr && transition.from == "*" && transition.to == state->name && transition.conditions.empty()))
            continue;
        // The exit time is a fraction of the clip and a lower bound: 0.75 of a 2 s clip allows
        // leaving from 1.5 s on.
        if (transition.hasExitTime && normalized < transition.exitTime)
            continue;
        // With neither exit time nor conditions, nothing would ever hold the transition back, so
        // it is not taken.
        if (!transition.hasExitTime && transition.conditions.empty())
            continue;
        if (!ConditionsHold(transition))
            continue;
        int target = Find(transition.to);
        // Checked before triggers are consumed, so an unknown target leaves them for the
        // transitions further down.
        if (target < 0)
            continue;
        // Consumed before the exit callbacks run, so a trigger set by a behaviour in OnStateExit
        // survives into the next step.
        ConsumeTriggers(transition);
        ExitCurrent();
        Enter(target, 0.0f);
        return;
    }
}

void Animator::OnFrame()
{
    Advance(updateMode == UpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void Animator::Apply()
{
    const AnimatorState* state = Current();
    if (state == nullptr)
        return;
    const AnimationClip& clip = state->clip;
    // Only the sampling time is clamped; time_ itself keeps growing in clips that do not loop, so
    // exit times above 1 can be reached.
    float t = clip.length > 0.0f ? std::min(time_, clip.length) : 0.0f;
    SceneObject& object = Owner();
    // A channel without keys is left alone, so the object keeps whatever value it had, including
    // one from the previous state.
    if (!clip.scale.empty())
        object.SetLocalScale(Sample(clip.scale, t));
    if (!clip.position.empty())
    {
        glm::vec3 p = Sample(clip.position, t);
        // Uses x and y only; z of a position key has no effect.
        RectOf(object).anchorOffset = {p.x, p.y};
    }
    if (!clip.alpha.empty())
        if (auto* group = object.GetComponent<CanvasGroup>())
            group->alpha = std::clamp(Sample(clip.alpha, t).x, 0.0f, 1.0f);
}

} // namespace Engine::UI
