#pragma once

#include <memory>
#include <string_view>

namespace Engine
{

class AudioClip;

// Where audio sources play. Each source owns one channel for its lifetime, so a channel never
// reports another source's sound. Volumes are 0..1. Main thread only.
class AudioBackEnd
{
public:
    virtual ~AudioBackEnd() = default;

    virtual std::string_view Name() const = 0;
    // A free channel (reused after ReleaseChannel) or a new one.
    virtual int AcquireChannel() = 0;
    virtual void ReleaseChannel(int channel) = 0;
    // Starts the clip on the channel from its beginning, replacing what played there.
    virtual void Play(int channel, const AudioClip& clip, float volume, float pitch, bool loop) = 0;
    virtual void Stop(int channel) = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    virtual bool IsPlaying(int channel) const = 0;

    // The back end sources play on: the installed one, else the silent one.
    static AudioBackEnd& Current();
    // Takes the back end for the rest of the process; none puts the silent one back.
    static void Install(std::unique_ptr<AudioBackEnd> backEnd);
    // Changes with every Install, so a channel taken before can be told from one of the new back end.
    static int Generation();
};

} // namespace Engine
