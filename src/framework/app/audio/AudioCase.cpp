/*
 * Starts a case's source if it still exists; the custom variant also needs a clip and otherwise
 * only logs a message.
 */
#include "framework/app/audio/AudioCase.h"

#include "engine/core/Log.h"

namespace Corvane
{

void AudioCase::Play()
{
    if (Engine::AudioSource* playing = source.Get())
        playing->Play();
}

void AudioCaseCustom::Play()
{
    Engine::AudioSource* playing = source.Get();
    if (playing != nullptr && playing->clip)
        playing->Play();
    else
        Engine::Log::Info("Audio clip is null");
}

} // namespace Corvane
