/*
 * Builds the board by copying a slot template under a root object, and answers questions about it
 * by walking the list of copies. OnCreate settles which instance is the keeper, and only that one
 * builds on its first frame. The list keeps creation order, and its references may become empty,
 * so the scans test each slot before using it.
 */
#include "game/Merge/GridManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "game/Merge/MergeItemData.h"
#include "game/Merge/MergeSpawner.h"
#include "game/Merge/MergeableObject.h"
#include "game/Merge/Slot.h"

void GridManager::OnCreate() {
    // A second board keeper while the first lives removes itself; the first keeps the board.
    if (GridManager* existing = Instance(); existing && existing != this) {
        eng::Destroy(gameObject());
        return;
    }
    RegisterKeeper(this);
}

void GridManager::OnFirstFrame() {
    // A duplicate that is on its way out must not clear the root and build a second grid there.
    if (!IsInstance()) return;
    GenerateGrid(_rows, _columns);
}

void GridManager::GenerateGrid(int rows, int columns) {
    eng::RectTransform* root = _slotRoot.Get();
    if (!root || !_slotTemplate) {
        eng::Log::Error("GridManager: the board needs a slot root and a slot template");
        return;
    }
    // Everything under the root goes, not just slots made by an earlier call.
    for (eng::Transform* child : root->transform().children()) eng::Destroy(&child->gameObject());
    _slots.clear();
    // Each side is raised to 0 before multiplying; otherwise -2 by -3 would give 6 slots.
    const int count = std::max(0, rows) * std::max(0, columns);
    for (int i = 0; i < count; ++i) {
        eng::GameObject* copy = _slotTemplate->Instantiate(root->gameObject());
        if (Slot* slot = copy->GetComponent<Slot>()) {
            // With 16 slots and 4 locked, indexes 12 to 15 are locked. A locked count above the
            // total locks the whole board.
            slot->SetLocked(i >= count - lockedSlotCount);
            _slots.push_back(slot);
        }
    }
}

Slot* GridManager::FirstFreeSlot() const {
    for (const auto& slot : _slots)
        if (slot && slot->IsFree()) return slot.Get();
    return nullptr;
}

int GridManager::FreeSlotCount() const {
    int free = 0;
    for (const auto& slot : _slots)
        if (slot && slot->IsFree()) ++free;
    return free;
}

void GridManager::UnlockSlots(int count) {
    lockedSlotCount = std::max(0, lockedSlotCount - count);
}

namespace {
nlohmann::json ItemState(const MergeableObject& item) {
    const MergeItemData* data = item.ItemData();
    // An item without data is reported as type None at level 0.
    nlohmann::json state = {{"type", MergeItemData::TypeName(data ? data->type : MergeItemData::ItemType::None)},
                            {"level", data ? data->level : 0}};
    if (const MergeSpawner* chest = item.GetComponent<MergeSpawner>()) state["taps"] = chest->ClickCount();
    return state;
}
} // namespace

void GridManager::DumpSections(nlohmann::json& root) const {
    nlohmann::json slots = nlohmann::json::array();
    for (size_t i = 0; i < _slots.size(); ++i) {
        const Slot* slot = _slots[i].Get();
        // A slot that is gone is left out, but the others keep their list position as "index",
        // which matches IndexOf.
        if (!slot) continue;
        eng::Vec2 center = slot->rectTransform() ? slot->rectTransform()->ScreenRect().center() : eng::Vec2{};
        const MergeableObject* item = slot->CurrentObject();
        slots.push_back({{"index", i},
                         {"locked", slot->IsLocked()},
                         {"center", {center.x, center.y}},
                         {"item", item ? ItemState(*item) : nlohmann::json(nullptr)}});
    }
    root["board"] = {{"slots", slots}};
}

int GridManager::IndexOf(const Slot* slot) const {
    if (!slot) return -1;
    for (size_t i = 0; i < _slots.size(); ++i)
        if (_slots[i].Get() == slot) return static_cast<int>(i);
    return -1;
}
