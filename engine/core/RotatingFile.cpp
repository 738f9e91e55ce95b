/*
 * Appends bytes to one file and moves it through numbered copies so that it stays near a byte cap.
 * Open and Append compare the file's size with the cap and call Rotate, which closes the file,
 * shifts the copies up and opens the same path afresh. Whatever rotation could not keep is noted
 * in a warning that waits until TakeWarning collects it.
 */
#include "engine/core/RotatingFile.h"
#include "engine/core/GccFalseWarnings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace eng {

namespace {
// What stands at the name, never following a link: 0 when nothing.
mode_t KindAt(const std::filesystem::path& name) {
    struct stat st {};
    return ::lstat(name.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}
} // namespace

std::optional<std::string> RotatingFile::Open(const std::filesystem::path& path, FileRotation rotation) {
    path_ = path;
    rotation_ = rotation;
    if (auto err = file_.Open(path)) return err;
    if (file_.size() >= rotation_.maxBytes) Rotate();
    return std::nullopt;
}

bool RotatingFile::Append(std::string_view bytes) {
    if (!file_.isOpen()) return false;
    // With a cap of 100 and 90 bytes held, 10 more fit exactly, while 20 more rotate first. An
    // empty file takes even an oversized line, as rotating would gain no room.
    if (file_.size() > 0 && file_.size() + bytes.size() > rotation_.maxBytes) Rotate();
    return file_.Append(bytes);
}

std::string RotatingFile::TakeWarning() {
    std::string w = std::move(warning_);
    warning_.clear();
    return w;
}

std::filesystem::path RotatingFile::Numbered(int n) const {
    auto p = path_;
    CONVOY_STRING_SUM_BEGIN
    p += "." + std::to_string(n);
    CONVOY_STRING_SUM_END
    return p;
}

void RotatingFile::Blocked(const std::filesystem::path& name) {
    // The first warning stands until it is taken; later ones are discarded.
    if (warning_.empty())
        warning_ = name.string() +
                   " is not a file the game wrote (something else stands at that name): older lines of " +
                   path_.filename().string() + " are dropped to keep it within " + std::to_string(rotation_.maxBytes) +
                   " bytes";
}

bool RotatingFile::DropCopy(const std::filesystem::path& name) {
    mode_t kind = KindAt(name);
    if (kind == 0) return true;
    if (kind != S_IFREG) {
        Blocked(name);
        return false;
    }
    return ::unlink(name.c_str()) == 0 || errno == ENOENT;
}

// Renames never follow a link, so rotating cannot touch a file outside the folder.
void RotatingFile::Rotate() {
    // Closed before the renames, since an open descriptor would follow the file to its new name.
    file_.Close();
    if (rotation_.keep > 0) DropCopy(Numbered(rotation_.keep));
    // Runs from the top down so each target is already vacated: with keep at 3, .3 is dropped, .2
    // becomes .3, then .1 becomes .2.
    for (int n = rotation_.keep - 1; n >= 1; --n) {
        auto from = Numbered(n), to = Numbered(n + 1);
        if (KindAt(from) != S_IFREG) continue;
        // A name above that is taken by anything else costs this copy, never the bound.
        if (KindAt(to) != 0 || ::rename(from.c_str(), to.c_str()) != 0) {
            if (KindAt(to) != 0) Blocked(to);
            ::unlink(from.c_str());
        }
    }
    if (rotation_.keep <= 0 || KindAt(Numbered(1)) != 0 || ::rename(path_.c_str(), Numbered(1).c_str()) != 0) {
        if (rotation_.keep > 0 && KindAt(Numbered(1)) != 0) Blocked(Numbered(1));
        ::unlink(path_.c_str());
    }
    if (auto err = file_.Open(path_)) {
        if (warning_.empty()) warning_ = "cannot open " + path_.string() + " again after rotating it: " + *err;
    }
}

} // namespace eng
