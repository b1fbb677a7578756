/*
 * Plays audio clips through SDL2_mixer. Open starts SDL's audio and the mixer, and OpenAndInstall
 * hands the result to AudioBackEnd as the back end in use. A source acquires a channel, plays
 * clips on it and releases it for reuse; calls with a channel number outside the allocated range
 * do nothing. Decoded clips are shared by all channels and stay in memory until the destructor.
 */
#include "engine/sdl/MixerAudioBackEnd.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace Engine::Sdl
{
namespace
{
int MixerVolume(float volume)
{
    // Out-of-range volumes are clamped, then scaled to the mixer's 0 to 128: 0.5 becomes 64 and
    // 1.7 becomes 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

std::unique_ptr<MixerAudioBackEnd> MixerAudioBackEnd::Open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        Log::Info("No audio ({}): the game plays silently", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
    {
        Log::Info("No audio device ({}): the game plays silently", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Channels are handed out one per source; none exist until asked for.
    Mix_AllocateChannels(0);
    Log::Info("Audio on SDL2_mixer, driver {}", SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?");
    return std::unique_ptr<MixerAudioBackEnd>(new MixerAudioBackEnd());
}

bool MixerAudioBackEnd::OpenAndInstall()
{
    std::unique_ptr<MixerAudioBackEnd> backEnd = Open();
    if (!backEnd)
        return false;
    AudioBackEnd::Install(std::move(backEnd));
    return true;
}

MixerAudioBackEnd::~MixerAudioBackEnd()
{
    // Every channel is halted before the chunks are freed, as a playing channel still reads its
    // chunk; the chunks go before the mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudioBackEnd::AcquireChannel()
{
    if (!freeChannels_.empty())
    {
        const int channel = freeChannels_.back();
        freeChannels_.pop_back();
        return channel;
    }
    // Grows the mixer by one and returns the new last index: with 3 channels it allocates 4 and
    // returns 3. The count never shrinks, as released channels wait in freeChannels_.
    channelCount_ = Mix_AllocateChannels(channelCount_ + 1);
    return channelCount_ - 1;
}

void MixerAudioBackEnd::ReleaseChannel(int channel)
{
    if (channel < 0 || channel >= channelCount_)
        return;
    Mix_HaltChannel(channel);
    // A channel released twice is listed once; otherwise two sources could be given the same one.
    if (std::find(freeChannels_.begin(), freeChannels_.end(), channel) == freeChannels_.end())
        freeChannels_.push_back(channel);
}

Mix_Chunk* MixerAudioBackEnd::Chunk(const AudioClip& clip)
{
    const std::string file = clip.File().string();
    if (auto found = chunks_.find(file); found != chunks_.end())
        return found->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (chunk == nullptr)
        Log::Warning("Audio: '{}' cannot be decoded: {}", clip.Name(), Mix_GetError());
    // A clip that does not decode is remembered too, so it is reported once.
    chunks_.emplace(file, chunk);
    return chunk;
}

void MixerAudioBackEnd::Play(int channel, const AudioClip& clip, float volume, float /*pitch*/, bool loop)
{
    if (channel < 0 || channel >= channelCount_)
        return;
    // Halting comes before the lookup, so a clip that cannot be decoded leaves the channel silent
    // instead of playing its former sound on.
    Mix_HaltChannel(channel);
    Mix_Chunk* chunk = Chunk(clip);
    if (chunk == nullptr)
        return;
    Mix_Volume(channel, MixerVolume(volume));
    // The mixer counts repeats after the first playing: -1 loops without end, 0 plays once.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0)
        Log::Warning("Audio: '{}' cannot be played: {}", clip.Name(), Mix_GetError());
}

void MixerAudioBackEnd::Stop(int channel)
{
    if (channel >= 0 && channel < channelCount_)
        Mix_HaltChannel(channel);
}

void MixerAudioBackEnd::SetVolume(int channel, float volume)
{
    if (channel >= 0 && channel < channelCount_)
        Mix_Volume(channel, MixerVolume(volume));
}

bool MixerAudioBackEnd::IsPlaying(int channel) const
{
    return channel >= 0 && channel < channelCount_ && Mix_Playing(channel) != 0;
}

} // namespace Engine::Sdl
