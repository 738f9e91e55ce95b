#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RotatingFile.h"

namespace eng {

enum class LogLevel { Info, Warning, Error };

// Whom a line is meant for. Every line goes to the log file at its level; the terminal shows
// what the echo asks for (Log::SetEcho).
enum class LogAudience {
    // The game's own traces, counters and checks: the log file, and a verbose terminal.
    Developer,
    // What a player can act on: their files, their machine. A normal run's terminal shows these.
    Player,
};

// What the terminal (standard error) shows: nothing, the player's warnings and errors, or every
// line (`--verbose`).
enum class LogEcho { None, Player, All };

// How the log file is kept from growing without bound.
using LogRotation = FileRotation;

struct LogLine {
    LogLevel level;
    std::string text;
    LogAudience audience = LogAudience::Developer;
};

// Information, warning and error lines to the log file, and to standard error as the echo says.
class Log {
public:
    static void Info(std::string_view text, LogAudience audience = LogAudience::Developer) {
        Write(LogLevel::Info, text, audience);
    }
    static void Warning(std::string_view text, LogAudience audience = LogAudience::Developer) {
        Write(LogLevel::Warning, text, audience);
    }
    static void Error(std::string_view text, LogAudience audience = LogAudience::Developer) {
        Write(LogLevel::Error, text, audience);
    }
    static void Write(LogLevel level, std::string_view text, LogAudience audience = LogAudience::Developer);

    // Appends to this file from now on (the folder must exist); an empty path stops it. A
    // symbolic link or a file with other hard links at the name is refused. The file is rotated
    // as `rotation` says, at the start when it is already full and whenever a line would take it
    // past the cap; an old copy's name taken by a folder costs old lines, never the bound, and is
    // warned about.
    static void SetFile(const std::filesystem::path& file, LogRotation rotation = {});
    static void SetEcho(LogEcho echo) { echo_ = echo; }
    static LogEcho Echo() { return echo_; }
    // Whether the echo puts a line on the terminal.
    static bool Echoes(LogEcho echo, LogLevel level, LogAudience audience);
    static const char* LevelName(LogLevel level);

private:
    friend class LogCapture;
    // Logs what the file's last rotation had to give up.
    static void WarnAboutRotation();
    static LogEcho echo_;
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
    // The lines a normal run's terminal would show.
    std::vector<LogLine> ForPlayer() const;
    size_t Count(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
};

} // namespace eng
