/*
 * Fills a panel with one icon for each entry of a contract, empties it, and describes as JSON what
 * it shows. Show clears the panel first, then copies the template for each entry and finds the
 * labels and the badge by the names of the copy's children. Describe looks up the same names, so a
 * template without a "Level", "LevelBadge" or "Count" child simply lacks that part, with no error.
 */
#include "game/Contracts/RequirementIcons.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Contracts/TaskRequirement.h"
#include "game/Merge/ItemTier.h"
#include "game/Merge/MergeItemData.h"

namespace {
eng::Text* LabelOf(const eng::GameObject& icon, const char* name) {
    const eng::Transform* t = icon.transform().Find(name);
    return t ? t->gameObject().GetComponent<eng::Text>() : nullptr;
}

void ShowLevel(eng::GameObject& icon, int level) {
    if (eng::Text* number = LabelOf(icon, "Level")) number->text = std::to_string(level);
    if (eng::Transform* badge = icon.transform().Find("LevelBadge"))
        if (auto* back = badge->gameObject().GetComponent<eng::Image>()) back->color = ItemTier::Of(level);
}
} // namespace

std::vector<eng::Ref<eng::Text>> RequirementIcons::Show(eng::RectTransform& parent, const eng::Template& icon,
                                                        const TaskRequirement& task) {
    Clear(parent);
    std::vector<eng::Ref<eng::Text>> counts;
    for (const auto& entry : task.requiredItems) {
        eng::GameObject* copy = icon.Instantiate(parent.gameObject());
        copy->SetActive(true);
        if (auto* image = copy->GetComponentInChildren<eng::Image>(true); image && entry.item)
            image->sprite = entry.item->icon;
        // The level reads as on the board, its number on its colour; the count apart from it.
        if (entry.item) ShowLevel(*copy, entry.item->level);
        eng::Text* count = LabelOf(*copy, "Count");
        if (count) count->text = ItemTier::CountText(entry.count);
        // The label is added even when it is null, so the result keeps one element per entry in
        // the contract's order and can be matched to the entries by index.
        counts.emplace_back(count);
    }
    return counts;
}

void RequirementIcons::Clear(eng::RectTransform& parent) {
    for (eng::Transform* child : parent.transform().children()) {
        // A destroyed icon can linger as a child until its destruction takes place. Hiding it
        // first keeps it from showing beside the new icons that Show adds right after.
        child->gameObject().SetActive(false);
        eng::Destroy(&child->gameObject());
    }
}

nlohmann::json RequirementIcons::Describe(const eng::RectTransform& parent) {
    nlohmann::json shown = nlohmann::json::array();
    auto text = [](const eng::GameObject& icon, const char* name) {
        const eng::Text* label = LabelOf(icon, name);
        return label ? label->text : std::string();
    };
    for (const eng::Transform* child : parent.transform().children()) {
        const eng::GameObject& icon = child->gameObject();
        // Icons that Clear has just retired may still be children here and would otherwise be
        // listed along with the new ones.
        if (!icon.activeSelf() || icon.IsDestroyPending()) continue;
        const eng::Transform* badge = icon.transform().Find("LevelBadge");
        const eng::Image* back = badge ? badge->gameObject().GetComponent<eng::Image>() : nullptr;
        // A missing label gives an empty string and a missing badge gives null, so each icon's
        // object has the same three keys.
        shown.push_back({{"level", text(icon, "Level")},
                         {"count", text(icon, "Count")},
                         {"badge", back ? nlohmann::json(ItemTier::Hex(back->color)) : nlohmann::json(nullptr)}});
    }
    return shown;
}
