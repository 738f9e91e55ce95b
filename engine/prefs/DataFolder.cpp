#include "engine/prefs/DataFolder.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace eng {

std::filesystem::path DataFolder::folder_;
bool DataFolder::ensured_ = false;

std::string DataFolder::AppName() {
    return CONVOY_APP_NAME;
}

void DataFolder::Set(const std::filesystem::path& folder) {
    folder_ = folder;
    ensured_ = false;
}

std::filesystem::path DataFolder::Default(const std::string& appName) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / appName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / appName;
    return {};
}

std::filesystem::path DataFolder::Path() {
    if (folder_.empty()) folder_ = Default(AppName());
    if (!ensured_) {
        if (auto err = Ensure()) Log::Error(*err);
    }
    return folder_;
}

std::optional<std::string> DataFolder::Ensure() {
    if (folder_.empty()) folder_ = Default(AppName());
    // Never a folder relative to wherever the program happens to run.
    if (folder_.empty()) return std::string("No data folder: neither XDG_DATA_HOME nor HOME is set");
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
