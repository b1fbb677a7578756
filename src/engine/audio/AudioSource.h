#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Engine
{

class AudioClip;

// A player of one clip at a time on its own back-end channel. The fields are read when Play
// starts the clip; later changes of `volume` and `mute` reach the sound at the end of the frame,
// so tweens may drive the volume directly.
class AudioSource final : public Component
{
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    // 0 is plain stereo; positional sound is not used by the game.
    float spatialBlend = 0.0f;
    bool playOnAwake = false;

    // Starts the clip from its beginning; without a clip nothing plays.
    void Play();
    void Stop();
    bool IsPlaying() const;

    ~AudioSource() override;

protected:
    void OnCreate() override;
    void OnAfterFrame() override;

private:
    float EffectiveVolume() const;
    // The channel on the current back end, taken on first use.
    int Channel();
    bool HasChannel() const;

    int generation_ = 0;
    int channel_ = -1;
    float sentVolume_ = -1.0f;
};

} // namespace Engine
