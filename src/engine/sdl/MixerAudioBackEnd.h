#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackEnd.h"

struct Mix_Chunk;

namespace Engine::Sdl
{

// Audio sources on SDL2_mixer: one mixer channel per source, clips decoded once and kept.
// Pitch is not applied: the mixer plays every clip at its own rate.
class MixerAudioBackEnd final : public AudioBackEnd
{
public:
    // The opened device, or none (logged) when there is no audio device; the run then stays on
    // the silent back end.
    static std::unique_ptr<MixerAudioBackEnd> Open();
    // Opens the device and installs it; false when the run stays silent.
    static bool OpenAndInstall();
    ~MixerAudioBackEnd() override;

    std::string_view Name() const override { return "SDL2_mixer"; }
    int AcquireChannel() override;
    void ReleaseChannel(int channel) override;
    void Play(int channel, const AudioClip& clip, float volume, float pitch, bool loop) override;
    void Stop(int channel) override;
    void SetVolume(int channel, float volume) override;
    bool IsPlaying(int channel) const override;

private:
    MixerAudioBackEnd() = default;
    Mix_Chunk* Chunk(const AudioClip& clip);

    int channelCount_ = 0;
    std::vector<int> freeChannels_;
    std::map<std::string, Mix_Chunk*> chunks_;
};

} // namespace Engine::Sdl
