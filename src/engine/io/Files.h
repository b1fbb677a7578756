#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

// The steps of Files::WriteAtomic, named so that tests can make any one of them fail.
enum class FileStep
{
    Open,       // creating the temporary file
    Write,      // writing the bytes (an injected failure writes only the first half)
    Sync,       // fsync of the temporary file
    Close,      // closing the temporary file
    Rename,     // renaming it over the target
    SyncFolder, // fsync of the folder after the rename
};

// The file system as the game uses it. No call throws: failures answer false or none and write
// one log line.
class Files
{
public:
    // The persistent data directory (save, preferences, analytics log), in this order: the path
    // given to SetPersistentDataDir (--data-dir), else $LUMORA_DATA_DIR, else
    // $XDG_DATA_HOME/lumora (when absolute), else $HOME/.local/share/lumora. Not created here.
    static std::filesystem::path PersistentDataDir();
    // An empty path removes the override.
    static void SetPersistentDataDir(std::filesystem::path dir);

    // Creates the directory and its missing parents; true when it exists afterwards.
    static bool CreateDirectories(const std::filesystem::path& dir);
    static bool DirectoryExists(const std::filesystem::path& path);
    static bool FileExists(const std::filesystem::path& path);

    // The whole file as bytes; none when it cannot be opened or read.
    static std::optional<std::string> ReadAll(const std::filesystem::path& path);

    // Replaces the file's content so that a reader sees either the old or the new bytes, never
    // a mix, also after a crash or power loss: a temporary file in the same folder is written,
    // flushed and synced, renamed over the target, and the folder is synced. The folder must
    // exist. On any failure the temporary file is removed and false is answered; the old file is
    // untouched unless the failure is the folder sync after the rename (then the new bytes are
    // in place but may not yet be durable).
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes);

    // Renames, replacing an existing target. Both paths must be on one file system.
    static bool Move(const std::filesystem::path& from, const std::filesystem::path& to);

    // Moves a damaged or unreadable file out of the way, beside itself, as
    // "<name>.<tag>-<yyyyMMdd-HHmmss>" at the wall clock's now (with "-2", "-3", ... when that
    // name is taken), so it is kept for inspection and never overwritten. Answers the new path.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                                          std::string_view tag = "damaged");

    // Test hook: called before each step of WriteAtomic; answering true makes that step fail as
    // the operating system would. An empty function removes the hook.
    using FaultHook = std::function<bool(FileStep)>;
    static void SetFaultHook(FaultHook hook);
};

// Installs a fault hook for the lifetime of the object.
class ScopedFileFault
{
public:
    explicit ScopedFileFault(Files::FaultHook hook) { Files::SetFaultHook(std::move(hook)); }
    ~ScopedFileFault() { Files::SetFaultHook({}); }
    ScopedFileFault(const ScopedFileFault&) = delete;
    ScopedFileFault& operator=(const ScopedFileFault&) = delete;
};

} // namespace Engine
