#pragma once

#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "tutorial/NoviceStepBase.h"

namespace Lumora
{

// Waits, under a mask that blocks everything, until the game clock's minute is 0: the hour the
// first bus arrives.
class NoviceStepBoarding : public NoviceStepBase
{
public:
    void Execute() override;
    void PostExecute() override;

protected:
    void OnFrame() override;
};

// Puts one more star over a facility for the player to collect later; finishes at once.
class NoviceStepSpawnStars : public NoviceStepBase
{
public:
    std::int32_t facilityId = 0;

    void Execute() override;
    void PostExecute() override;
};

enum class NoviceStepEmojiType : std::int32_t
{
    Chair = 0,
    Happy = 1,
};

// An emoji over the first customer (Chair) or over the customer the camera keeps as its target
// (Happy); nothing without that customer. Finishes at once.
class NoviceStepShowEmoji : public NoviceStepBase
{
public:
    NoviceStepEmojiType noviceStepEmojiType = NoviceStepEmojiType::Chair;

    void Execute() override;
    void PostExecute() override;
};

// Customers at a free point of a facility, as if they had been there since start-up; none when
// the facility offers no point. Finishes at once.
class NoviceStepSpawnPassenger : public NoviceStepBase
{
public:
    std::int32_t facilityId = 0;
    std::int32_t count = 1;

    void Execute() override;
    void PostExecute() override;
};

// An effect with a voice, at a scene object's place or at a fixed point, for a while of real time.
class NoviceStepPlayEffect : public NoviceStepBase
{
public:
    std::string effectPrefab;
    glm::vec3 pos{0.0f};
    Engine::Handle<Engine::SceneObject> trans;
    float duration = 1.0f;
    std::string voiceClip;

    void Execute() override;
    void PostExecute() override;

private:
    // The effect's time is over.
    bool OnDelayPassed() override;

    Engine::Handle<Engine::SceneObject> instance;
};

} // namespace Lumora
