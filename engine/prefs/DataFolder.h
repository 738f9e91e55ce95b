#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

// The per-application folder that holds the save, the preferences, the log and the events. The
// choice belongs to the running engine: a new engine uses the default until told another.
class DataFolder {
public:
    // The program's folder name under the data home and under share/ (the build names it).
    static std::string AppName();

    // Chooses the folder; an empty path means the default.
    static void Set(const std::filesystem::path& folder);
    // The default: $XDG_DATA_HOME/<app> when that is an absolute path, else ~/.local/share/<app>;
    // empty when neither can be had.
    static std::filesystem::path Default(const std::string& appName);
    // Why there is no default.
    static constexpr const char* kNoDefault = "HOME is not set and XDG_DATA_HOME is not an absolute path";
    // The folder, created on first use.
    static std::filesystem::path Path();
    // The path of a file inside the folder.
    static std::filesystem::path File(const std::string& name) { return Path() / name; }
    // Creates the folder (and any missing parent) readable by the owner only, and checks it can be
    // written; the reason when it cannot.
    static std::optional<std::string> Ensure();
    // Takes an advisory lock on the folder, held until Unlock or the end of the running engine, so
    // that a second game on the same folder cannot corrupt the first one's files. The reason when
    // the folder is in use or cannot be locked.
    static std::optional<std::string> Lock();
    static void Unlock();
    // While the lock is held, removes the temporaries that interrupted writes left
    // (AtomicFile::IsTemporaryName, regular files only): no other game can be writing them. The
    // number removed; nothing without the lock.
    static int RemoveStaleTemporaries();

private:
    // The engine service that holds the running engine's folder and its lock.
    struct Choice;
    static Choice& S();
};

} // namespace eng
