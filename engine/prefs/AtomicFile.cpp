/*
 * Replaces whole files on disk and reads them back within a size limit. Write passes its bytes to
 * WriteUnique, which gets a fresh file from CreateUnique, fills it and flushes it; Write then
 * renames that file over the target and flushes the folder. That order matters: renaming before
 * the flush could leave a target whose bytes never reached the disk. Failures travel back as text
 * built from errno, and a temporary that could not be finished or renamed is unlinked.
 */
#include "engine/prefs/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace eng {

namespace {
// The default argument reads errno at the moment of the call, so call this before any cleanup that
// may overwrite errno.
std::string Reason(const std::string& what, int error = errno) {
    return what + ": " + std::strerror(error);
}

bool WriteAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write() may take fewer bytes than asked: if 4 of 10 go out, the next round starts at
        // offset 4 with 6 left.
        done += static_cast<size_t>(n);
    }
    return true;
}

// A unique suffix per attempt; a name already taken is simply tried again.
std::string RandomSuffix() {
    static std::mt19937_64 gen{std::random_device{}()};
    char buf[20];
    // Zero padding keeps the suffix at exactly 16 lowercase digits, which IsTemporaryName relies
    // on.
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(gen()));
    return buf;
}

void SyncFolder(const std::filesystem::path& file) {
    // A bare name such as "save.dat" has no parent path, so the current folder is flushed instead.
    std::filesystem::path dir = file.parent_path().empty() ? "." : file.parent_path();
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}
} // namespace

int AtomicFile::CreateUnique(const std::filesystem::path& near, std::filesystem::path& created, std::string& whyNot) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Start again from `near` each time, since += would otherwise pile suffixes up.
        created = near;
        created += ".tmp-" + RandomSuffix();
        // O_EXCL refuses whatever already stands at the name, a planted symbolic link included.
        int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) return fd;
        if (errno != EEXIST) {
            whyNot = Reason("cannot create " + created.string());
            return -1;
        }
    }
    whyNot = "cannot create a temporary file beside " + near.string() + ": every name tried was taken";
    return -1;
}

std::optional<std::filesystem::path> AtomicFile::WriteUnique(const std::filesystem::path& near, std::string_view bytes,
                                                             std::string& whyNot) {
    std::filesystem::path tmp;
    int fd = CreateUnique(near, tmp, whyNot);
    if (fd < 0) return std::nullopt;
    // fsync is skipped after a failed write, so errno still belongs to the step that failed.
    bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (!written) whyNot = Reason("cannot write " + tmp.string());
    // The descriptor is closed in either case, but a close error is reported only if no earlier
    // reason stands.
    if (::close(fd) != 0 && written) {
        whyNot = Reason("cannot close " + tmp.string());
        written = false;
    }
    if (!written) {
        ::unlink(tmp.c_str());
        return std::nullopt;
    }
    return tmp;
}

std::optional<std::string> AtomicFile::Write(const std::filesystem::path& target, std::string_view bytes) {
    std::string why;
    auto tmp = WriteUnique(target, bytes, why);
    if (!tmp) return why;
    // rename() replaces a symbolic link at the target itself, never the file it points to.
    if (::rename(tmp->c_str(), target.c_str()) != 0) {
        std::string r = Reason("cannot replace " + target.string());
        ::unlink(tmp->c_str());
        return r;
    }
    // The rename itself is durable only once the folder is flushed.
    SyncFolder(target);
    return std::nullopt;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& file, std::string* whyNot) {
    auto fail = [&](const std::string& why) -> std::optional<std::string> {
        if (whyNot) *whyNot = why;
        return std::nullopt;
    };
    // Non-blocking, so a FIFO planted at the name cannot hang the start.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return fail(Reason("cannot open " + file.string()));
    struct stat st {};
    // Checking the open descriptor rather than the path ties the answer to the very file read
    // below.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(file.string() + " is not a regular file");
    }
    if (static_cast<std::size_t>(st.st_size) > kMaxReadBytes) {
        ::close(fd);
        return fail(file.string() + " is too large (" + std::to_string(st.st_size) + " bytes)");
    }
    std::string out;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            std::string r = Reason("cannot read " + file.string());
            ::close(fd);
            return fail(r);
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
        // The file may grow after fstat, so the limit is checked again on what was really read.
        if (out.size() > kMaxReadBytes) {
            ::close(fd);
            return fail(file.string() + " is too large");
        }
    }
    ::close(fd);
    return out;
}

bool AtomicFile::IsTemporaryName(const std::string& fileName) {
    constexpr std::string_view kMark = ".tmp-";
    constexpr size_t kDigits = 16;
    // Something must precede the mark: 5 + 16 = 21 characters is refused, 22 can pass.
    if (fileName.size() <= kMark.size() + kDigits) return false;
    // For "save.dat.tmp-" plus 16 digits the size is 29, so the digits start at 13 and the mark at
    // 8.
    const size_t digits = fileName.size() - kDigits;
    if (fileName.compare(digits - kMark.size(), kMark.size(), kMark) != 0) return false;
    return fileName.find_first_not_of("0123456789abcdef", digits) == std::string::npos;
}

bool AtomicFile::Exists(const std::filesystem::path& path) {
    struct stat st {};
    // Only "no such file" means nothing is there; any other failure may hide a file.
    return ::lstat(path.c_str(), &st) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

} // namespace eng
