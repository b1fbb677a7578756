/*
 * Checks that the preference store keeps typed values in memory, writes them to a JSON file on
 * Save and reads them back on Open. The store is static, so the fixture opens it on a file in its
 * own temporary folder before each test, and opening the same file again stands for a restart.
 * Values reach the disk only through Save or SaveWhenDue, so each restart that expects new values
 * follows a save. Other tests put broken content or a failing write in the way and check what
 * survives in memory and on disk.
 */
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/io/PreferencesDocument.h"

#include "engine/TempDir.h"

#include <gtest/gtest.h>

namespace
{
namespace fs = std::filesystem;
using Engine::Preferences;

// File() builds its path from dir_, so a test starts with no prefs.json in place and an empty
// store.
class PreferencesTest : public ::testing::Test
{
protected:
    void SetUp() override { Preferences::Open(File()); }
    fs::path File() const { return dir_ / "prefs.json"; }
    // The values as a fresh start of the game would see them.
    void Restart() { Preferences::Open(File()); }

    TempDir dir_;
};

TEST_F(PreferencesTest, ValuesSurviveSaveAndRestart)
{
    Preferences::SetInt("settings_IsMusicEnabled", 0);
    Preferences::SetFloat("settings_Volume", 0.3f);
    // A whole float must still be read back as a float. If it came back as an int, GetFloat would
    // answer its default, since the getters do not convert between types.
    Preferences::SetFloat("whole", 2.0f);
    Preferences::SetString("settings_LeaveTime", "2024-05-06T07:08:09.0000000");
    Preferences::SetString("unicode", "影院 \"quoted\"\n");
    // The lowest int has no positive counterpart in int, so a reader that parses the digits first
    // and negates afterwards would overflow on it.
    Preferences::SetInt("min", std::numeric_limits<int>::min());
    ASSERT_TRUE(Preferences::Save());

    Restart();
    EXPECT_EQ(Preferences::GetInt("settings_IsMusicEnabled", 1), 0);
    // Compared exactly, without a tolerance: the text in the file must carry enough digits to give
    // back the same float.
    EXPECT_EQ(Preferences::GetFloat("settings_Volume"), 0.3f);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2.0f);
    EXPECT_EQ(Preferences::GetString("settings_LeaveTime"), "2024-05-06T07:08:09.0000000");
    EXPECT_EQ(Preferences::GetString("unicode"), "影院 \"quoted\"\n");
    EXPECT_EQ(Preferences::GetInt("min"), std::numeric_limits<int>::min());
}

// A getter answers only for a value stored under its own type. Nothing is converted: the int 2 is
// not read as 2.0, nor the string "7" as 7.
TEST_F(PreferencesTest, WrongTypeOrMissingKeyAnswersTheDefault)
{
    Preferences::SetInt("n", 2);
    Preferences::SetFloat("f", 1.0f);
    Preferences::SetString("s", "7");
    EXPECT_EQ(Preferences::GetFloat("n", -1.0f), -1.0f);
    EXPECT_EQ(Preferences::GetString("n", "d"), "d");
    EXPECT_EQ(Preferences::GetInt("f", -1), -1);
    EXPECT_EQ(Preferences::GetInt("s", -1), -1);
    EXPECT_EQ(Preferences::GetInt("absent", 5), 5);
    EXPECT_FALSE(Preferences::HasKey("absent"));
    // A read never stores its default.
    EXPECT_FALSE(Preferences::HasKey("absent"));
    // Setting another type replaces the value.
    Preferences::SetString("n", "text");
    EXPECT_EQ(Preferences::GetInt("n", -1), -1);
    EXPECT_EQ(Preferences::GetString("n"), "text");
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAllReachTheFile)
{
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    ASSERT_TRUE(Preferences::Save());
    Preferences::DeleteKey("a");
    // Deleting a key that does not exist does nothing and leaves the other keys alone.
    Preferences::DeleteKey("never there");
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_TRUE(Preferences::HasKey("b"));
    // Deletions change only the values in memory; without this save the restart would bring "a"
    // back from the file.
    ASSERT_TRUE(Preferences::Save());
    Restart();
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(Preferences::GetInt("b"), 2);
    Preferences::DeleteAll();
    ASSERT_TRUE(Preferences::Save());
    Restart();
    EXPECT_FALSE(Preferences::HasKey("b"));
}

TEST_F(PreferencesTest, DamagedFileIsMovedAsideAndDefaultsTakeOver)
{
    // Both text that cannot be parsed and valid JSON whose top level is not an object, such as [1,
    // 2], count as damage.
    for (const char* damaged : {"{\"a\": 1", "", "[1, 2]", "\x89PNG\r\n", "\"text\""})
    {
        ASSERT_TRUE(Engine::Files::WriteAtomic(File(), damaged));
        // The capture has to exist before Restart, because the message is logged while the file is
        // opened.
        Engine::ScopedLogCapture log;
        Restart();
        EXPECT_FALSE(Preferences::HasKey("a"));
        EXPECT_TRUE(log.Contains("damaged")) << damaged;
        EXPECT_FALSE(Engine::Files::FileExists(File()));
        // The damaged bytes are kept beside it, and a save writes a fresh file.
        bool kept = false;
        for (const auto& entry : fs::directory_iterator(dir_.Path()))
            if (entry.path().filename().string().starts_with("prefs.json.damaged-"))
            {
                kept = kept || Engine::Files::ReadAll(entry.path()) == damaged;
                // Removed so that the next round finds only the copy made from its own damaged
                // text.
                fs::remove(entry.path());
            }
        EXPECT_TRUE(kept) << damaged;
        Preferences::SetInt("fresh", 1);
        ASSERT_TRUE(Preferences::Save());
        Restart();
        EXPECT_EQ(Preferences::GetInt("fresh"), 1);
    }
}

// One bad member does not condemn the file: it is dropped with a warning of its own, the rest
// load, and the file stays where it is.
TEST_F(PreferencesTest, MembersOfOtherKindsAreDroppedAndTheRestKept)
{
    ASSERT_TRUE(Engine::Files::WriteAtomic(
        File(), R"({"int": 3, "float": 2.5, "text": "t", "null": null, "bool": true, "list": [1],
                    "big": 4294967296, "huge": 1e300, "exp": 1e2, "neg": -4})"));
    Engine::ScopedLogCapture log;
    Restart();
    EXPECT_EQ(Preferences::GetInt("int"), 3);
    EXPECT_EQ(Preferences::GetFloat("float"), 2.5f);
    EXPECT_EQ(Preferences::GetString("text"), "t");
    EXPECT_EQ(Preferences::GetFloat("exp"), 100.0f);
    EXPECT_EQ(Preferences::GetInt("neg"), -4);
    // "big" is 2^32, one past what even an unsigned 32-bit int holds, and "huge" is far above the
    // largest float, about 3.4e38. Neither is clamped. By contrast 1e2 fits and is read as the
    // float 100.
    for (const char* dropped : {"null", "bool", "list", "big", "huge"})
        EXPECT_FALSE(Preferences::HasKey(dropped)) << dropped;
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 5u);
    EXPECT_TRUE(Engine::Files::FileExists(File()));
}

TEST_F(PreferencesTest, FailedSaveKeepsValuesAndTheOldFileForTheNextTry)
{
    Preferences::SetInt("v", 1);
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("v", 2);
    {
        Engine::ScopedLogCapture log;
        // The fault lasts until the end of this block, so the Save after it runs normally.
        Engine::ScopedFileFault fault([](Engine::FileStep step) { return step == Engine::FileStep::Write; });
        EXPECT_FALSE(Preferences::Save());
    }
    EXPECT_EQ(Preferences::GetInt("v"), 2);
    // The old file must be whole after the failed write. The search relies on the written form,
    // with one space after the colon.
    EXPECT_NE(Engine::Files::ReadAll(File())->find("\"v\": 1"), std::string::npos);
    // The failed save must leave the change marked as unsaved, or this one could skip the write
    // and the restart would find 1.
    ASSERT_TRUE(Preferences::Save());
    Restart();
    EXPECT_EQ(Preferences::GetInt("v"), 2);
}

TEST_F(PreferencesTest, SaveCreatesTheFolderAndDefaultsToTheDataDir)
{
    Engine::Files::SetPersistentDataDir(dir_ / "data");
    Preferences::Open(Engine::Files::PersistentDataDir() / Preferences::FileName);
    Preferences::SetInt("x", 1);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_TRUE(Engine::Files::FileExists(dir_ / "data/prefs.json"));
    // The data folder is a process-wide setting that would otherwise outlast this test and its
    // temporary folder.
    Engine::Files::SetPersistentDataDir("");
}

// A running game writes its settings within a few seconds of a change, once per burst, and a
// folder that cannot be written is retried rarely rather than every frame.
TEST_F(PreferencesTest, TheThrottledSaveWritesAFewSecondsAfterAChange)
{
    // A file that does not exist yet counts as not holding the key. The key is looked for as plain
    // text, so it must not occur elsewhere in the file.
    const auto onDisk = [&](std::string_view key) {
        const auto text = Engine::Files::ReadAll(File());
        return text && text->find(key) != std::string::npos;
    };
    Preferences::SaveWhenDue(0.0); // nothing changed: nothing planned
    Preferences::SetInt("first", 1);
    // The first call that sees a change only starts the wait, so the save falls due at 10 +
    // SaveDelaySeconds. The second change joins that wait and does not push it back.
    Preferences::SaveWhenDue(10.0);
    Preferences::SetInt("second", 2);
    Preferences::SaveWhenDue(10.0 + Preferences::SaveDelaySeconds - 0.1);
    EXPECT_FALSE(Engine::Files::FileExists(File()));
    Preferences::SaveWhenDue(10.0 + Preferences::SaveDelaySeconds);
    EXPECT_TRUE(onDisk("first") && onDisk("second"));
    EXPECT_FALSE(Preferences::HasUnsavedChanges());

    // A later change starts its own wait.
    Preferences::SetInt("third", 3);
    // However long ago the last save was, the wait counts from this call and nothing is written
    // yet.
    Preferences::SaveWhenDue(100.0);
    EXPECT_FALSE(onDisk("third"));
    Preferences::SaveWhenDue(100.0 + Preferences::SaveDelaySeconds);
    EXPECT_TRUE(onDisk("third"));

    // The folder is replaced by a file: the write fails, the value stays, the retry waits.
    Preferences::Open(dir_ / "blocked" / "prefs.json");
    // Made after Open, so that the store is already set to a path whose parent is now a file and
    // cannot become a folder.
    ASSERT_TRUE(Engine::Files::WriteAtomic(dir_ / "blocked", "a file where the folder should be"));
    Preferences::SetInt("kept", 4);
    Engine::ScopedLogCapture log;
    Preferences::SaveWhenDue(0.0);
    Preferences::SaveWhenDue(Preferences::SaveDelaySeconds);
    // Kept as a count, as one failed save may log more than one error; what matters is that the
    // number stops growing.
    const std::size_t errorsAfterFirstTry = log.Count(Engine::LogLevel::Error);
    EXPECT_GT(errorsAfterFirstTry, 0u);
    // Calls at 60 a second, as a game would, and stops before RetryDelaySeconds so that no retry
    // falls due. That delay must be longer than SaveDelaySeconds, or the loop never runs.
    for (double t = Preferences::SaveDelaySeconds; t < Preferences::RetryDelaySeconds; t += 1.0 / 60.0)
        Preferences::SaveWhenDue(t);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), errorsAfterFirstTry);
    EXPECT_TRUE(Preferences::HasUnsavedChanges());
    EXPECT_EQ(Preferences::GetInt("kept"), 4);
}

TEST(PreferencesDocument, NonFiniteFloatIsDroppedNotWrittenAsGarbage)
{
    // JSON has no literal for NaN or infinity, so writing them as they are would make the whole
    // text unreadable and lose "ok" too.
    Engine::PreferencesDocument::Values values{{"nan", std::numeric_limits<float>::quiet_NaN()},
                                               {"inf", std::numeric_limits<float>::infinity()},
                                               {"ok", 1.5f}};
    Engine::ScopedLogCapture log;
    const auto parsed = Engine::PreferencesDocument::Parse(Engine::PreferencesDocument::Serialize(values));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->size(), 1u);
    EXPECT_EQ(std::get<float>(parsed->at("ok")), 1.5f);
}

} // namespace
