#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Whole-file writes that a crash or power cut can never leave torn: the bytes go to a
// temporary file in the same folder, are flushed to disk, and then renamed over the target.
class AtomicFile {
public:
    // Returns the reason on failure; the old file is then untouched.
    static std::optional<std::string> Write(const std::filesystem::path& target, std::string_view bytes);
    // The whole content, or nullopt when the file cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& file);
};

} // namespace eng
