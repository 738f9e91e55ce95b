#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Whole-file writes that a crash or power cut can never leave torn: the bytes go to a new file
// of a unique name in the same folder, are flushed to disk, and then renamed over the target.
// Nothing here throws: every failure comes back as a reason.
class AtomicFile {
public:
    // Returns the reason on failure; the old file is then untouched.
    static std::optional<std::string> Write(const std::filesystem::path& target, std::string_view bytes);
    // The whole content of a regular file of at most kMaxReadBytes, or nullopt with the reason in
    // `whyNot` (when given).
    static std::optional<std::string> Read(const std::filesystem::path& file, std::string* whyNot = nullptr);
    // Whether anything stands at the path, a dangling or looping symbolic link included.
    static bool Exists(const std::filesystem::path& path);
    // Creates a new empty file beside `near` (same folder, a name that starts with its name), never
    // through a symbolic link and readable by the owner only. Returns the open descriptor and its
    // path, or -1 with the reason.
    static int CreateUnique(const std::filesystem::path& near, std::filesystem::path& created, std::string& whyNot);
    // A new file made as CreateUnique does, holding `bytes` flushed to disk: its path, or nullopt
    // with the reason (nothing is then left behind).
    static std::optional<std::filesystem::path> WriteUnique(const std::filesystem::path& near, std::string_view bytes,
                                                            std::string& whyNot);

    // Whether a file name is one CreateUnique makes ("save.dat.tmp-" and 16 hex digits): a
    // temporary that only an interrupted write leaves behind.
    static bool IsTemporaryName(const std::string& fileName);

    // The files the game reads are small; anything larger is not one of them.
    static constexpr std::size_t kMaxReadBytes = 64u << 20;
};

} // namespace eng
