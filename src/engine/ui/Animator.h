#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace Engine::UI
{

// A keyframe: time in seconds and a value (x only for alpha, x and y for a position).
struct AnimationKey
{
    float time = 0.0f;
    glm::vec3 value{0.0f};
};

// What a state plays: keyframes of the object's local scale, its anchored position and the
// alpha of its canvas group. An empty track leaves that property alone.
struct AnimationClip
{
    float length = 0.0f;
    bool loop = false;
    std::vector<AnimationKey> scale;
    std::vector<AnimationKey> position;
    std::vector<AnimationKey> alpha;
};

struct AnimatorState
{
    std::string name;
    AnimationClip clip;
    float speed = 1.0f;
    // A float parameter the speed is multiplied by (a negative one plays the state backwards); none
    // leaves the speed as it is.
    std::string speedParameter;
    std::vector<std::string> behaviours; // registered behaviour types that watch this state
};

struct AnimatorCondition
{
    enum class Mode
    {
        If,      // a trigger or bool parameter is set
        IfNot,
        Greater,
        Less,
        Equals,
        NotEqual,
    };
    std::string parameter;
    Mode mode = Mode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition
{
    std::string from; // a state name, or "*" for any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f; // normalised time of the source state
};

struct AnimatorParameter
{
    enum class Type
    {
        Trigger,
        Bool,
        Int,
        Float,
    };
    std::string name;
    Type type = Type::Trigger;
    float defaultValue = 0.0f;
};

struct AnimatorStateInfo
{
    std::string name;
    int nameHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;
};

class Animator;

// Watches one state; the animator calls it when the state is left.
class AnimatorStateBehaviour
{
public:
    virtual ~AnimatorStateBehaviour() = default;
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& info) {}
};

// Plays named states whose clips are data, moves between them on triggers, parameters and exit
// times, and tells state behaviours when a state is left.
class Animator : public Component
{
public:
    enum class UpdateMode
    {
        Normal,
        UnscaledTime,
    };

    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<AnimatorParameter> parameters;
    std::string defaultState;
    UpdateMode updateMode = UpdateMode::Normal;

    static int StringToHash(std::string_view name);
    using BehaviourFactory = std::function<std::shared_ptr<AnimatorStateBehaviour>()>;
    static void RegisterBehaviour(std::string typeName, BehaviourFactory factory);

    void SetTrigger(std::string_view name);
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // Jumps into a state at a normalised time (the state being left is exited).
    void Play(std::string_view stateName, float normalizedTime = 0.0f);
    AnimatorStateInfo CurrentStateInfo() const;
    bool IsInState(std::string_view stateName) const;
    // The behaviours of a state, in the order of its list (nullptr entries for unknown types).
    std::vector<std::shared_ptr<AnimatorStateBehaviour>> Behaviours(std::string_view stateName);
    void AddBehaviour(std::string_view stateName, std::shared_ptr<AnimatorStateBehaviour> behaviour);
    // Advances by dt seconds of its clock (Update does this each frame).
    void Advance(float dt);

protected:
    void OnCreate() override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    int Find(std::string_view name) const;
    const AnimatorState* Current() const;
    void Enter(int state, float normalizedTime);
    void ExitCurrent();
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void ConsumeTriggers(const AnimatorTransition& transition);
    void Apply();
    float& Param(std::string_view name);
    void EnsureStarted();

    std::map<std::string, float, std::less<>> values_;
    std::map<int, std::string> hashNames_;
    std::map<std::string, std::vector<std::shared_ptr<AnimatorStateBehaviour>>, std::less<>> behaviours_;
    int current_ = -1; // index into states
    float time_ = 0.0f; // seconds into the current state
    bool started_ = false;
};

} // namespace Engine::UI
