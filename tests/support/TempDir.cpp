#include "tests/support/TempDir.h"

#include <random>
#include <system_error>

TempDir::TempDir(const std::string& prefix) {
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    // create_directory is false when the name is taken: another process's folder, left alone.
    do path_ = base / (prefix + "-" + std::to_string(rd()));
    while (!std::filesystem::create_directory(path_));
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}
