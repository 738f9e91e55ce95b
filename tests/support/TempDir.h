#pragma once
#include <filesystem>
#include <string>

// A new, empty folder under the system's temporary folder, removed with all it holds when the
// object goes: also when a failed assertion ends the test early.
class TempDir {
public:
    explicit TempDir(const std::string& prefix = "convoy-test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // A path inside the folder (nothing is created).
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};
