#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace eng {

bool Log::echo_ = true;
std::vector<std::vector<LogLine>*> Log::captures_;

namespace {
std::ofstream& file() {
    static std::ofstream f;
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

void Log::Write(LogLevel level, std::string_view text) {
    for (auto* c : captures_) c->push_back({level, std::string(text)});
    if (echo_) std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    if (file().is_open()) {
        file() << '[' << LevelName(level) << "] " << text << '\n';
        file().flush();
    }
}

void Log::SetFile(const std::filesystem::path& path) {
    if (file().is_open()) file().close();
    if (path.empty()) return;
    file().open(path, std::ios::app);
    if (!file().is_open()) Error("Cannot open the log file " + path.string());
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

size_t LogCapture::Count(std::string_view text) const {
    return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(),
                                             [&](const LogLine& l) { return l.text.find(text) != std::string::npos; }));
}

} // namespace eng
