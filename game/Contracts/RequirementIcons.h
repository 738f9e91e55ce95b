#pragma once
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Ref.h"

namespace eng {
class RectTransform;
class Template;
class Text;
} // namespace eng
class TaskRequirement;

// The icons of what a contract asks for, as the contract buttons beside the board and the
// shop's cards show them: each required item's picture with its level's badge ("Level" on
// "LevelBadge", the board's look) and its count ("Count", "×2" for two, empty for one).
class RequirementIcons {
public:
    // Puts one copy of `icon` under `parent` per required item, in the contract's order, after
    // clearing what was there; returns each copy's count label, in step with the entries.
    static std::vector<eng::Ref<eng::Text>> Show(eng::RectTransform& parent, const eng::Template& icon,
                                                 const TaskRequirement& task);
    // Takes the icons off at once, so that old ones never sit beside new ones for a frame.
    static void Clear(eng::RectTransform& parent);
    // What the icons under `parent` read: per icon its "level" and "count" texts and its
    // "badge" colour (as "#rrggbb").
    static nlohmann::json Describe(const eng::RectTransform& parent);
};
