/*
 * Writes the battlefield's level, ground count and solid pieces into the state dump, with each
 * piece's box collider turned into a screen rectangle.
 */
#include "game/Gameplay/Flow/FieldLayout.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/Gameplay/Flow/ScreenJson.h"

namespace {
// The screen rectangles of the pieces still standing.
nlohmann::json Rectangles(const std::vector<eng::Ref<eng::GameObject>>& pieces) {
    nlohmann::json out = nlohmann::json::array();
    for (const eng::Ref<eng::GameObject>& piece : pieces) {
        const eng::GameObject* g = piece.Get();
        if (!g) continue;
        const eng::BoxCollider* box = g->GetComponent<eng::BoxCollider>();
        // A piece without a box collider is left out, so the array can be shorter than the field's
        // list.
        if (box)
            out.push_back(
                {{"name", g->name()}, {"screen", ScreenRectJson(g->transform(), box->center(), box->size())}});
    }
    return out;
}
} // namespace

// Outside a level there is no battle to add to.
void FieldLayout::DumpSections(nlohmann::json& root) const {
    // Indexing would create the section, hence the check first. Whatever creates it, such as
    // EnemyBaseManager, has to dump before this.
    if (!root.contains("battle")) return;
    root["battle"]["field"] = {{"level", _level},
                               {"groundAreas", _groundAreas},
                               {"rocks", Rectangles(_rocks)},
                               {"obstacles", Rectangles(_obstacles)}};
}
