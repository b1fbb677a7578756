/*
 * Maps a source's fields onto a channel of the current back end, which channel_ and generation_
 * identify together. Play takes a channel when there is none; Stop, IsPlaying and the end-of-frame
 * update do nothing for a source without one.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioBackEnd.h"
#include "engine/audio/AudioClip.h"

namespace Engine
{

AudioSource::~AudioSource()
{
    // A number from a replaced back end must not be released on the new one, where another source
    // may own it.
    if (HasChannel())
    {
        AudioBackEnd::Current().Stop(channel_);
        AudioBackEnd::Current().ReleaseChannel(channel_);
    }
}

void AudioSource::OnCreate()
{
    if (playOnAwake)
        Play();
}

bool AudioSource::HasChannel() const
{
    return channel_ >= 0 && generation_ == AudioBackEnd::Generation();
}

int AudioSource::Channel()
{
    // A back end installed after this source took its channel knows nothing of it.
    if (!HasChannel())
    {
        generation_ = AudioBackEnd::Generation();
        channel_ = AudioBackEnd::Current().AcquireChannel();
    }
    return channel_;
}

float AudioSource::EffectiveVolume() const
{
    return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::Play()
{
    const int channel = Channel();
    AudioBackEnd& backEnd = AudioBackEnd::Current();
    if (!clip)
    {
        backEnd.Stop(channel);
        return;
    }
    // Remembered so that OnAfterFrame sends a volume only when it differs from the one the channel
    // already has.
    sentVolume_ = EffectiveVolume();
    backEnd.Play(channel, *clip, sentVolume_, pitch, loop);
}

void AudioSource::Stop()
{
    if (HasChannel())
        AudioBackEnd::Current().Stop(channel_);
}

bool AudioSource::IsPlaying() const
{
    return HasChannel() && AudioBackEnd::Current().IsPlaying(channel_);
}

void AudioSource::OnAfterFrame()
{
    if (!HasChannel())
        return;
    const float wanted = EffectiveVolume();
    if (wanted != sentVolume_)
    {
        sentVolume_ = wanted;
        AudioBackEnd::Current().SetVolume(channel_, wanted);
    }
}

} // namespace Engine
