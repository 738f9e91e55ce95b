#include "engine/prefs/DamagedCopy.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/GccFalseWarnings.h"
#include "engine/core/Log.h"
#include "engine/prefs/AtomicFile.h"

namespace eng {

namespace {
// Makes room once all kMaxCopies names are taken, after the new copy is safe at the name past
// them: the oldest copy goes and the others move down by one, so the newest is always the last.
std::filesystem::path Prune(const std::filesystem::path& file, const std::filesystem::path& kept) {
    const int last = DamagedCopy::kMaxCopies;
    auto oldest = DamagedCopy::NameOf(file, 0);
    std::error_code ec;
    if (!std::filesystem::remove(oldest, ec)) {
        Log::Warning("There are " + std::to_string(last) + " damaged copies of " + file.string() + "; the oldest, " +
                     oldest.string() + ", could not be removed (" + (ec ? ec.message() : "it is gone") + ")");
        return kept;
    }
    for (int n = 1; n <= last; ++n) {
        auto from = DamagedCopy::NameOf(file, n), to = DamagedCopy::NameOf(file, n - 1);
        if (::rename(from.c_str(), to.c_str()) != 0 && errno != ENOENT) {
            // The new copy stays where it was put, past the others.
            Log::Warning("The damaged copies of " + file.string() + " could not be renumbered past " + from.string() +
                         ": " + std::strerror(errno));
            return kept;
        }
    }
    Log::Warning("There were " + std::to_string(last) + " damaged copies of " + file.string() + ": the oldest, " +
                 oldest.string() + ", was removed and the others renumbered, to keep the newest " +
                 std::to_string(last));
    return DamagedCopy::NameOf(file, last - 1);
}

// Renames `source` to the first free copy name of `file`.
std::optional<std::filesystem::path> Place(const std::filesystem::path& source, const std::filesystem::path& file,
                                           std::string& whyNot) {
    for (int n = 0; n <= DamagedCopy::kMaxCopies; ++n) {
        auto aside = DamagedCopy::NameOf(file, n);
        // RENAME_NOREPLACE makes taking a free name and moving onto it one step.
        if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0)
            return n == DamagedCopy::kMaxCopies ? Prune(file, aside) : aside;
        if (errno != EEXIST) {
            whyNot = "cannot rename " + source.string() + " to " + aside.string() + ": " + std::strerror(errno);
            return std::nullopt;
        }
    }
    whyNot = "every damaged copy name of " + file.string() + " is taken, up to " +
             DamagedCopy::NameOf(file, DamagedCopy::kMaxCopies).string();
    return std::nullopt;
}
} // namespace

std::filesystem::path DamagedCopy::NameOf(const std::filesystem::path& file, int n) {
    auto name = file;
    name += ".damaged";
    CONVOY_STRING_SUM_BEGIN
    if (n > 0) name += "." + std::to_string(n);
    CONVOY_STRING_SUM_END
    return name;
}

std::optional<std::filesystem::path> DamagedCopy::MoveAside(const std::filesystem::path& file, std::string& whyNot) {
    return Place(file, file, whyNot);
}

std::optional<std::filesystem::path> DamagedCopy::Keep(const std::filesystem::path& file, std::string_view bytes,
                                                       std::string& whyNot) {
    auto tmp = AtomicFile::WriteUnique(file, bytes, whyNot);
    if (!tmp) return std::nullopt;
    auto aside = Place(*tmp, file, whyNot);
    // Without a free name the temporary file would stay behind; whyNot already holds the reason
    // from Place.
    if (!aside) ::unlink(tmp->c_str());
    return aside;
}

} // namespace eng
