/*
 * Wraps POSIX and std::filesystem calls so that failures come back as results instead of
 * exceptions. Writes go to a temporary file that is synced and then renamed over the target, with
 * a test hook consulted before each step. The data directory override and that hook are the shared
 * state, guarded by one mutex.
 */
#include "engine/io/Files.h"

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>

namespace Engine
{
namespace fs = std::filesystem;

namespace
{

std::mutex stateMutex;
fs::path dataDirOverride;
Files::FaultHook faultHook;

bool Injected(FileStep step)
{
    // The hook is copied under the lock but called outside it, so a hook may itself call
    // SetFaultHook without deadlocking.
    Files::FaultHook hook;
    {
        std::lock_guard lock(stateMutex);
        hook = faultHook;
    }
    return hook && hook(step);
}

std::string ErrnoText(int error)
{
    return std::error_code(error, std::generic_category()).message();
}

// A name no other writer in this process or another one picks at the same moment.
fs::path TemporaryPathFor(const fs::path& path)
{
    // The process id separates processes and the counter separates calls within one: "save.json"
    // may become ".save.json.tmp-4242-0". Staying in the target's folder keeps the later rename on
    // one file system.
    static std::atomic<unsigned> counter{0};
    return path.parent_path() /
           fmt::format(".{}.tmp-{}-{}", path.filename().string(), ::getpid(), counter.fetch_add(1));
}

bool WriteFully(int fd, std::string_view bytes)
{
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0)
    {
        // write may accept only part of the data, so the loop carries on from the first byte not
        // yet taken.
        const ssize_t written = ::write(fd, data, left);
        if (written < 0)
        {
            // A signal interrupted the call before anything was written; that is no failure, so it
            // is tried again.
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

bool SyncFolder(const fs::path& folder)
{
    // A bare file name has an empty parent path, which stands for the current folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace

fs::path Files::PersistentDataDir()
{
    {
        std::lock_guard lock(stateMutex);
        if (!dataDirOverride.empty())
            return dataDirOverride;
    }
    // A variable that is set but empty counts as unset, here and in the lookups below.
    if (const char* dir = std::getenv("LUMORA_DATA_DIR"); dir && *dir)
        return fs::path(dir);
    // Relative XDG paths are invalid and ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return fs::path(xdg) / "lumora";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "lumora";
    // The last resort depends on the directory the process was started in or has since changed to.
    return fs::current_path() / "lumora-data";
}

void Files::SetPersistentDataDir(fs::path dir)
{
    std::lock_guard lock(stateMutex);
    dataDirOverride = std::move(dir);
}

bool Files::CreateDirectories(const fs::path& dir)
{
    std::error_code createError;
    // The return value is not used because it is also false when the directory already exists; the
    // check below decides.
    fs::create_directories(dir, createError);
    std::error_code checkError;
    if (fs::is_directory(dir, checkError))
        return true;
    // The creation's own error says why; the check afterwards only adds "no such file".
    const std::error_code& reason = createError ? createError : checkError;
    Log::Error("Files: cannot create directory {}: {}", dir.string(),
               reason ? reason.message() : std::string("a file of that name is in the way"));
    return false;
}

bool Files::DirectoryExists(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

bool Files::FileExists(const fs::path& path)
{
    // The overload with an error code does not throw for file system errors; a path that cannot be
    // examined answers false.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<std::string> Files::ReadAll(const fs::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        Log::Warning("Files: cannot open {}: {}", path.string(), ErrnoText(errno));
        return std::nullopt;
    }
    std::string content;
    char buffer[64 * 1024];
    for (;;)
    {
        // Reads until the end is reported instead of asking for the size first, so short reads are
        // simply appended.
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0)
            break;
        if (count < 0)
        {
            if (errno == EINTR)
                continue;
            // Saved first, since close may overwrite errno.
            const int error = errno;
            ::close(fd);
            Log::Warning("Files: cannot read {}: {}", path.string(), ErrnoText(error));
            return std::nullopt;
        }
        content.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return content;
}

bool Files::WriteAtomic(const fs::path& path, std::string_view bytes)
{
    const fs::path temporary = TemporaryPathFor(path);
    // Shared exit for every failure before the rename succeeds. The error arrives by value, so
    // close and unlink cannot alter what is logged; fd is -1 when there is nothing left to close.
    const auto fail = [&](std::string_view step, int error, int fd) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temporary.c_str());
        Log::Error("Files: writing {} failed at {}: {}", path.string(), step, ErrnoText(error));
        return false;
    };

    // An injected failure sets errno and yields -1, taking the same path as a real one. O_EXCL
    // refuses a name that already exists instead of truncating that file.
    int fd = Injected(FileStep::Open) ? (errno = EACCES, -1)
                                      : ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return fail("open", errno, -1);

    if (Injected(FileStep::Write))
    {
        // Leaves a partial file as a full disk would: of 10 bytes, 5 are written.
        WriteFully(fd, bytes.substr(0, bytes.size() / 2));
        return fail("write", ENOSPC, fd);
    }
    if (!WriteFully(fd, bytes))
        return fail("write", errno, fd);

    if (Injected(FileStep::Sync))
        return fail("fsync", EIO, fd);
    // Must come before the rename; otherwise a power loss could leave the target's name on data
    // that never reached the disk.
    if (::fsync(fd) != 0)
        return fail("fsync", errno, fd);

    // close can report a deferred write error (NFS, quotas).
    const bool closeInjected = Injected(FileStep::Close);
    // Closed for real even when a failure is injected, so no descriptor leaks; both failure
    // branches then pass -1.
    const int closed = ::close(fd);
    if (closeInjected)
        return fail("close", EIO, -1);
    if (closed != 0)
        return fail("close", errno, -1);

    if (Injected(FileStep::Rename))
        return fail("rename", EXDEV, -1);
    // The switch is a single step, and until it succeeds the target keeps its old content.
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        return fail("rename", errno, -1);

    // Does not go through fail: the temporary name is already gone and the new content stays in
    // place. A false answer therefore doesn't prove that the old file survived.
    if (Injected(FileStep::SyncFolder) || !SyncFolder(path.parent_path()))
    {
        Log::Error("Files: {} was replaced but its folder could not be synced", path.string());
        return false;
    }
    return true;
}

bool Files::Move(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    fs::rename(from, to, error);
    if (!error)
        return true;
    Log::Error("Files: cannot move {} to {}: {}", from.string(), to.string(), error.message());
    return false;
}

std::optional<fs::path> Files::MoveAside(const fs::path& path, std::string_view tag)
{
    const std::string base = fmt::format("{}.{}-{}", path.string(), tag, WallClock::Now().ToStampText());
    fs::path target = base;
    std::error_code error;
    // symlink_status looks at the link itself, so even a dangling link counts as a taken name.
    for (int n = 2; fs::exists(fs::symlink_status(target, error)); ++n)
        target = fmt::format("{}-{}", base, n);
    if (!Move(path, target))
        return std::nullopt;
    // The result is ignored because the file has already moved, and the caller needs its new path
    // either way.
    SyncFolder(path.parent_path());
    return target;
}

void Files::SetFaultHook(FaultHook hook)
{
    std::lock_guard lock(stateMutex);
    faultHook = std::move(hook);
}

} // namespace Engine
