#include "engine/prefs/DataFolder.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace eng {

std::filesystem::path DataFolder::folder_;
std::string DataFolder::appName_ = "merge-convoy";
bool DataFolder::ensured_ = false;

void DataFolder::Set(const std::filesystem::path& folder) {
    folder_ = folder;
    ensured_ = false;
}

std::filesystem::path DataFolder::Default(const std::string& appName) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / appName;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / appName;
}

std::filesystem::path DataFolder::Path() {
    if (folder_.empty()) folder_ = Default(appName_);
    if (!ensured_) {
        if (auto err = Ensure()) Log::Error(*err);
    }
    return folder_;
}

std::optional<std::string> DataFolder::Ensure() {
    if (folder_.empty()) folder_ = Default(appName_);
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) return "Cannot create the data folder " + folder_.string() + ": " + ec.message();
    // Creating a file is the only sure test that the folder can be written.
    auto probe = folder_ / ".write-test";
    {
        std::ofstream f(probe);
        if (!f) return "The data folder " + folder_.string() + " cannot be written";
    }
    std::filesystem::remove(probe, ec);
    ensured_ = true;
    return std::nullopt;
}

void DataFolder::Reset() {
    folder_.clear();
    ensured_ = false;
}

} // namespace eng
