/*
 * Locates the program's installed files by trying a chosen folder, then the environment, then the
 * place of the executable. Until a folder is chosen, each call looks again.
 */
#include "engine/prefs/ShareFolder.h"

#include <cstdlib>
#include <system_error>

#include "engine/prefs/DataFolder.h"

namespace eng {

std::filesystem::path ShareFolder::folder_;

namespace {
std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}
} // namespace

std::filesystem::path ShareFolder::Path() {
    if (!folder_.empty()) return folder_;
    if (const char* env = std::getenv(kEnvironment); env && *env) return env;
    // Going up twice leaves bin/: /opt/g/bin/game gives /opt/g/bin, then /opt/g, and so
    // /opt/g/share/<app>.
    return ExecutableFolder().parent_path() / "share" / DataFolder::AppName();
}

std::optional<std::string> ShareFolder::Check() {
    auto path = Path();
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return std::nullopt;
    return "The program's files are missing: " + path.string() + " does not exist (set " + kEnvironment +
           " to the installed share/" + DataFolder::AppName() + " folder)";
}

} // namespace eng
