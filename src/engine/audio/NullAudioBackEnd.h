#pragma once

#include <functional>
#include <vector>

#include "engine/audio/AudioBackEnd.h"

namespace Engine
{

// Plays nothing but keeps time: a clip counts as playing for its length (divided by the pitch)
// of real time since it started, a looping one until stopped. Headless runs, tests and machines
// without an audio device use it.
class NullAudioBackEnd final : public AudioBackEnd
{
public:
    using Clock = std::function<double()>;

    // The clock defaults to the runtime's real time since start-up.
    explicit NullAudioBackEnd(Clock clock = {});

    std::string_view Name() const override { return "null"; }
    int AcquireChannel() override;
    void ReleaseChannel(int channel) override;
    void Play(int channel, const AudioClip& clip, float volume, float pitch, bool loop) override;
    void Stop(int channel) override;
    void SetVolume(int channel, float volume) override;
    bool IsPlaying(int channel) const override;

    // Channels ever handed out; tests read how many sources exist.
    int ChannelCount() const { return static_cast<int>(channels_.size()); }
    float Volume(int channel) const;

private:
    struct Channel
    {
        bool inUse = false;
        bool playing = false;
        bool loop = false;
        double startedAt = 0.0;
        double duration = 0.0;
        float volume = 1.0f;
    };

    Channel* Find(int channel);
    const Channel* Find(int channel) const;
    double Now() const;

    Clock clock_;
    std::vector<Channel> channels_;
};

} // namespace Engine
