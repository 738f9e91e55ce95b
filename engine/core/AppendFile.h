#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// A file the game only ever adds lines to (the log, the local analytics events). It is opened
// without following a symbolic link and refused when it has more than one hard link, so a link
// planted at its name cannot make the game write somewhere else; created readable by the owner
// only.
class AppendFile {
public:
    AppendFile() = default;
    ~AppendFile() { Close(); }
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;

    // The reason when the file cannot be opened.
    std::optional<std::string> Open(const std::filesystem::path& path);
    // Writes all the bytes at the end; false when the write failed.
    bool Append(std::string_view bytes);
    void Close();
    bool isOpen() const { return fd_ >= 0; }
    // The file's length in bytes, as last known.
    uint64_t size() const { return size_; }

private:
    int fd_ = -1;
    uint64_t size_ = 0;
};

} // namespace eng
