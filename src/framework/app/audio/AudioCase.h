#pragma once

#include <functional>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Handle.h"
#include "engine/schedule/Routine.h"

namespace Corvane
{

enum class AudioType
{
    Music = 0,
    Sound = 1,
};

// A clip played on a pooled or custom source, handed back by the smart players.
class AudioCase
{
public:
    AudioCase(Engine::AudioSource* source, AudioType type) : source(source), type(type) {}
    virtual ~AudioCase() = default;

    Engine::Handle<Engine::AudioSource> source;
    AudioType type;
    // Kept for callers that want to know when the clip ends; the player sets neither.
    std::function<void()> onAudioEnded;
    Engine::RoutineId endCoroutine{};

    virtual void Play();
};

// A source taken out of the custom list for a caller's own use.
class AudioCaseCustom final : public AudioCase
{
public:
    AudioCaseCustom(Engine::AudioSource* source, AudioType type, bool autoRelease)
        : AudioCase(source, type), autoRelease(autoRelease)
    {
    }

    // ReleaseCustomStreams may take it back.
    bool autoRelease;

    void Play() override;
};

} // namespace Corvane
