#include "engine/prefs/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace eng {

namespace {
std::string Reason(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}
} // namespace

std::optional<std::string> AtomicFile::Write(const std::filesystem::path& target, std::string_view bytes) {
    std::filesystem::path tmp = target;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return Reason("cannot create " + tmp.string());
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        std::string r = Reason("cannot write " + tmp.string());
        ::close(fd);
        ::unlink(tmp.c_str());
        return r;
    }
    if (::close(fd) != 0) {
        std::string r = Reason("cannot close " + tmp.string());
        ::unlink(tmp.c_str());
        return r;
    }
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        std::string r = Reason("cannot replace " + target.string());
        ::unlink(tmp.c_str());
        return r;
    }
    // The rename itself is durable only once the folder is flushed.
    std::filesystem::path dir = target.parent_path().empty() ? "." : target.parent_path();
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return std::nullopt;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

} // namespace eng
