#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Keeps a file the game could not use for a person to look at. The first copy of "x" is
// "x.damaged", later ones "x.damaged.1", "x.damaged.2", ...: a later damage never replaces an
// earlier copy. Once kMaxCopies are kept, a new one still is: it is first moved past them, and
// only then the oldest ("x.damaged") is removed and the rest renumbered down by one, with a
// warning that says so. Nothing here throws.
class DamagedCopy {
public:
    // Renames the file (or whatever stands at its name) to the first free copy name. Returns the
    // new name, or nullopt with the reason; the file then stays where it was.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& whyNot);
    // Writes `bytes` (what was read from the file) to the first free copy name; the file stays.
    static std::optional<std::filesystem::path> Keep(const std::filesystem::path& file, std::string_view bytes,
                                                     std::string& whyNot);

    // The n-th copy name of the file (0 is "x.damaged").
    static std::filesystem::path NameOf(const std::filesystem::path& file, int n);

    static constexpr int kMaxCopies = 1000;
};

} // namespace eng
