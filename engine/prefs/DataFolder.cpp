#include "engine/prefs/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/prefs/AtomicFile.h"

namespace eng {

struct DataFolder::Choice final : EngineSystem {
    std::filesystem::path folder;
    bool ensured = false;
    // The open folder that holds the lock; closing it lets go.
    int lockFd = -1;

    ~Choice() override { Unlock(); }
    void Unlock() {
        if (lockFd < 0) return;
        ::close(lockFd);
        lockFd = -1;
    }
};

std::string DataFolder::AppName() {
    return CONVOY_APP_NAME;
}

namespace {
// Like create_directories, but each folder it makes is private to the owner; folders that
// already exist keep their mode.
std::optional<std::string> MakeFolders(const std::filesystem::path& folder) {
    std::filesystem::path prefix;
    for (const auto& part : folder) {
        prefix /= part;
        // The path grows one part at a time: /srv/a/b tries /, /srv, /srv/a and /srv/a/b, and
        // parents that are already there answer EEXIST.
        if (::mkdir(prefix.c_str(), 0700) == 0 || errno == EEXIST) continue;
        return "Cannot create the data folder " + folder.string() + ": " + std::strerror(errno);
    }
    // A plain file of the same name also answers EEXIST, so the last part still has to prove
    // itself a folder. stat follows links, so a link to a folder passes.
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return "Cannot create the data folder " + folder.string() + ": something else stands at that name";
    return std::nullopt;
}
} // namespace

DataFolder::Choice& DataFolder::S() {
    return Engine::Get().Service<Choice>();
}

void DataFolder::Set(const std::filesystem::path& folder) {
    Choice& c = S();
    // The lock belongs to the old folder. If it stayed, Lock would return early on the held
    // descriptor and the new folder would go unlocked.
    c.Unlock();
    c.folder = folder;
    c.ensured = false;
}

std::filesystem::path DataFolder::Default(const std::string& appName) {
    // A relative XDG_DATA_HOME is invalid and ignored, as the XDG base directory rules say: it
    // would put the save wherever the game happens to be started.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / appName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / appName;
    return {};
}

std::filesystem::path DataFolder::Path() {
    Choice& c = S();
    if (c.folder.empty()) c.folder = Default(AppName());
    if (!c.ensured) {
        if (auto err = Ensure()) Log::Error(*err, LogAudience::Player);
    }
    return c.folder;
}

std::optional<std::string> DataFolder::Ensure() {
    Choice& c = S();
    if (c.folder.empty()) c.folder = Default(AppName());
    // Never a folder relative to wherever the program happens to run.
    if (c.folder.empty()) return std::string("No data folder: ") + kNoDefault;
    if (auto err = MakeFolders(c.folder)) return err;
    // Creating a file is the only sure test that the folder can be written.
    std::filesystem::path probe;
    std::string why;
    int fd = AtomicFile::CreateUnique(c.folder / ".write-test", probe, why);
    if (fd < 0) return "The data folder " + c.folder.string() + " cannot be written (" + why + ")";
    ::close(fd);
    ::unlink(probe.c_str());
    c.ensured = true;
    return std::nullopt;
}

std::optional<std::string> DataFolder::Lock() {
    Choice& c = S();
    if (c.lockFd >= 0) return std::nullopt;
    auto folder = Path();
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return "Cannot lock the data folder " + folder.string() + ": " + std::strerror(errno);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close may overwrite errno.
        int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return "The data folder " + folder.string() + " is in use by another game; close that one first";
        return "Cannot lock the data folder " + folder.string() + ": " + std::strerror(error);
    }
    c.lockFd = fd;
    return std::nullopt;
}

int DataFolder::RemoveStaleTemporaries() {
    if (S().lockFd < 0) return 0;
    const auto folder = Path();
    int removed = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        if (!AtomicFile::IsTemporaryName(e.path().filename().string())) continue;
        // Only a regular file of that name is ours; a link or folder there is left alone.
        struct stat st {};
        if (::lstat(e.path().c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(e.path().c_str()) == 0) ++removed;
    }
    if (removed > 0)
        Log::Info("Removed " + std::to_string(removed) + " temporary file" + (removed == 1 ? "" : "s") +
                  " left by interrupted writes in " + folder.string());
    return removed;
}

void DataFolder::Unlock() {
    S().Unlock();
}

} // namespace eng
