#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

// The read-only files the program ships with (its data, pictures, sounds): share/<app>/ beside the
// bin/ folder of its executable, wherever it was installed or built. An environment variable
// points it elsewhere. Never the source tree: what runs is what was installed.
class ShareFolder {
public:
    static constexpr const char* kEnvironment = "CONVOY_SHARE_DIR";

    // The folder: Set()'s, else $CONVOY_SHARE_DIR, else <executable's folder>/../share/<app>.
    static std::filesystem::path Path();
    // The path of a file inside the folder.
    static std::filesystem::path File(const std::string& name) { return Path() / name; }
    // Why the folder cannot serve (it does not exist), naming the folder and the variable.
    static std::optional<std::string> Check();
    // Chooses the folder for this process (tests); an empty path restores the lookup.
    static void Set(std::filesystem::path folder) { folder_ = std::move(folder); }

private:
    static std::filesystem::path folder_;
};

} // namespace eng
