#pragma once
// What the fuzz targets share: a fixed save key, a private data folder in memory, a running
// engine that stands for one run of the game, and a way to stop on a broken promise so libFuzzer
// keeps the input.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/Prefs.h"

namespace fuzz {

// The seed saves in fuzz/corpus were written by the game under this key and IV (bytes 0..31 and
// 32..47), so their mutations reach the parser.
inline std::vector<unsigned char> Key() {
    std::vector<unsigned char> k(32);
    for (int i = 0; i < 32; ++i) k[static_cast<size_t>(i)] = static_cast<unsigned char>(i);
    return k;
}
inline std::vector<unsigned char> Iv() {
    std::vector<unsigned char> v(16);
    for (int i = 0; i < 16; ++i) v[static_cast<size_t>(i)] = static_cast<unsigned char>(32 + i);
    return v;
}

// A data folder on tmpfs, so the atomic writes' flushes cost nothing.
inline const std::filesystem::path& Folder() {
    static const std::filesystem::path dir = [] {
        auto base = std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                        : std::filesystem::temp_directory_path();
        auto d = base / ("convoy-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        eng::Log::SetEcho(eng::LogEcho::None);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Folder(), ec);
        });
        return d;
    }();
    return dir;
}

// Ends the running engine, if any, and starts a new one on the folder: a new run of the game,
// which reads its files again.
inline void NewRun() {
    static std::unique_ptr<eng::Engine> engine;
    engine.reset();
    engine = std::make_unique<eng::Engine>();
    eng::DataFolder::Set(Folder());
}

inline void EmptyFolder() {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(Folder(), ec)) std::filesystem::remove_all(e.path(), ec);
}

// A promise of the reader that the input broke: abort, so libFuzzer reports and keeps it.
[[noreturn]] inline void Broken(const std::string& what) {
    std::fprintf(stderr, "broken promise: %s\n", what.c_str());
    std::abort();
}

} // namespace fuzz
