#include "app/StateDumpWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/prefs/AtomicFile.h"

namespace app {

StateDumpWriter::StateDumpWriter(const eng::Engine& engine, std::string path, std::optional<double> everySeconds)
    : engine_(engine), path_(std::move(path)), every_(everySeconds) {}

std::string StateDumpWriter::Text() const {
    nlohmann::json dump = nlohmann::json::object();
    engine_.DumpState(dump);
    return dump.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// Real time, so that a game frozen by a hint (time scale 0) is still reported.
bool StateDumpWriter::AfterFrame() {
    if (!every_ || path_.empty() || !error_.empty()) return error_.empty();
    const double now = eng::Time::unscaledTime();
    if (now + 1e-9 < nextAt_) return true;
    nextAt_ = now + *every_;
    if (auto why = eng::AtomicFile::Write(path_, Text())) {
        error_ = "--dump-state " + path_ + ": cannot write the state dump (" + *why + ")";
        return false;
    }
    return true;
}

// The last dump may go to any path (a pipe, /dev/stdout), so it is written in place; every
// failure, the final flush included, is reported.
bool StateDumpWriter::WriteLast() {
    if (path_.empty()) return true;
    const std::string text = Text();
    errno = 0;
    std::FILE* out = std::fopen(path_.c_str(), "w");
    bool written = out && std::fwrite(text.data(), 1, text.size(), out) == text.size();
    written = out && std::fclose(out) == 0 && written;
    if (!written)
        error_ = "--dump-state " + path_ + ": cannot write the state dump (" +
                 (errno ? std::strerror(errno) : "write failed") + ")";
    return written;
}

} // namespace app
