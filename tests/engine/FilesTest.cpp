/*
 * Exercises file writing, moving and folder creation in real temporary directories, where failures
 * come back as false or an empty optional. WriteAtomic is driven through faults injected at its
 * steps: until the rename has happened the old content must survive, and after it the new bytes
 * are in place even when the call reports failure. Scoped helpers replace the log, the fault hook,
 * the clock and environment variables for the length of a block, so that one case does not leak
 * into the next.
 */
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/io/Files.h"

#include "engine/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace
{
namespace fs = std::filesystem;
using Engine::FileStep;
using Engine::Files;

// Counts direct children only, without going into subfolders. The iterator throws if the directory
// cannot be opened.
std::size_t EntriesIn(const fs::path& dir)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

TEST(Files, WriteAtomicReplacesAndReadsBack)
{
    TempDir dir;
    const fs::path file = dir / "SaveData.sav";
    // The explicit length is needed because the text holds a zero byte; without it the string
    // would end after "a".
    const std::string binary("a\0b\xff\n", 5);
    ASSERT_TRUE(Files::WriteAtomic(file, binary));
    EXPECT_EQ(Files::ReadAll(file), binary);
    ASSERT_TRUE(Files::WriteAtomic(file, "second"));
    EXPECT_EQ(Files::ReadAll(file), "second");
    ASSERT_TRUE(Files::WriteAtomic(file, ""));
    // An empty file must read as an empty string, which is not the same as the empty optional of a
    // file that cannot be read.
    EXPECT_EQ(Files::ReadAll(file), "");
    EXPECT_EQ(EntriesIn(dir.Path()), 1u); // no temporary file left behind
}

TEST(Files, FailedStepLeavesTheOldFileIntact)
{
    // SyncFolder is left out because it comes after the rename, when the old content is already
    // replaced; it has a test of its own below.
    const FileStep steps[] = {FileStep::Open, FileStep::Write, FileStep::Sync, FileStep::Close, FileStep::Rename};
    for (const FileStep failing : steps)
    {
        // A new folder for each step keeps the entry count exact: one file, so a temporary file
        // left by the failed write would make it two.
        TempDir dir;
        const fs::path file = dir / "prefs.json";
        ASSERT_TRUE(Files::WriteAtomic(file, "old content"));
        {
            // The old content is written before this block and the retry comes after it, so the
            // fault hits one write only.
            Engine::ScopedLogCapture log;
            Engine::ScopedFileFault fault([failing](FileStep step) { return step == failing; });
            EXPECT_FALSE(Files::WriteAtomic(file, "new content that is longer")) << static_cast<int>(failing);
            EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
        }
        EXPECT_EQ(Files::ReadAll(file), "old content") << static_cast<int>(failing);
        EXPECT_EQ(EntriesIn(dir.Path()), 1u) << static_cast<int>(failing);
        // The next write, without the fault, goes through.
        EXPECT_TRUE(Files::WriteAtomic(file, "retried"));
        EXPECT_EQ(Files::ReadAll(file), "retried");
    }
}

TEST(Files, FolderSyncFailureIsReportedThoughTheNewBytesAreInPlace)
{
    TempDir dir;
    const fs::path file = dir / "a.txt";
    Engine::ScopedLogCapture log;
    Engine::ScopedFileFault fault([](FileStep step) { return step == FileStep::SyncFolder; });
    // A false result therefore does not prove that the old content is still there; a caller has to
    // allow for either.
    EXPECT_FALSE(Files::WriteAtomic(file, "new"));
    EXPECT_EQ(Files::ReadAll(file), "new");
}

TEST(Files, MissingFolderOrFileFailsWithoutThrowing)
{
    TempDir dir;
    Engine::ScopedLogCapture log;
    EXPECT_FALSE(Files::WriteAtomic(dir / "missing" / "file", "x"));
    EXPECT_FALSE(Files::ReadAll(dir / "absent"));
    EXPECT_FALSE(Files::ReadAll(dir.Path())); // a directory is not a file
    EXPECT_FALSE(Files::Move(dir / "absent", dir / "other"));
    EXPECT_FALSE(Files::FileExists(dir.Path()));
    EXPECT_TRUE(Files::DirectoryExists(dir.Path()));
}

TEST(Files, CreateDirectoriesMakesParents)
{
    TempDir dir;
    EXPECT_TRUE(Files::CreateDirectories(dir / "Save/deeper"));
    EXPECT_TRUE(Files::DirectoryExists(dir / "Save/deeper"));
    EXPECT_TRUE(Files::CreateDirectories(dir / "Save")); // already there
}

// The player is told why the data folder cannot be made, so the reason logged must be the one
// the creation met, not what a later check of the missing folder says.
TEST(Files, CreateDirectoriesReportsTheRealReason)
{
    TempDir dir;
    ASSERT_TRUE(Files::WriteAtomic(dir / "plain", "x"));
    // A plain file stands in the way, first as the target itself and then as its parent. Both must
    // log the system's text for "not a directory", and in one line only.
    const struct
    {
        fs::path target;
        std::string_view reason;
    } cases[] = {
        {dir / "plain", "Not a directory"},
        {dir / "plain" / "Save", "Not a directory"},
    };
    for (const auto& c : cases)
    {
        Engine::ScopedLogCapture log;
        EXPECT_FALSE(Files::CreateDirectories(c.target)) << c.target;
        ASSERT_EQ(log.Lines().size(), 1u) << c.target;
        const std::string& text = log.Lines()[0].text;
        EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        EXPECT_EQ(text.find("Success"), std::string::npos) << text;
        EXPECT_EQ(text.find("No such file"), std::string::npos) << text;
    }
}

TEST(Files, MoveAsideKeepsEveryDamagedCopy)
{
    TempDir dir;
    // The clock stands still, so all three moves want the same stamped name and the second and
    // third have to find a free one by counting up from -2.
    Engine::ScopedClockOverride clock(std::make_shared<Engine::ManualClock>(
        Engine::DateTime::FromParts(2024, 5, 6, 7, 8, 9).value()));
    const fs::path file = dir / "SaveData.sav";
    const std::string stamp = file.string() + ".damaged-20240506-070809";
    for (const std::string& expected : {stamp, stamp + "-2", stamp + "-3"})
    {
        // The file holds the name it is expected to get, so reading it back shows that this
        // round's file was moved and not an earlier copy.
        ASSERT_TRUE(Files::WriteAtomic(file, expected));
        const auto moved = Files::MoveAside(file);
        ASSERT_TRUE(moved);
        EXPECT_EQ(moved->string(), expected);
        EXPECT_EQ(Files::ReadAll(*moved), expected);
        EXPECT_FALSE(Files::FileExists(file));
    }
    Engine::ScopedLogCapture log;
    // The last round moved the file away, so there is nothing left to move and the call must fail.
    EXPECT_FALSE(Files::MoveAside(file));
}

// Sets or removes an environment variable and puts the former state back at the end of the scope.
// It keeps the name as a bare pointer, so the name must outlive the object, as a string literal
// does.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        // The old value is copied, because the pointer from getenv may no longer be valid once
        // setenv has run.
        if (const char* old = std::getenv(name))
            previous_ = old;
        // Null removes the variable while "" sets it to an empty value; the precedence cases need
        // both.
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (previous_)
            setenv(name_, previous_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    // Empty when the variable was not set, in which case the destructor removes it and does not
    // set it to "".
    std::optional<std::string> previous_;
};

TEST(Files, PersistentDataDirPrecedence)
{
    struct Case
    {
        const char* override;
        const char* lumora;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // The first usable source wins: override, LUMORA_DATA_DIR, XDG_DATA_HOME, HOME. The first two
    // are taken as they are, while the others get a subfolder added. Empty variables count as
    // unset, and a relative XDG_DATA_HOME is passed over.
    const Case cases[] = {
        {"/flag", "/env", "/xdg", "/home/p", "/flag"},
        {nullptr, "/env", "/xdg", "/home/p", "/env"},
        {nullptr, nullptr, "/xdg", "/home/p", "/xdg/lumora"},
        {nullptr, nullptr, "relative", "/home/p", "/home/p/.local/share/lumora"},
        {nullptr, "", "", "/home/p", "/home/p/.local/share/lumora"},
    };
    for (const Case& c : cases)
    {
        ScopedEnv lumora("LUMORA_DATA_DIR", c.lumora);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        // The override is not scoped like the variables, so each case has to set or clear it;
        // otherwise "/flag" from the first case would win in all the later ones.
        Files::SetPersistentDataDir(c.override ? c.override : "");
        EXPECT_EQ(Files::PersistentDataDir(), fs::path(c.expected));
    }
    Files::SetPersistentDataDir("");
}

} // namespace
