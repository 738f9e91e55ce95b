/*
 * Refills a fixed set of tiles from the registry of bought contracts on each activation; a
 * purchase made while the view stays open waits for the next one.
 */
#include "game/UI/OwnedContractsView.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Contracts/TaskRequirement.h"
#include "game/Shop/BoughtTaskRegistry.h"

void OwnedContractsView::OnActivate() {
    Show();
}

void OwnedContractsView::Show() {
    static const std::vector<const TaskRequirement*> kNone;
    const BoughtTaskRegistry* registry = BoughtTaskRegistry::Instance();
    const std::vector<const TaskRequirement*>& owned = registry ? registry->GetAllBoughtTasks() : kNone;
    _shown = 0;
    for (size_t i = 0; i < _tiles.size(); ++i) {
        const Tile& tile = _tiles[i];
        // Tiles past the end of the list get null and are hidden: with 2 contracts and 5 tiles,
        // the last 3 are switched off.
        const TaskRequirement* task = i < owned.size() ? owned[i] : nullptr;
        if (tile.root) tile.root->SetActive(task != nullptr);
        if (!task) continue;
        if (tile.icon) tile.icon->sprite = task->taskIcon;
        if (tile.title) tile.title->text = task->taskName;
        ++_shown;
    }
    if (_emptyNote) _emptyNote->SetActive(owned.empty());
    // Counts the whole list: with 7 owned and 5 tiles it reads 7 while _shown is 5.
    if (_countText) _countText->text = std::to_string(owned.size());
}

void OwnedContractsView::DumpState(nlohmann::json& self) const {
    self["shown"] = _shown;
}
