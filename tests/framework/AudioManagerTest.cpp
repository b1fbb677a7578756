/*
 * Checks the pool of audio sources shared by sounds and music: which source a clip gets, when it
 * is free again, and how fades, volumes and the on/off settings act on it. Clips are made in
 * memory from a name and a length. Time moves only when Run steps the runtime's loop, so sounds
 * end and fades advance without waiting on a clock. The fixture therefore makes the runtime first
 * and then sets up the tween and audio managers within it.
 */
#include "framework/app/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "SettingsFixture.h"
#include "engine/app/Runtime.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "framework/core/tween/TweenManager.h"

using Corvane::AudioManager;
using Source = AudioManager::Source;

namespace
{

std::shared_ptr<const Engine::AudioClip> MakeClip(const char* name, float seconds)
{
    return std::make_shared<const Engine::AudioClip>(name, "", seconds);
}

bool Holds(const std::vector<Source*>& list, const Source* source)
{
    return std::find(list.begin(), list.end(), source) != list.end();
}

// A run with the audio pool made, the tween lists at their start-up capacities and fresh settings.
class AudioManagerTest : public SettingsFixture
{
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        runtime = std::make_unique<Engine::Runtime>();
        Corvane::TweenManager::Init(10, 5, 0, true);
        AudioManager::Init();
    }

    void TearDown() override
    {
        // The reverse of the set-up: the run ends before the settings are taken down.
        runtime.reset();
        SettingsFixture::TearDown();
    }

    // Steps whole frames. The 1e-9 absorbs rounding in the summed steps, so 0.5 seconds make 10
    // frames of 0.05 and not 11.
    void Run(double seconds, double step = 0.05)
    {
        for (double t = 0; t < seconds - 1e-9; t += step)
            runtime->Loop().RunFrame(step);
    }

    std::unique_ptr<Engine::Runtime> runtime;
    // The click is over within the short runs used below, while the long sound outlasts every run,
    // so a test knows which sources are busy.
    std::shared_ptr<const Engine::AudioClip> click = MakeClip("Click", 0.2f);
    std::shared_ptr<const Engine::AudioClip> longSound = MakeClip("Long", 10.0f);
    std::shared_ptr<const Engine::AudioClip> trackA = MakeClip("TrackA", 8.0f);
    std::shared_ptr<const Engine::AudioClip> trackB = MakeClip("TrackB", 8.0f);
};

TEST_F(AudioManagerTest, TheFifthOverlappingSoundAddsASourceThatStaysInThePool)
{
    ASSERT_EQ(AudioManager::AudioSources().size(), 4u);
    std::vector<Source*> used;
    for (int i = 0; i < 4; ++i)
        used.push_back(AudioManager::PlaySound(longSound));
    EXPECT_EQ(AudioManager::AudioSources().size(), 4u);
    std::sort(used.begin(), used.end());
    // Unique only finds neighbours that are equal, hence the sort before it. It returns the end
    // only if no source was given out twice.
    EXPECT_EQ(std::unique(used.begin(), used.end()), used.end()) << "four sounds took four sources";

    Source* fifth = AudioManager::PlaySound(click);
    ASSERT_NE(fifth, nullptr);
    EXPECT_FALSE(Holds(used, fifth));
    EXPECT_EQ(AudioManager::AudioSources().size(), 5u);
    EXPECT_TRUE(fifth->IsPlaying());

    // Once the short sound is over its source is free again; the pool does not shrink.
    Run(0.5);
    // The first four sources are still busy with their ten-second clip, so the fifth is the only
    // free one.
    EXPECT_EQ(AudioManager::PlaySound(click), fifth);
    EXPECT_EQ(AudioManager::AudioSources().size(), 5u);
}

TEST_F(AudioManagerTest, AnEndedSoundsSourceIsReusedAndListedOnce)
{
    Source* first = AudioManager::PlaySound(click, 0.5f);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->volume, 0.5f);
    // While it plays the next sound goes elsewhere.
    Source* second = AudioManager::PlaySound(click);
    EXPECT_NE(second, first);

    // Both clicks last 0.2 seconds, so after 0.3 the first and the second source are free.
    Run(0.3);
    EXPECT_FALSE(first->IsPlaying());
    Source* reused = AudioManager::PlaySound(longSound);
    EXPECT_EQ(reused, first);
    EXPECT_FLOAT_EQ(reused->volume, 1.0f) << "the new sound gets its own volume, not the old share";
    EXPECT_FALSE(reused->loop);
    const std::vector<Source*> active = AudioManager::ActiveSounds();
    // The source has served two sounds in turn but may stand in the active list only once.
    EXPECT_EQ(std::count(active.begin(), active.end(), first), 1);

    // Music takes free sources from the same pool, looping.
    Run(0.3);
    AudioManager::PlayMusic(trackA);
    Source* music = AudioManager::CurrentMusicSource();
    ASSERT_NE(music, nullptr);
    // The first source is busy with the long sound, so the music takes the second, whose click has
    // ended.
    EXPECT_EQ(music, second);
    EXPECT_TRUE(music->loop);
}

// An old fade must never reach the next clip played on the same source.
TEST_F(AudioManagerTest, ANewSoundOnAReleasedSourceIsNotTouchedByTheOldFade)
{
    struct Case
    {
        const char* name;
        float fadeIn;    // PlayMusic's fade-in
        bool fadeOut;    // then StopCurrentMusic(1)
    };
    const Case cases[] = {
        {"fading out when music is switched off", 0.0f, true},
        {"fading in when music is switched off", 2.0f, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        AudioManager::PlayMusic(trackA, 1.0f, c.fadeIn);
        Source* music = AudioManager::CurrentMusicSource();
        ASSERT_NE(music, nullptr);
        if (c.fadeOut)
            AudioManager::StopCurrentMusic(1.0f);
        // After 0.3 seconds both the one-second fade-out and the two-second fade-in are still
        // under way, which the next line makes sure of.
        Run(0.3);
        ASSERT_TRUE(AudioManager::IsFading(music));

        AudioManager::SetIsMusicEnabled(false);
        EXPECT_FALSE(music->IsPlaying());
        EXPECT_FALSE(AudioManager::IsFading(music));
        EXPECT_TRUE(AudioManager::ActiveMusic().empty());

        Source* sound = AudioManager::PlaySound(longSound);
        ASSERT_EQ(sound, music) << "the released source is the first free one";
        // Longer than either old fade, so one that was still alive would have changed the volume
        // or stopped the sound by now.
        Run(2.5);
        EXPECT_TRUE(sound->IsPlaying());
        EXPECT_FLOAT_EQ(sound->volume, 1.0f);

        AudioManager::ReleaseSounds();
        // Switching music on can bring the remembered track back, so ReleaseMusic comes after it.
        // The next case then starts with free sources.
        AudioManager::SetIsMusicEnabled(true);
        AudioManager::ReleaseMusic();
        Run(0.1);
    }
}

TEST_F(AudioManagerTest, ANewTrackFadesTheOldOneOutOverASecondAndStartsAtFullVolume)
{
    AudioManager::SetMusicVolume(0.8f);
    AudioManager::PlayMusic(trackA);
    Source* oldTrack = AudioManager::CurrentMusicSource();
    AudioManager::PlayMusic(trackB, 0.5f);
    Source* newTrack = AudioManager::CurrentMusicSource();
    ASSERT_NE(newTrack, oldTrack);
    // The track's share times the music volume: 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(newTrack->volume, 0.4f);
    EXPECT_EQ(AudioManager::CurrentMusicClip(), trackB);

    Run(0.5);
    // Halfway through the one-second fade 0.8 has fallen to about 0.4. One frame changes it by
    // 0.04, which the tolerance covers.
    EXPECT_NEAR(oldTrack->volume, 0.4f, 0.05f);
    EXPECT_TRUE(oldTrack->IsPlaying()) << "a fading track keeps its source busy";
    EXPECT_TRUE(Holds(AudioManager::ActiveMusic(), oldTrack));

    // This makes 1.1 seconds in all, just past the end of the fade.
    Run(0.6);
    EXPECT_FALSE(oldTrack->IsPlaying());
    EXPECT_FALSE(Holds(AudioManager::ActiveMusic(), oldTrack));
    EXPECT_TRUE(newTrack->IsPlaying());
    EXPECT_FLOAT_EQ(newTrack->volume, 0.4f);
}

TEST_F(AudioManagerTest, MusicOffRemembersTheTrackAndSwitchingOnFadesItIn)
{
    AudioManager::SetIsMusicEnabled(false);
    // With music off no source is taken; the track is only kept for the moment music is switched
    // on.
    AudioManager::PlayMusic(trackA);
    EXPECT_TRUE(AudioManager::ActiveMusic().empty());
    EXPECT_EQ(AudioManager::CurrentMusicSource(), nullptr);

    AudioManager::SetIsMusicEnabled(true);
    Source* music = AudioManager::CurrentMusicSource();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->clip, trackA);
    EXPECT_FLOAT_EQ(music->volume, 0.0f);
    Run(0.5);
    // Halfway through a fade-in of one second. The tolerance allows for one frame, which is a step
    // of 0.05.
    EXPECT_NEAR(music->volume, 0.5f, 0.06f);
    Run(0.6);
    EXPECT_FLOAT_EQ(music->volume, 1.0f);
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(AudioManagerTest, SwitchingMusicOffStopsEveryMusicSourceAtOnce)
{
    AudioManager::PlayMusic(trackA);
    Source* fading = AudioManager::CurrentMusicSource();
    AudioManager::PlayMusic(trackB);
    Source* current = AudioManager::CurrentMusicSource();
    // A track that is fading out still counts as active music, so switching off has to stop it
    // along with the current one.
    ASSERT_EQ(AudioManager::ActiveMusic().size(), 2u);

    AudioManager::SetIsMusicEnabled(false);
    EXPECT_TRUE(AudioManager::ActiveMusic().empty());
    EXPECT_FALSE(fading->IsPlaying());
    EXPECT_FALSE(current->IsPlaying());
    EXPECT_EQ(current->clip, nullptr);
    EXPECT_FALSE(AudioManager::IsMusicEnabled());
}

TEST_F(AudioManagerTest, SoundsOffPlaysNothingNewAndLetsPlayingSoundsFinish)
{
    Source* playing = AudioManager::PlaySound(longSound);
    AudioManager::SetIsAudioEnabled(false);
    // Callers get null while sounds are off and must be ready for it.
    EXPECT_EQ(AudioManager::PlaySound(click), nullptr);
    EXPECT_EQ(AudioManager::PlaySmartSound(click), nullptr);
    EXPECT_TRUE(playing->IsPlaying());
    EXPECT_EQ(AudioManager::ActiveSounds().size(), 1u);
}

TEST_F(AudioManagerTest, ChangingTheVolumeGivesEverySoundTheWholeVolume)
{
    Source* quiet = AudioManager::PlaySound(longSound, 0.25f);
    AudioManager::PlayMusic(trackA, 0.5f);
    Source* music = AudioManager::CurrentMusicSource();
    AudioManager::SetVolume(0.6f);
    // The new volume replaces the sound's own share; keeping the share would give 0.25 * 0.6 =
    // 0.15.
    EXPECT_FLOAT_EQ(quiet->volume, 0.6f);
    EXPECT_FLOAT_EQ(music->volume, 0.5f) << "music follows its own volume";
    AudioManager::SetMusicVolume(0.4f);
    // Music, unlike sounds, keeps its share when its volume changes: 0.5 * 0.4 = 0.2.
    EXPECT_FLOAT_EQ(music->volume, 0.2f);
    EXPECT_FLOAT_EQ(quiet->volume, 0.6f);
}

TEST_F(AudioManagerTest, AnAbsentTrackIsLoggedAndLeavesTheCurrentOnePlaying)
{
    AudioManager::PlayMusic(trackA);
    Source* music = AudioManager::CurrentMusicSource();
    Engine::ScopedLogCapture log;
    // The empty clip and the empty name go through different overloads, and each must log its own
    // warning.
    AudioManager::PlayMusic(AudioManager::Clip{});
    AudioManager::PlayMusic(std::string_view{});
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains("Music is null."));
    // Longer than the one-second fade of a track change, so a fade started by mistake would show
    // in the checks below.
    Run(1.5);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->volume, 1.0f);
    EXPECT_EQ(AudioManager::CurrentMusicSource(), music);
}

TEST_F(AudioManagerTest, AFullTweenListEndsTheFadeAtOnceInsteadOfFailing)
{
    AudioManager::PlayMusic(trackA);
    Source* oldTrack = AudioManager::CurrentMusicSource();
    // Takes every per-frame place with a call that is due only after 60 seconds, so neither the
    // fade-out nor the fade-in can get a tween.
    while (Corvane::TweenManager::HasRoom(Corvane::TweenType::PerFrame))
        Corvane::TweenManager::DelayedCall(60.0f, [] {});

    EXPECT_NO_THROW(AudioManager::PlayMusic(trackB, 1.0f, 2.0f));
    // The old track stopped at once, so its source is the first free one for the new track.
    Source* newTrack = AudioManager::CurrentMusicSource();
    EXPECT_EQ(newTrack, oldTrack);
    EXPECT_EQ(newTrack->clip, trackB);
    EXPECT_EQ(AudioManager::ActiveMusic().size(), 1u);
    EXPECT_TRUE(newTrack->IsPlaying());
    // Full volume at once, although a fade-in of two seconds was asked for.
    EXPECT_FLOAT_EQ(newTrack->volume, 1.0f);
}

TEST_F(AudioManagerTest, CustomSourcesComeBackToTheirOwnListOnly)
{
    // The first argument decides whether ReleaseCustomStreams takes the source back. The type sets
    // the looping: music loops, a sound does not.
    auto kept = AudioManager::GetCustomSource(false, Corvane::AudioType::Music);
    auto released = AudioManager::GetCustomSource(true, Corvane::AudioType::Sound);
    EXPECT_TRUE(kept->source->loop);
    EXPECT_FALSE(released->source->loop);
    Engine::ScopedLogCapture log;
    // Playing without a clip only logs a message.
    released->Play();
    EXPECT_TRUE(log.Contains("Audio clip is null"));

    released->source->clip = longSound;
    released->Play();
    // The address is noted before the release, so that the source can be recognised when it is
    // handed out again.
    Source* releasedSource = released->source.Get();
    AudioManager::ReleaseCustomStreams();
    EXPECT_FALSE(releasedSource->IsPlaying());
    EXPECT_EQ(AudioManager::AudioSources().size(), 4u) << "custom sources are not pool sources";

    // The freed custom source is handed out again before a new one is made.
    auto again = AudioManager::GetCustomSource(true, Corvane::AudioType::Sound);
    EXPECT_EQ(again->source.Get(), releasedSource);
    // The kept source was not given back, so it must not be the one that is reused.
    EXPECT_NE(kept->source.Get(), releasedSource);
}

} // namespace
