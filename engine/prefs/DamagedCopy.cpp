#include "engine/prefs/DamagedCopy.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/GccFalseWarnings.h"
#include "engine/prefs/AtomicFile.h"

namespace eng {

namespace {
// Renames `source` to the first free copy name of `file`.
std::optional<std::filesystem::path> Place(const std::filesystem::path& source, const std::filesystem::path& file,
                                           std::string& whyNot) {
    for (int n = 0; n < DamagedCopy::kMaxCopies; ++n) {
        auto aside = DamagedCopy::NameOf(file, n);
        // RENAME_NOREPLACE makes taking a free name and moving onto it one step.
        if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
        if (errno != EEXIST) {
            whyNot = "cannot rename " + source.string() + " to " + aside.string() + ": " + std::strerror(errno);
            return std::nullopt;
        }
    }
    whyNot = "there are already " + std::to_string(DamagedCopy::kMaxCopies) + " damaged copies of " + file.string();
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
    if (!aside) ::unlink(tmp->c_str());
    return aside;
}

} // namespace eng
