/*
 * Appends bytes to a file through a raw POSIX descriptor, keeping a running length beside it. Open
 * examines the descriptor it got, not the path again, so the file checked is the file written. It
 * sets fd_ and size_ only after the checks pass, and until then Append returns false.
 */
#include "engine/core/AppendFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

std::optional<std::string> AppendFile::Open(const std::filesystem::path& path) {
    Close();
    // O_NONBLOCK keeps this from waiting for a reader when the path names a FIFO.
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) {
        if (errno == ELOOP) return path.string() + " is a symbolic link";
        return path.string() + ": " + std::strerror(errno);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return path.string() + " is not a regular file";
    }
    // Another name for the same file may be anywhere the user can write: a planted hard link is
    // foreign, as a symbolic link is.
    if (st.st_nlink > 1) {
        ::close(fd);
        return path.string() + " has other hard links (" + std::to_string(st.st_nlink) + " names share it)";
    }
    fd_ = fd;
    size_ = static_cast<uint64_t>(st.st_size);
    return std::nullopt;
}

bool AppendFile::Append(std::string_view bytes) {
    if (fd_ < 0) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        // A write may take fewer bytes than asked: after 60 of 100, the next turn sends the other
        // 40.
        ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        done += static_cast<size_t>(n);
        size_ += static_cast<uint64_t>(n);
    }
    return true;
}

void AppendFile::Close() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    size_ = 0;
}

} // namespace eng
