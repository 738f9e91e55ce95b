#include "engine/prefs/DataFolder.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"

namespace eng {

struct DataFolder::Choice final : EngineSystem {
    std::filesystem::path folder;
    bool ensured = false;
};

std::string DataFolder::appName_ = "merge-convoy";

DataFolder::Choice& DataFolder::S() {
    return Engine::Get().Service<Choice>();
}

void DataFolder::Set(const std::filesystem::path& folder) {
    Choice& c = S();
    c.folder = folder;
    c.ensured = false;
}

std::filesystem::path DataFolder::Default(const std::string& appName) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / appName;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / appName;
}

std::filesystem::path DataFolder::Path() {
    Choice& c = S();
    if (c.folder.empty()) c.folder = Default(appName_);
    if (!c.ensured) {
        if (auto err = Ensure()) Log::Error(*err);
    }
    return c.folder;
}

std::optional<std::string> DataFolder::Ensure() {
    Choice& c = S();
    if (c.folder.empty()) c.folder = Default(appName_);
    std::error_code ec;
    std::filesystem::create_directories(c.folder, ec);
    if (ec) return "Cannot create the data folder " + c.folder.string() + ": " + ec.message();
    // Creating a file is the only sure test that the folder can be written.
    auto probe = c.folder / ".write-test";
    {
        std::ofstream f(probe);
        if (!f) return "The data folder " + c.folder.string() + " cannot be written";
    }
    std::filesystem::remove(probe, ec);
    c.ensured = true;
    return std::nullopt;
}

} // namespace eng
