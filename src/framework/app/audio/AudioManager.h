#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Handle.h"
#include "framework/core/Singleton.h"
#include "framework/app/audio/AudioCase.h"

namespace Corvane
{

// Music and sound effects on one pool of sources carried by the manager's object: four made at
// start, one more whenever all are playing; a source is free exactly when it is not playing.
// One music track is current; a new one fades the previous out over a second. The switches and
// volumes live in the settings. All state is static and belongs to the run.
//
// Every source has at most one fade: taking a source for a new clip, releasing it or starting
// another fade on it kills the old one, so a fade begun for one clip never lowers or stops the
// next clip the source plays. Fades run on the tween engine's per-frame list; when that list is
// full the fade's end is applied at once.
class AudioManager : public Singleton<AudioManager>
{
public:
    using Clip = std::shared_ptr<const Engine::AudioClip>;
    using Source = Engine::AudioSource;

    static constexpr int InitialSourceCount = 4;

    // Makes the four pool sources. Start-up calls it once.
    static void Init();

    // The clip at a resource path ("Audio/ClickUI"); none for an empty path or a missing file.
    static Clip LoadClip(std::string_view address);

    static void PlayMusic(const Clip& clip, float volumePercentage = 1.0f, float fadeTime = 0.0f);
    static void PlayMusic(std::string_view address, float volumePercentage = 1.0f, float fadeTime = 0.0f);
    static void StopCurrentMusic(float fadeTime = 0.0f);
    // The source it plays on, or none while sounds are off.
    static Source* PlaySound(const Clip& clip, float volumePercentage = 1.0f, float pitch = 1.0f);
    static Source* PlaySound(std::string_view address, float volumePercentage = 1.0f, float pitch = 1.0f);

    static std::shared_ptr<AudioCase> PlaySmartMusic(const Clip& clip, float volumePercentage = 1.0f,
                                                     float pitch = 1.0f);
    static std::shared_ptr<AudioCase> PlaySmartSound(const Clip& clip, float volumePercentage = 1.0f,
                                                     float pitch = 1.0f);
    static std::shared_ptr<AudioCaseCustom> GetCustomSource(bool autoRelease, AudioType audioType);

    static void StopStream(AudioCase& audioCase, float fadeTime = 0.0f);
    static void StopStream(AudioCaseCustom& audioCase, float fadeTime = 0.0f);
    static void StopSound(Source* source, float fadeTime = 0.0f);
    static void StopMusic(Source* source, float fadeTime = 0.0f);
    static void ReleaseCustomSource(AudioCaseCustom& audioCase, float fadeTime = 0.0f);

    static void ReleaseStreams();
    static void ReleaseMusic();
    static void ReleaseSounds();
    static void ReleaseCustomStreams();

    static bool IsMusicEnabled();
    static void SetIsMusicEnabled(bool enabled);
    static bool IsAudioEnabled();
    static void SetIsAudioEnabled(bool enabled);
    static float Volume();
    static void SetVolume(float volume);
    static float MusicVolume();
    static void SetMusicVolume(float volume);

    static void SetSourceDefaultSettings(Source& source, AudioType type);

    // Read-only views for the settings page and tests.
    static std::vector<Source*> AudioSources();
    static std::vector<Source*> ActiveSounds();
    static std::vector<Source*> ActiveMusic();
    static Source* CurrentMusicSource();
    static const Clip& CurrentMusicClip();
    // Whether a fade of this source is running.
    static bool IsFading(const Source* source);

private:
    static std::shared_ptr<AudioCase> PlaySmart(const Clip& clip, float volumePercentage, float pitch, AudioType type);
    static Source* GetAudioSource();
    static Source* CreateSource();
};

} // namespace Corvane
