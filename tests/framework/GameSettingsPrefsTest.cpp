/*
 * Checks the settings layer that sits on the engine's Preferences store and keeps a cache for the
 * run. A read asks the cache first, then the store under the "settings_" prefix, and last takes
 * the caller's default; a write goes to both cache and store. Restart() ends the run, so what is
 * read after it comes from the store, and comparing the two sides shows what was really saved.
 */
#include "framework/core/GameSettingsPrefs.h"

#include "SettingsFixture.h"

#include "engine/core/Log.h"
#include "engine/io/Preferences.h"

using Corvane::GameSettingsPrefs;

namespace
{

using GameSettingsPrefsTest = SettingsFixture;

TEST_F(GameSettingsPrefsTest, BooleansAreStoredAsOneAndZeroUnderThePrefix)
{
    EXPECT_TRUE(GameSettingsPrefs::GetBool("IsMusicEnabled", true));
    GameSettingsPrefs::SetBool("IsMusicEnabled", false);
    EXPECT_TRUE(Engine::Preferences::HasKey("settings_IsMusicEnabled"));
    // The default of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(Engine::Preferences::GetInt("settings_IsMusicEnabled", -1), 0);
    EXPECT_FALSE(GameSettingsPrefs::GetBool("IsMusicEnabled", true));

    // Only 1 reads as true.
    Engine::Preferences::SetInt("settings_IsAdFree", 2);
    // The default is true, so the false result comes from the stored 2 and not from a fallback.
    EXPECT_FALSE(GameSettingsPrefs::GetBool("IsAdFree", true));
}

TEST_F(GameSettingsPrefsTest, TheFirstReadIsCachedForTheRunWithoutWritingTheStore)
{
    EXPECT_EQ(GameSettingsPrefs::GetInt("TaskValue0", 5), 5);
    // The first read cached its own default of 5, so the 7 passed here is not used. Whichever
    // caller reads an unset key first decides its value for the run.
    EXPECT_EQ(GameSettingsPrefs::GetInt("TaskValue0", 7), 5);
    EXPECT_FALSE(Engine::Preferences::HasKey("settings_TaskValue0"));

    // A later change behind the store's back is not seen either: the cache answers.
    Engine::Preferences::SetInt("settings_TaskValue0", 40);
    EXPECT_EQ(GameSettingsPrefs::GetInt("TaskValue0", 0), 5);

    GameSettingsPrefs::SetInt("TaskValue0", 9);
    EXPECT_EQ(GameSettingsPrefs::GetInt("TaskValue0", 0), 9);
    Restart();
    EXPECT_EQ(GameSettingsPrefs::GetInt("TaskValue0", 0), 9);
}

TEST_F(GameSettingsPrefsTest, EachTypeHasItsOwnCacheForTheSameKey)
{
    GameSettingsPrefs::SetFloat("Volume", 0.25f);
    EXPECT_FLOAT_EQ(GameSettingsPrefs::GetFloat("Volume", 1.0f), 0.25f);
    // The integer face has never seen the key: it asks the store, which holds a float.
    EXPECT_EQ(GameSettingsPrefs::GetInt("Volume", 3), 3);
    // The integer read cached 3 for itself and left the float's value alone.
    EXPECT_FLOAT_EQ(GameSettingsPrefs::GetFloat("Volume", 1.0f), 0.25f);
}

TEST_F(GameSettingsPrefsTest, DatesKeepTheirFractionInTheRunAndTheWholeSecondAfterARestart)
{
    // The last argument adds less than a second. The cache keeps it, but the stored text ends at
    // whole seconds, so it is gone after the restart.
    Engine::DateTime paused = At(2026, 3, 28, 12, 0, 0, 6'000'000);
    GameSettingsPrefs::SetDateTime("LeaveTime", paused);
    EXPECT_EQ(GameSettingsPrefs::GetDateTime("LeaveTime", Engine::DateTime::Min()), paused);
    EXPECT_EQ(Engine::Preferences::GetString("settings_LeaveTime"), "2026-03-28 12:00:00");
    Restart();
    EXPECT_EQ(GameSettingsPrefs::GetDateTime("LeaveTime", Engine::DateTime::Min()), At(2026, 3, 28, 12, 0, 0));
}

TEST_F(GameSettingsPrefsTest, AStoredTextThatIsNoDateFallsBackToTheDefaultWithAWarning)
{
    Engine::Preferences::SetString("settings_RegisterDay", "28/03/2026 noon");
    Engine::ScopedLogCapture log;
    EXPECT_EQ(GameSettingsPrefs::GetDateTime("RegisterDay", Engine::DateTime::Min()), Engine::DateTime::Min());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
    // The warning names the key with its prefix, as it stands in the store.
    EXPECT_TRUE(log.Contains("settings_RegisterDay"));
}

} // namespace
