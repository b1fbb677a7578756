/*
 * Plays music and sounds on reusable sources and tracks them by handle in per-run state, so a
 * destroyed source just resolves to null. A play call takes a source that is not playing, resets
 * it, sets clip and volume, starts it and lists it as active. StopSound and StopMusic ignore
 * sources outside their list and finish either at once through Halt or in the callback of a fade.
 * Custom sources move between a free list and the list of active cases, apart from the pool.
 */
#include "framework/app/audio/AudioManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameSettingsPrefs.h"
#include "framework/app/startup/PerRunState.h"
#include "framework/core/tween/TweenExtensions.h"
#include "framework/core/tween/TweenManager.h"

namespace Corvane
{
namespace
{
using SourceHandle = Engine::Handle<Engine::AudioSource>;
using Clip = AudioManager::Clip;

constexpr std::string_view kIsMusicEnabled = "IsMusicEnabled";
constexpr std::string_view kIsAudioEnabled = "IsAudioEnabled";
constexpr std::string_view kVolume = "Volume";
constexpr std::string_view kMusicVolume = "MusicVolume";
// A track being replaced fades out over this long.
constexpr float kMusicChangeFade = 1.0f;

// Ties a source to its running volume tween, so the tween can be found and killed when the source
// is needed for something else.
struct Fade
{
    SourceHandle source;
    std::shared_ptr<TweenCase> tween;
};

// A source stays in activeSounds or activeMusic after its clip has run out; a stop or release
// takes it off, so being listed does not mean playing.
struct State
{
    std::vector<SourceHandle> audioSources;
    std::vector<SourceHandle> activeSounds;
    std::vector<SourceHandle> activeMusic;
    std::vector<SourceHandle> customSources;
    std::vector<std::shared_ptr<AudioCaseCustom>> activeCustomSourcesCases;
    Clip curMusicClip;
    float musicVolumePercentage = 1.0f;
    SourceHandle currentMusicSource;
    std::vector<Fade> fades;
};

State& S()
{
    return PerRunState<State>();
}

bool Contains(const std::vector<SourceHandle>& list, const SourceHandle& source)
{
    return std::find(list.begin(), list.end(), source) != list.end();
}

void AddOnce(std::vector<SourceHandle>& list, const SourceHandle& source)
{
    if (!Contains(list, source))
        list.push_back(source);
}

void Remove(std::vector<SourceHandle>& list, const SourceHandle& source)
{
    std::erase(list, source);
}

// Skips destroyed sources without pruning the list, so the result can be shorter than the list.
std::vector<AudioManager::Source*> Live(const std::vector<SourceHandle>& list)
{
    std::vector<AudioManager::Source*> result;
    for (const SourceHandle& handle : list)
        if (AudioManager::Source* source = handle.Get())
            result.push_back(source);
    return result;
}

void KillFade(const SourceHandle& source)
{
    std::vector<Fade>& fades = S().fades;
    for (auto it = fades.begin(); it != fades.end();)
    {
        // Entries of destroyed sources are swept out on the same pass, whichever source was asked
        // for.
        if (it->source == source || it->source.IsGone())
        {
            // Kill must not run the completion callback here: that callback erases from this same
            // list and would invalidate the iterator.
            it->tween->Kill();
            it = fades.erase(it);
        }
        else
        {
            ++it;
        }
    }
}

// Tweens the source's volume to `target`; `done` runs when it gets there. The source's earlier
// fade, if any, is killed first.
void StartFade(AudioManager::Source* source, float target, float time, std::function<void()> done)
{
    const SourceHandle handle(source);
    KillFade(handle);
    // Without room no tween is made, so the end volume and the callback are applied here. A fading
    // stop is then complete before StartFade returns, and callers must be ready for that.
    if (!TweenManager::HasRoom(TweenType::PerFrame))
    {
        Engine::Log::Warning("AudioManager: no room for a volume fade; applied at once");
        source->volume = target;
        if (done)
            done();
        return;
    }
    auto tween = TweenExtensions::MDOVolume(source, target, time);
    // The callback belongs to the tween, so it refers to it weakly; a shared pointer would make
    // the tween keep itself alive.
    std::weak_ptr<TweenCase> weak = tween;
    tween->OnComplete([handle, weak, done = std::move(done)] {
        // The entry is removed before done runs, so done may start another fade on the source.
        // Matching by tween instead of by source leaves any other fade of that source alone.
        std::erase_if(S().fades, [&](const Fade& fade) { return fade.tween == weak.lock(); });
        if (done)
            done();
    });
    S().fades.push_back({handle, tween});
}

// Stops the source at once and forgets its clip and fade.
void Halt(AudioManager::Source* source)
{
    // Killing the fade also discards its callback, which would have taken the source off its list.
    // Whoever calls Halt must therefore update the lists itself.
    KillFade(SourceHandle(source));
    source->Stop();
    source->clip.reset();
}
} // namespace

void AudioManager::Init()
{
    Instance();
    S().audioSources.clear();
    for (int i = 0; i < InitialSourceCount; ++i)
        S().audioSources.emplace_back(CreateSource());
}

AudioManager::Source* AudioManager::CreateSource()
{
    Source* source = Instance()->Owner().AddComponent<Source>();
    SetSourceDefaultSettings(*source, AudioType::Sound);
    return source;
}

AudioManager::Source* AudioManager::GetAudioSource()
{
    // Not playing is the only test, so a source still fading out is passed over.
    for (const SourceHandle& handle : S().audioSources)
        if (Source* source = handle.Get(); source != nullptr && !source->IsPlaying())
        {
            // A clip can run out before its fade does; the leftover fade would otherwise go on
            // changing the volume of the next clip.
            KillFade(handle);
            return source;
        }
    // All are playing, so the pool grows by one, and the new source stays in it for later calls.
    Source* source = CreateSource();
    S().audioSources.emplace_back(source);
    return source;
}

Clip AudioManager::LoadClip(std::string_view address)
{
    if (address.empty())
        return nullptr;
    return Engine::AudioClip::Load(address);
}

void AudioManager::SetSourceDefaultSettings(Source& source, AudioType type)
{
    if (type == AudioType::Music)
        source.loop = true;
    else if (type == AudioType::Sound)
        source.loop = false;
    // Clip, volume and pitch are overwritten here, so callers must set their own values after this
    // call, not before.
    source.clip.reset();
    source.volume = Volume();
    source.pitch = 1.0f;
    source.spatialBlend = 0.0f;
    source.mute = false;
    source.playOnAwake = false;
}

void AudioManager::PlayMusic(std::string_view address, float volumePercentage, float fadeTime)
{
    PlayMusic(LoadClip(address), volumePercentage, fadeTime);
}

void AudioManager::PlayMusic(const Clip& clip, float volumePercentage, float fadeTime)
{
    if (!clip)
    {
        Engine::Log::Warning("Music is null.");
        return;
    }
    // Comes before a source is picked. The old track normally keeps playing through its one-second
    // fade, so the new one gets a different source and the two overlap.
    StopCurrentMusic(kMusicChangeFade);
    State& state = S();
    // Remembered even while music is off, so that SetIsMusicEnabled can start this track later.
    state.curMusicClip = clip;
    state.musicVolumePercentage = volumePercentage;
    if (!IsMusicEnabled())
        return;
    Source* source = GetAudioSource();
    SetSourceDefaultSettings(*source, AudioType::Music);
    source->clip = clip;
    // A music volume of 0.8 and a percentage of 0.5 give 0.4.
    source->volume = MusicVolume() * volumePercentage;
    source->Play();
    state.currentMusicSource = source;
    AddOnce(state.activeMusic, SourceHandle(source));
    if (fadeTime > 0.0f)
    {
        // The full volume is read back before the source is silenced, because it is where the
        // fade-in has to end.
        const float volume = source->volume;
        source->volume = 0.0f;
        StartFade(source, volume, fadeTime, nullptr);
    }
}

void AudioManager::StopCurrentMusic(float fadeTime)
{
    if (Source* current = S().currentMusicSource.Get())
        StopMusic(current, fadeTime);
}

AudioManager::Source* AudioManager::PlaySound(std::string_view address, float volumePercentage, float pitch)
{
    return PlaySound(LoadClip(address), volumePercentage, pitch);
}

AudioManager::Source* AudioManager::PlaySound(const Clip& clip, float volumePercentage, float pitch)
{
    if (!IsAudioEnabled())
        return nullptr;
    // A null clip is reported but does not end the call: the caller still gets a source.
    if (!clip)
        Engine::Log::Warning("[AudioManager]: Audio clip is null");
    Source* source = GetAudioSource();
    SetSourceDefaultSettings(*source, AudioType::Sound);
    source->clip = clip;
    source->volume = Volume() * volumePercentage;
    source->pitch = pitch;
    source->Play();
    AddOnce(S().activeSounds, SourceHandle(source));
    return source;
}

std::shared_ptr<AudioCase> AudioManager::PlaySmartMusic(const Clip& clip, float volumePercentage, float pitch)
{
    // Callers must be ready for a null case while music is off.
    if (!IsMusicEnabled())
        return nullptr;
    if (!clip)
        Engine::Log::Error("[AudioManager]: Audio clip is null");
    return PlaySmart(clip, volumePercentage, pitch, AudioType::Music);
}

std::shared_ptr<AudioCase> AudioManager::PlaySmartSound(const Clip& clip, float volumePercentage, float pitch)
{
    if (!IsAudioEnabled())
        return nullptr;
    if (!clip)
        Engine::Log::Warning("[AudioManager]: Audio clip is null");
    return PlaySmart(clip, volumePercentage, pitch, AudioType::Sound);
}

// Leaves curMusicClip and currentMusicSource untouched, so switching music back on restarts the
// last PlayMusic track and not one started here.
std::shared_ptr<AudioCase> AudioManager::PlaySmart(const Clip& clip, float volumePercentage, float pitch, AudioType type)
{
    Source* source = GetAudioSource();
    SetSourceDefaultSettings(*source, type);
    source->clip = clip;
    // Scales the volume the defaults have just set, so this has to follow the reset.
    source->volume *= volumePercentage;
    source->pitch = pitch;
    auto audioCase = std::make_shared<AudioCase>(source, type);
    audioCase->Play();
    AddOnce(type == AudioType::Music ? S().activeMusic : S().activeSounds, SourceHandle(source));
    return audioCase;
}

std::shared_ptr<AudioCaseCustom> AudioManager::GetCustomSource(bool autoRelease, AudioType audioType)
{
    State& state = S();
    Source* source = nullptr;
    // Reuses the source that was returned first; handles of destroyed sources are thrown away
    // until a live one turns up or the list is empty.
    while (!state.customSources.empty() && source == nullptr)
    {
        SourceHandle first = state.customSources.front();
        state.customSources.erase(state.customSources.begin());
        source = first.Get();
        if (source != nullptr)
            KillFade(first);
    }
    // Custom sources are not added to audioSources, so GetAudioSource cannot hand one out while
    // its holder leaves it silent.
    if (source == nullptr)
        source = Instance()->Owner().AddComponent<Source>();
    SetSourceDefaultSettings(*source, audioType);
    auto audioCase = std::make_shared<AudioCaseCustom>(source, audioType, autoRelease);
    // The list shares ownership, so the case lives on until it is released even if the caller
    // drops its pointer. The defaults cleared the clip, so the caller sets one before Play.
    state.activeCustomSourcesCases.push_back(audioCase);
    return audioCase;
}

void AudioManager::StopStream(AudioCase& audioCase, float fadeTime)
{
    if (audioCase.type == AudioType::Sound)
        StopSound(audioCase.source.Get(), fadeTime);
    else
        StopMusic(audioCase.source.Get(), fadeTime);
}

// The overload follows the static type. A custom case passed as a plain AudioCase goes to the
// other one, which finds its source in neither active list and does nothing.
void AudioManager::StopStream(AudioCaseCustom& audioCase, float fadeTime)
{
    ReleaseCustomSource(audioCase, fadeTime);
}

void AudioManager::StopSound(Source* source, float fadeTime)
{
    if (source == nullptr)
        return;
    const SourceHandle handle(source);
    if (!Contains(S().activeSounds, handle))
        return;
    if (fadeTime != 0.0f)
    {
        // The callback holds a handle because the source may be destroyed during the fade. Until
        // the fade ends the source stays in activeSounds.
        StartFade(source, 0.0f, fadeTime, [handle] {
            Remove(S().activeSounds, handle);
            if (Source* faded = handle.Get())
            {
                faded->Stop();
                // Undoes the silence the fade ended on.
                faded->volume = 1.0f;
            }
        });
        return;
    }
    Halt(source);
    Remove(S().activeSounds, handle);
}

void AudioManager::StopMusic(Source* source, float fadeTime)
{
    if (source == nullptr)
        return;
    const SourceHandle handle(source);
    if (!Contains(S().activeMusic, handle))
        return;
    if (fadeTime != 0.0f)
    {
        // Works as in StopSound, except that the volume stays at the end of the fade;
        // SetSourceDefaultSettings sets it again before the next clip.
        StartFade(source, 0.0f, fadeTime, [handle] {
            Remove(S().activeMusic, handle);
            if (Source* faded = handle.Get())
                faded->Stop();
        });
        return;
    }
    Halt(source);
    Remove(S().activeMusic, handle);
}

void AudioManager::ReleaseCustomSource(AudioCaseCustom& audioCase, float fadeTime)
{
    State& state = S();
    // Copied, because erasing the list entry can destroy the case when the caller holds no pointer
    // of its own.
    const SourceHandle handle = audioCase.source;
    // Cases are matched by their source; if no active case has it, there is nothing to give back.
    auto found = std::find_if(state.activeCustomSourcesCases.begin(), state.activeCustomSourcesCases.end(),
                              [&](const auto& active) { return active->source == handle; });
    if (found == state.activeCustomSourcesCases.end())
        return;
    Source* source = handle.Get();
    auto giveBack = [handle] {
        // The state is fetched again since this may run at the end of a fade, long after the outer
        // call has returned.
        State& current = S();
        std::erase_if(current.activeCustomSourcesCases, [&](const auto& active) { return active->source == handle; });
        // A source destroyed in the meantime is not put back, so the free list gains live sources
        // only.
        if (handle.Get() != nullptr)
            AddOnce(current.customSources, handle);
    };
    if (source != nullptr && fadeTime != 0.0f)
    {
        // The case stays active during the fade, so GetCustomSource cannot lend the source again
        // while it is still heard.
        StartFade(source, 0.0f, fadeTime, [handle, giveBack] {
            if (Source* faded = handle.Get())
                faded->Stop();
            giveBack();
        });
        return;
    }
    if (source != nullptr)
        Halt(source);
    giveBack();
}

void AudioManager::ReleaseStreams()
{
    ReleaseMusic();
    ReleaseSounds();
    // Custom cases made without autoRelease survive this call.
    ReleaseCustomStreams();
}

namespace
{
void ReleaseAll(std::vector<SourceHandle>& list)
{
    while (!list.empty())
    {
        SourceHandle last = list.back();
        // Taken off before the source is checked, so the loop also gets past destroyed sources.
        list.pop_back();
        if (AudioManager::Source* source = last.Get())
            Halt(source);
    }
}
} // namespace

void AudioManager::ReleaseMusic()
{
    // The remembered clip and percentage are kept, which lets SetIsMusicEnabled bring the track
    // back.
    ReleaseAll(S().activeMusic);
}

void AudioManager::ReleaseSounds()
{
    ReleaseAll(S().activeSounds);
}

void AudioManager::ReleaseCustomStreams()
{
    State& state = S();
    // Goes backwards because erasing an entry shifts only the later ones, which have been visited.
    // The test comes before the decrement, so the unsigned index copes with an empty list.
    for (std::size_t i = state.activeCustomSourcesCases.size(); i-- > 0;)
    {
        // This copy keeps the case alive after its entry is erased, as it is still read below.
        std::shared_ptr<AudioCaseCustom> audioCase = state.activeCustomSourcesCases[i];
        if (!audioCase->autoRelease)
            continue;
        if (Source* source = audioCase->source.Get())
            Halt(source);
        state.activeCustomSourcesCases.erase(state.activeCustomSourcesCases.begin() + static_cast<std::ptrdiff_t>(i));
        if (audioCase->source.Get() != nullptr)
            AddOnce(state.customSources, audioCase->source);
    }
}

bool AudioManager::IsMusicEnabled()
{
    return GameSettingsPrefs::GetBool(kIsMusicEnabled, true);
}

void AudioManager::SetIsMusicEnabled(bool enabled)
{
    // Stored first, because PlayMusic reads the switch and would otherwise just remember the clip.
    GameSettingsPrefs::SetBool(kIsMusicEnabled, enabled);
    if (!enabled)
        ReleaseMusic();
    else
        PlayMusic(S().curMusicClip, S().musicVolumePercentage, 1.0f);
}

bool AudioManager::IsAudioEnabled()
{
    return GameSettingsPrefs::GetBool(kIsAudioEnabled, true);
}

void AudioManager::SetIsAudioEnabled(bool enabled)
{
    // Sounds already running are not touched here; the switch is read when the next one is about
    // to start.
    GameSettingsPrefs::SetBool(kIsAudioEnabled, enabled);
}

float AudioManager::Volume()
{
    return GameSettingsPrefs::GetFloat(kVolume, 1.0f);
}

void AudioManager::SetVolume(float volume)
{
    GameSettingsPrefs::SetFloat(kVolume, volume);
    // The setting is otherwise read only when a source is set up, so running sounds and lent
    // sources are updated here.
    for (Source* source : Live(S().activeSounds))
        source->volume = volume;
    for (const auto& audioCase : S().activeCustomSourcesCases)
        if (Source* source = audioCase->source.Get())
            source->volume = volume;
}

float AudioManager::MusicVolume()
{
    return GameSettingsPrefs::GetFloat(kMusicVolume, 1.0f);
}

void AudioManager::SetMusicVolume(float volume)
{
    GameSettingsPrefs::SetFloat(kMusicVolume, volume);
    // Keeps the current track's share: a new volume of 0.5 with a percentage of 0.6 gives 0.3.
    for (Source* source : Live(S().activeMusic))
        source->volume = volume * S().musicVolumePercentage;
}

std::vector<AudioManager::Source*> AudioManager::AudioSources()
{
    return Live(S().audioSources);
}

std::vector<AudioManager::Source*> AudioManager::ActiveSounds()
{
    return Live(S().activeSounds);
}

std::vector<AudioManager::Source*> AudioManager::ActiveMusic()
{
    return Live(S().activeMusic);
}

AudioManager::Source* AudioManager::CurrentMusicSource()
{
    return S().currentMusicSource.Get();
}

// The reference points into the run state and shows the next track once PlayMusic changes it; copy
// it to hold on to a clip.
const Clip& AudioManager::CurrentMusicClip()
{
    return S().curMusicClip;
}

bool AudioManager::IsFading(const Source* source)
{
    // The handle takes a non-const pointer; the source is only compared, not changed.
    const SourceHandle handle(const_cast<Source*>(source));
    return std::any_of(S().fades.begin(), S().fades.end(), [&](const Fade& fade) { return fade.source == handle; });
}

} // namespace Corvane
