/*
 * Simulates playback by the clock alone: Play notes a start time and a duration, and IsPlaying
 * compares them with the present, so nothing needs updating each frame. A channel's number is its
 * index in channels_, which never shrinks, so numbers in use stay valid as others come and go.
 * Unknown numbers are ignored, and queries about them give false or zero.
 */
#include "engine/audio/NullAudioBackEnd.h"

#include "engine/audio/AudioClip.h"
#include "engine/schedule/Time.h"

namespace Engine
{

NullAudioBackEnd::NullAudioBackEnd(Clock clock) : clock_(std::move(clock)) {}

double NullAudioBackEnd::Now() const
{
    return clock_ ? clock_() : Time::RealtimeSinceStartup();
}

NullAudioBackEnd::Channel* NullAudioBackEnd::Find(int channel)
{
    if (channel < 0 || channel >= static_cast<int>(channels_.size()))
        return nullptr;
    return &channels_[static_cast<std::size_t>(channel)];
}

const NullAudioBackEnd::Channel* NullAudioBackEnd::Find(int channel) const
{
    return const_cast<NullAudioBackEnd*>(this)->Find(channel);
}

int NullAudioBackEnd::AcquireChannel()
{
    // The lowest free slot goes first: with 0 and 1 taken and 0 released, the next caller gets 0.
    for (std::size_t i = 0; i < channels_.size(); ++i)
        if (!channels_[i].inUse)
        {
            channels_[i] = Channel{};
            channels_[i].inUse = true;
            return static_cast<int>(i);
        }
    channels_.push_back(Channel{});
    channels_.back().inUse = true;
    return static_cast<int>(channels_.size() - 1);
}

void NullAudioBackEnd::ReleaseChannel(int channel)
{
    if (Channel* found = Find(channel))
        *found = Channel{};
}

void NullAudioBackEnd::Play(int channel, const AudioClip& clip, float volume, float pitch, bool loop)
{
    Channel* found = Find(channel);
    if (found == nullptr)
        return;
    found->playing = true;
    found->loop = loop;
    found->startedAt = Now();
    // A clip of 3 seconds at pitch 1.5 lasts 2; a pitch of zero or below keeps the plain length
    // and avoids dividing by zero.
    found->duration = pitch > 0.0f ? clip.Length() / pitch : clip.Length();
    found->volume = volume;
}

void NullAudioBackEnd::Stop(int channel)
{
    if (Channel* found = Find(channel))
        found->playing = false;
}

void NullAudioBackEnd::SetVolume(int channel, float volume)
{
    if (Channel* found = Find(channel))
        found->volume = volume;
}

bool NullAudioBackEnd::IsPlaying(int channel) const
{
    const Channel* found = Find(channel);
    if (found == nullptr || !found->playing)
        return false;
    // The playing flag stays set when a clip runs out; only this comparison shows the end.
    return found->loop || Now() - found->startedAt < found->duration;
}

float NullAudioBackEnd::Volume(int channel) const
{
    const Channel* found = Find(channel);
    return found != nullptr ? found->volume : 0.0f;
}

} // namespace Engine
