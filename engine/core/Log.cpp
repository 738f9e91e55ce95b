/*
 * Sends each log line to up to three places: the live captures, standard error and the log file.
 * Write feeds the captures and an open file whatever the level, while Echoes decides what reaches
 * standard error. SetFile switches the file, and after an open or an append a rotation warning is
 * passed on as a log line of its own. A LogCapture collects lines for as long as it lives.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace eng {

LogEcho Log::echo_ = LogEcho::Player;
// Borrowed pointers to the line lists of the live LogCapture objects, which add and remove
// themselves.
std::vector<std::vector<LogLine>*> Log::captures_;

namespace {
struct LogFile {
    RotatingFile file;
};

LogFile& logFile() {
    static LogFile f;
    return f;
}
} // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

bool Log::Echoes(LogEcho echo, LogLevel level, LogAudience audience) {
    switch (echo) {
    case LogEcho::None: return false;
    // A warning or error meant for the player is echoed; an Info line, or a line for another
    // audience, is not.
    case LogEcho::Player: return audience == LogAudience::Player && level != LogLevel::Info;
    case LogEcho::All: return true;
    }
    return false;
}

void Log::Write(LogLevel level, std::string_view text, LogAudience audience) {
    for (auto* c : captures_) c->push_back({level, std::string(text), audience});
    // A string_view need not end in a zero byte, so its length is passed along with the pointer.
    if (Echoes(echo_, level, audience))
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    auto& f = logFile();
    if (!f.file.isOpen()) return;
    f.file.Append(std::string("[") + LevelName(level) + "] " + std::string(text) + "\n");
    WarnAboutRotation();
}

void Log::WarnAboutRotation() {
    // The warning's own line may rotate the file again; what that rotation gives up is the same
    // loss, said once.
    static bool warning = false;
    std::string text = logFile().file.TakeWarning();
    if (text.empty() || warning) return;
    warning = true;
    Warning("The log file: " + text, LogAudience::Player);
    warning = false;
}

void Log::SetFile(const std::filesystem::path& path, LogRotation rotation) {
    auto& f = logFile();
    f.file.Close();
    // An empty path turns file logging off: the previous file is already closed and no other is
    // opened.
    if (path.empty()) return;
    if (auto err = f.file.Open(path, rotation)) {
        Error("Cannot open the log file (" + *err + "); this run is not logged to a file", LogAudience::Player);
        return;
    }
    WarnAboutRotation();
}

LogCapture::LogCapture() {
    Log::captures_.push_back(&lines_);
}

LogCapture::~LogCapture() {
    auto& c = Log::captures_;
    // Matched by address, so captures may end in any order. This runs before lines_ is destroyed,
    // so no pointer to a dead list stays behind.
    c.erase(std::remove(c.begin(), c.end(), &lines_), c.end());
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.level == level && l.text.find(text) != std::string::npos; });
}

std::vector<LogLine> LogCapture::ForPlayer() const {
    std::vector<LogLine> shown;
    // Applies the Player rule whatever echo_ is currently set to.
    for (const LogLine& l : lines_)
        if (Log::Echoes(LogEcho::Player, l.level, l.audience)) shown.push_back(l);
    return shown;
}

// Counts lines, not occurrences: a line holding the text twice adds one, and an empty text matches
// every line.
size_t LogCapture::Count(std::string_view text) const {
    return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(),
                                             [&](const LogLine& l) { return l.text.find(text) != std::string::npos; }));
}

} // namespace eng
