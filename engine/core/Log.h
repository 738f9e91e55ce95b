#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RotatingFile.h"

namespace eng {

enum class LogLevel { Info, Warning, Error };

// How the log file is kept from growing without bound.
using LogRotation = FileRotation;

struct LogLine {
    LogLevel level;
    std::string text;
};

// Information, warning and error lines to standard error and to the log file.
class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Appends to this file from now on (the folder must exist); an empty path stops it. A
    // symbolic link or a file with other hard links at the name is refused. The file is rotated
    // as `rotation` says, at the start when it is already full and whenever a line would take it
    // past the cap; an old copy's name taken by a folder costs old lines, never the bound, and is
    // warned about.
    static void SetFile(const std::filesystem::path& file, LogRotation rotation = {});
    static void SetEchoToStderr(bool echo) { echo_ = echo; }
    static const char* LevelName(LogLevel level);

private:
    friend class LogCapture;
    // Logs what the file's last rotation had to give up.
    static void WarnAboutRotation();
    static bool echo_;
    static std::vector<std::vector<LogLine>*> captures_;
};

// Records every line logged while it lives; tests assert on what the game said.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    size_t Count(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
};

} // namespace eng
