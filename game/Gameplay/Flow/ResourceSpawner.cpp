#include "game/Gameplay/Flow/ResourceSpawner.h"

#include <charconv>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/Contracts/TaskRequirement.h"
#include "game/Merge/GridManager.h"
#include "game/Merge/MergeItemData.h"
#include "game/Merge/MergeSpawner.h"
#include "game/Merge/MergeableObject.h"
#include "game/Merge/Slot.h"

namespace {
constexpr float kFlightSeconds = 0.4f;

bool IsChest(const MergeableObject& m) {
    return m.ItemData() && m.ItemData()->type == MergeItemData::ItemType::Chest;
}

// The player may be holding a waiting item; it is not snatched away mid-drag.
bool IsBeingDragged(const eng::GameObject* object) {
    const eng::PointerEventData& pointer = eng::EventSystem::current().pointer();
    return pointer.dragging && pointer.pointerDrag.Get() == object;
}
} // namespace

void ResourceSpawner::OnCreate() {
    RegisterKeeper(this);
}

void ResourceSpawner::SpawnChest(eng::Vec3 spawnPosition) {
    TrySpawn(chests, spawnPosition);
    if (!pendingObjects.empty()) StartRoutine(CheckPending());
}

void ResourceSpawner::SpawnFood(eng::Vec3 spawnPosition) {
    TrySpawn(food, spawnPosition);
    if (!pendingObjects.empty()) StartRoutine(CheckPending());
}

void ResourceSpawner::SpawnCarByTask(const TaskRequirement& task, eng::Vec3 spawnPosition) {
    SpawnConstruct(task, "CreateCar", carTemplates, spawnPosition);
}

void ResourceSpawner::SpawnWeaponByTask(const TaskRequirement& task, eng::Vec3 spawnPosition) {
    SpawnConstruct(task, "CreateWeapon", weaponTemplates, spawnPosition);
}

std::optional<int> ResourceSpawner::ConstructNumber(std::string_view assetName, std::string_view prefix) {
    if (assetName.substr(0, prefix.size()) != prefix) return std::nullopt;
    std::string_view digits = assetName.substr(prefix.size());
    int n = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return n;
}

void ResourceSpawner::SpawnConstruct(const TaskRequirement& task, std::string_view prefix,
                                     const std::vector<const eng::Template*>& templates, eng::Vec3 spawnPosition) {
    std::optional<int> n = ConstructNumber(task.name, prefix);
    if (!n || *n < 1 || *n > static_cast<int>(templates.size())) {
        eng::Log::Error("ResourceSpawner: contract asset '" + task.name + "' names no item: expected " +
                        std::string(prefix) + " and a number from 1 to " + std::to_string(templates.size()));
        return;
    }
    TrySpawn(templates[*n - 1], spawnPosition);
}

void ResourceSpawner::TrySpawn(const eng::Template* templ, eng::Vec3 spawnPosition) {
    if (!templ) return;
    eng::RectTransform* parent = spawnParent.Get();
    if (!parent) {
        eng::Log::Error("ResourceSpawner: no spawn parent on the board canvas for " + templ->name());
        return;
    }
    eng::GameObject* copy = templ->Instantiate(parent->gameObject());
    copy->transform().SetLocalScale({1, 1, 1});
    eng::Vec2 screen = worldToScreen ? worldToScreen(spawnPosition) : eng::Vec2{spawnPosition.x, spawnPosition.y};
    if (auto* rect = copy->GetComponent<eng::RectTransform>())
        rect->SetAnchoredPosition(parent->ScreenPointToLocalPoint(screen));
    if (MergeableObject* mergeable = copy->GetComponent<MergeableObject>()) Place(*copy, *mergeable);
}

void ResourceSpawner::Place(eng::GameObject& object, MergeableObject& mergeable) {
    auto* rect = object.GetComponent<eng::RectTransform>();
    if (IsChest(mergeable)) {
        if (Slot* slot = FindSlotForChest()) MoveToSlotChest(rect, mergeable, *slot);
        // With neither a chest nor a free slot the chest waits like any other item.
        else
            pendingObjects.push_back(&object);
        return;
    }
    if (Slot* slot = FindFirstFreeSlot())
        MoveToSlot(rect, mergeable, *slot);
    else
        pendingObjects.push_back(&object);
}

Slot* ResourceSpawner::FindFirstFreeSlot() const {
    GridManager* grid = GridManager::Instance();
    return grid ? grid->FirstFreeSlot() : nullptr;
}

Slot* ResourceSpawner::FindSlotForChest() const {
    if (GridManager* grid = GridManager::Instance())
        for (const auto& slot : grid->Slots()) {
            MergeableObject* item = slot ? slot->CurrentObject() : nullptr;
            if (item && IsChest(*item) && item->IsAvailable()) return slot.Get();
        }
    return FindFirstFreeSlot();
}

eng::Routine ResourceSpawner::CheckPending() {
    while (!pendingObjects.empty()) {
        for (int i = static_cast<int>(pendingObjects.size()) - 1; i >= 0; --i) {
            eng::GameObject* object = pendingObjects[i].Get();
            MergeableObject* mergeable = object ? object->GetComponent<MergeableObject>() : nullptr;
            // Gone, or already put into a slot by the player: nothing is left to place.
            if (!mergeable || mergeable->CurrentSlot()) {
                pendingObjects.erase(pendingObjects.begin() + i);
                continue;
            }
            if (IsBeingDragged(object)) continue;
            const bool chest = IsChest(*mergeable);
            Slot* slot = chest ? FindSlotForChest() : FindFirstFreeSlot();
            if (!slot) continue;
            pendingObjects.erase(pendingObjects.begin() + i);
            auto* rect = object->GetComponent<eng::RectTransform>();
            if (chest)
                MoveToSlotChest(rect, *mergeable, *slot);
            else
                MoveToSlot(rect, *mergeable, *slot);
        }
        co_await eng::WaitSeconds{checkInterval};
    }
}

void ResourceSpawner::DumpState(nlohmann::json& self) const {
    int waiting = 0;
    for (const auto& o : pendingObjects)
        if (o) ++waiting;
    self["pending"] = waiting;
}

void ResourceSpawner::MoveToSlot(eng::RectTransform* objRect, MergeableObject& mergeable, Slot& slot) {
    // Linked before it flies: the slot is taken from now on, so nothing else lands there.
    mergeable.SetSlot(&slot);
    Fly(objRect, mergeable, slot, [](MergeableObject& item) {
        if (Slot* home = item.CurrentSlot()) Settle(item, *home);
    });
    MergeableObject::TriggerSetted();
}

void ResourceSpawner::MoveToSlotChest(eng::RectTransform* objRect, MergeableObject& mergeable, Slot& slot) {
    // A free slot is reserved for the flight like any item's; a chest to join keeps its own.
    if (slot.IsFree()) mergeable.SetSlot(&slot);
    eng::Ref<ResourceSpawner> self(this);
    eng::Ref<Slot> target(&slot);
    Fly(objRect, mergeable, slot, [self, target](MergeableObject& chest) {
        if (self && target) self->LandChest(chest, *target);
    });
    MergeableObject::TriggerSetted();
}

void ResourceSpawner::Fly(eng::RectTransform* objRect, MergeableObject& mergeable, Slot& slot,
                          std::function<void(MergeableObject&)> land) {
    eng::Ref<MergeableObject> item(&mergeable);
    eng::Transform& t = objRect ? objRect->transform() : mergeable.transform();
    eng::Tweens::Move(t, slot.transform().position(), kFlightSeconds)
        .SetEase(eng::Ease::OutBack)
        .OnComplete([item, land = std::move(land)] {
            if (item) land(*item);
        });
}

void ResourceSpawner::Settle(MergeableObject& item, Slot& slot) {
    item.transform().SetParent(&slot.transform(), false);
    item.transform().SetLocalPosition({});
}

void ResourceSpawner::LandChest(MergeableObject& chest, Slot& slot) {
    MergeableObject* occupant = slot.CurrentObject();
    // A chest that is going away this frame cannot keep the taps poured into it.
    if (occupant && occupant != &chest && occupant->gameObject()->IsDestroyPending()) occupant = nullptr;
    if (occupant == &chest || (!occupant && !slot.IsLocked())) {
        chest.SetSlot(&slot);
        Settle(chest, slot);
        return;
    }
    // A chest flying to a contract is leaving the board: its taps would go with it.
    auto* into = occupant && !occupant->IsHandedIn() ? occupant->GetComponent<MergeSpawner>() : nullptr;
    auto* from = chest.GetComponent<MergeSpawner>();
    if (into && from && IsChest(*occupant)) {
        into->AddClicks(from->ClickCount());
        eng::Destroy(chest.gameObject());
        return;
    }
    // The chest it was to join is gone and its slot taken: it looks for a place again.
    Place(*chest.gameObject(), chest);
    if (!pendingObjects.empty()) StartRoutine(CheckPending());
}
