#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/AppendFile.h"
#include "engine/core/GccFalseWarnings.h"

namespace eng {

LogEcho Log::echo_ = LogEcho::Player;
std::vector<std::vector<LogLine>*> Log::captures_;

namespace {
struct LogFile {
    AppendFile file;
    std::filesystem::path path;
    LogRotation rotation;
};

LogFile& logFile() {
    static LogFile f;
    return f;
}

std::filesystem::path Numbered(const std::filesystem::path& path, int n) {
    auto p = path;
    CONVOY_STRING_SUM_BEGIN
    p += "." + std::to_string(n);
    CONVOY_STRING_SUM_END
    return p;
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
    case LogEcho::Player: return audience == LogAudience::Player && level != LogLevel::Info;
    case LogEcho::All: return true;
    }
    return false;
}

void Log::Write(LogLevel level, std::string_view text, LogAudience audience) {
    for (auto* c : captures_) c->push_back({level, std::string(text), audience});
    if (Echoes(echo_, level, audience))
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    auto& f = logFile();
    if (!f.file.isOpen()) return;
    std::string line = std::string("[") + LevelName(level) + "] " + std::string(text) + "\n";
    if (f.file.size() > 0 && f.file.size() + line.size() > f.rotation.maxBytes) Rotate();
    f.file.Append(line);
}

// Renames never follow a link, so rotating cannot touch a file outside the folder.
void Log::Rotate() {
    auto& f = logFile();
    f.file.Close();
    std::error_code ec;
    for (int n = f.rotation.keep - 1; n >= 1; --n)
        std::filesystem::rename(Numbered(f.path, n), Numbered(f.path, n + 1), ec);
    if (f.rotation.keep > 0)
        std::filesystem::rename(f.path, Numbered(f.path, 1), ec);
    else
        std::filesystem::remove(f.path, ec);
    if (auto err = f.file.Open(f.path))
        std::fprintf(stderr, "[error] Cannot open the log file again after rotating it: %s\n", err->c_str());
}

void Log::SetFile(const std::filesystem::path& path, LogRotation rotation) {
    auto& f = logFile();
    f.file.Close();
    f.path = path;
    f.rotation = rotation;
    if (path.empty()) return;
    if (auto err = f.file.Open(path)) {
        Error("Cannot open the log file (" + *err + "); this run is not logged to a file", LogAudience::Player);
        return;
    }
    if (f.file.size() >= rotation.maxBytes) Rotate();
}

LogCapture::LogCapture() {
    Log::captures_.push_back(&lines_);
}

LogCapture::~LogCapture() {
    auto& c = Log::captures_;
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
    for (const LogLine& l : lines_)
        if (Log::Echoes(LogEcho::Player, l.level, l.audience)) shown.push_back(l);
    return shown;
}

size_t LogCapture::Count(std::string_view text) const {
    return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(),
                                             [&](const LogLine& l) { return l.text.find(text) != std::string::npos; }));
}

} // namespace eng
