/*
 * Places the configured items on the merge board once, on the component's first frame. Each entry
 * is checked, its template is copied under the spawn parent, and the copy is then tied to its slot
 * and moved there. Without a grid or a spawn parent nothing is placed.
 */
#include "content/Scenes/StarterBoard.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "game/Merge/GridManager.h"
#include "game/Merge/MergeableObject.h"
#include "game/Merge/Slot.h"

namespace content {

void StarterBoard::OnFirstFrame() {
    GridManager* grid = GridManager::Instance();
    eng::RectTransform* parent = spawnParent.Get();
    if (!grid || !parent) return;
    const auto& slots = grid->Slots();
    for (const Entry& e : items) {
        // On a board of 20 slots, 0 to 19 are accepted, while -1 and 20 give null and end in the
        // warning below. A refused entry does not stop the ones after it.
        Slot* slot = e.slot >= 0 && e.slot < static_cast<int>(slots.size()) ? slots[e.slot].Get() : nullptr;
        if (!slot || !slot->IsFree() || !e.item) {
            eng::Log::Warning("StarterBoard: slot " + std::to_string(e.slot) + " cannot take a starting item");
            continue;
        }
        eng::GameObject* copy = e.item->Instantiate(parent->gameObject());
        auto* item = copy->GetComponent<MergeableObject>();
        if (!item) continue;
        item->SetSlot(slot);
        // Reparented without keeping its world placement and then set to a zero offset, so the
        // item sits at the slot's own origin.
        copy->transform().SetParent(&slot->transform(), false);
        copy->transform().SetLocalPosition({});
        // Raised for each placed item, after it has its slot and position, so listeners find the
        // board already updated.
        MergeableObject::TriggerSetted();
    }
}

} // namespace content
