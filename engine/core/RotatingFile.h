#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/AppendFile.h"

namespace eng {

// How a file that only grows is kept within bounds: past maxBytes it becomes "<name>.1", the
// older ones move up by one, and only `keep` of them stay.
struct FileRotation {
    uint64_t maxBytes = 1u << 20;
    int keep = 3;
};

// An AppendFile kept within its rotation's bound (the log, the local analytics events). Only
// regular files are rotated: whatever else stands at an old copy's name (a folder, a link) is
// left alone, and the lines it would have held are dropped instead, so the bound always holds.
class RotatingFile {
public:
    // Opens the file (as AppendFile does) and rotates it at once when it is already full. The
    // reason when it cannot be opened.
    std::optional<std::string> Open(const std::filesystem::path& path, FileRotation rotation = {});
    // Appends the bytes, rotating first when they would take a non-empty file past the cap.
    bool Append(std::string_view bytes);
    void Close() { file_.Close(); }
    bool isOpen() const { return file_.isOpen(); }
    // What the last rotation had to give up (an old copy's name taken by something that is no
    // file), said once; empty when nothing.
    std::string TakeWarning();

private:
    void Rotate();
    std::filesystem::path Numbered(int n) const;
    // Drops the copy at `name` when it is a regular file; false when something else stands there.
    bool DropCopy(const std::filesystem::path& name);
    void Blocked(const std::filesystem::path& name);

    AppendFile file_;
    std::filesystem::path path_;
    FileRotation rotation_;
    std::string warning_;
};

} // namespace eng
