/*
 * Turns battle drops and contract rewards into board items. A spawn call picks a template,
 * TrySpawn copies it onto the canvas at the matching screen point, and Place sends it flying to a
 * slot or hands it to Wait. CheckPending goes through the waiting list at intervals and moves
 * items out as slots open. A plain item takes its slot before it flies, while a chest may fly at
 * an occupied one, so LandChest decides again on arrival. The list is shared by all these steps,
 * and each change made to it here is followed by ShowWaiting, which keeps stack and label in line
 * with it.
 */
#include "game/Gameplay/Flow/ResourceSpawner.h"

#include <algorithm>
#include <charconv>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Contracts/TaskRequirement.h"
#include "game/Gameplay/Flow/LevelTally.h"
#include "game/Gameplay/Flow/ScreenJson.h"
#include "game/Merge/GridManager.h"
#include "game/Merge/MergeItemData.h"
#include "game/Merge/MergeSpawner.h"
#include "game/Merge/MergeableObject.h"
#include "game/Merge/Slot.h"

namespace {
constexpr float kFlightSeconds = 0.4f;
// A waiting item is drawn a little smaller, and each under the top one peeks out a little above
// it (canvas units), at most a few deep.
constexpr float kWaitingScale = 0.78f;
constexpr float kStackStep = 14;
// Counts the raised steps above the top item: with five waiting, the lifts are 0, 14, 28, 42 and
// 42 units.
constexpr int kStackShown = 3;

// An item without data counts as no chest and is placed like any other.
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
    // The retry routine ends by itself once the list is empty, so it is started here whenever
    // something is left waiting.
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

// The whole rest of the name must be a number: "CreateCar2" with the prefix "CreateCar" gives 2,
// while "CreateCar" and "CreateCar2x" give nothing. The range is left to the caller.
std::optional<int> ResourceSpawner::ConstructNumber(std::string_view assetName, std::string_view prefix) {
    // A name shorter than the prefix fails here too, which keeps the next substr within the text.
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
    // Contract numbers start at 1 and the list at 0: with three templates, 1 to 3 pass and pick
    // indexes 0 to 2. Zero and negative numbers parse as numbers, so they have to be stopped here.
    if (!n || *n < 1 || *n > static_cast<int>(templates.size())) {
        eng::Log::Error("ResourceSpawner: contract asset '" + task.name + "' names no item: expected " +
                        std::string(prefix) + " and a number from 1 to " + std::to_string(templates.size()));
        return;
    }
    TrySpawn(templates[*n - 1], spawnPosition);
}

// Copies the template under the spawn parent and passes the copy on to Place. A null template is
// skipped silently, a missing parent is logged, and a copy without a MergeableObject stays where
// it appeared.
void ResourceSpawner::TrySpawn(const eng::Template* templ, eng::Vec3 spawnPosition) {
    if (!templ) return;
    eng::RectTransform* parent = spawnParent.Get();
    if (!parent) {
        eng::Log::Error("ResourceSpawner: no spawn parent on the board canvas for " + templ->name());
        return;
    }
    eng::GameObject* copy = templ->Instantiate(parent->gameObject());
    copy->transform().SetLocalScale({1, 1, 1});
    // The position goes from battle to screen and from there into the parent's local space,
    // because the canvas does not share the battle's coordinates.
    eng::Vec2 screen = worldToScreen ? worldToScreen(spawnPosition) : eng::Vec2{spawnPosition.x, spawnPosition.y};
    if (auto* rect = copy->GetComponent<eng::RectTransform>())
        rect->SetAnchoredPosition(parent->ScreenPointToLocalPoint(screen));
    if (MergeableObject* mergeable = copy->GetComponent<MergeableObject>()) Place(*copy, *mergeable);
}

// Also called again by LandChest for a chest that lost its target, so it must work for an item
// that has already flown.
void ResourceSpawner::Place(eng::GameObject& object, MergeableObject& mergeable) {
    if (IsChest(mergeable)) {
        if (Slot* slot = FindSlotForChest()) MoveToSlotChest(mergeable, *slot);
        // With neither a chest nor a free slot the chest waits like any other item.
        else
            Wait(object);
        return;
    }
    if (Slot* slot = FindFirstFreeSlot())
        MoveToSlot(mergeable, *slot);
    else
        Wait(object);
}

void ResourceSpawner::Wait(eng::GameObject& object) {
    // The item joins the list first, since both the stack layout and the count noted for the tally
    // are taken from the list.
    pendingObjects.push_back(&object);
    SetWaitingLook(object, true);
    ShowWaiting();
    LevelTally::Get().NoteItemsWaiting(WaitingCount());
}

void ResourceSpawner::SetWaitingLook(eng::GameObject& object, bool waiting) {
    // Not to be dragged while it waits: it leaves the stack only for a slot.
    if (auto* group = object.GetComponent<eng::CanvasGroup>()) group->blocksRaycasts = !waiting;
    // A tween still running would go on writing over the scale or position set from here on.
    eng::Tweens::Kill(object.transform());
    object.transform().SetLocalScale(waiting ? eng::Vec3{kWaitingScale, kWaitingScale, 1} : eng::Vec3{1, 1, 1});
}

// The list can hold items that are destroyed or about to be, until CheckPending drops them, so its
// size may be more than the number waiting.
int ResourceSpawner::WaitingCount() const {
    int waiting = 0;
    for (const auto& o : pendingObjects)
        if (o && !o->IsDestroyPending()) ++waiting;
    return waiting;
}

// Rebuilds the label and the whole stack from the list, so it can be called after any change.
// Without a gathering place only the label is updated and the items stay where they are.
void ResourceSpawner::ShowWaiting() {
    const int count = WaitingCount();
    if (eng::Text* label = waitingCount.Get()) label->text = count > 0 ? "\u00D7" + std::to_string(count) : "";
    eng::RectTransform* place = waitingPlace.Get();
    if (!place) return;
    const eng::Vec3 base = place->transform().position();
    // The step is in canvas units but the move is in world space: at a scale of 2, 14 units become
    // 28.
    const float step = kStackStep * place->transform().lossyScale().y;
    int depth = 0;
    // The latest item is on top and drawn last; those under it peek out above.
    for (int i = static_cast<int>(pendingObjects.size()) - 1; i >= 0; --i) {
        eng::GameObject* object = pendingObjects[static_cast<size_t>(i)].Get();
        if (!object || object->IsDestroyPending()) continue;
        const float lift = static_cast<float>(std::min(depth, kStackShown)) * step;
        object->transform().SetAsLastSibling();
        eng::Tweens::Kill(object->transform());
        eng::Tweens::Move(object->transform(), base + eng::Vec3{0, lift, 0}, kFlightSeconds)
            .SetEase(eng::Ease::OutQuad);
        // Only living items add depth, so a dead entry leaves no gap in the stack.
        ++depth;
    }
    // Back to front: the one added last ends up drawn over the others.
    for (const auto& o : pendingObjects)
        if (eng::GameObject* object = o.Get()) object->transform().SetAsLastSibling();
}

Slot* ResourceSpawner::FindFirstFreeSlot() const {
    GridManager* grid = GridManager::Instance();
    return grid ? grid->FirstFreeSlot() : nullptr;
}

// Prefers a chest that can take the taps over an empty slot. The slot returned may therefore be
// occupied, and callers must test it before reserving it.
Slot* ResourceSpawner::FindSlotForChest() const {
    if (GridManager* grid = GridManager::Instance())
        for (const auto& slot : grid->Slots()) {
            MergeableObject* item = slot ? slot->CurrentObject() : nullptr;
            // A chest that is not available is passed over, and the search goes on to the next
            // slot.
            if (item && IsChest(*item) && item->IsAvailable()) return slot.Get();
        }
    return FindFirstFreeSlot();
}

// Runs until nothing waits, with one pass over the list at once and another after each interval. A
// drag in progress or a full board only postpones an item to a later pass.
eng::Routine ResourceSpawner::CheckPending() {
    while (!pendingObjects.empty()) {
        // Going from the back lets an entry be erased without shifting those still to be visited.
        // It also offers a free slot to the latest item first.
        for (int i = static_cast<int>(pendingObjects.size()) - 1; i >= 0; --i) {
            eng::GameObject* object = pendingObjects[i].Get();
            MergeableObject* mergeable = object ? object->GetComponent<MergeableObject>() : nullptr;
            // Gone, or already put into a slot by the player: nothing is left to place.
            if (!mergeable || mergeable->CurrentSlot()) {
                pendingObjects.erase(pendingObjects.begin() + i);
                ShowWaiting();
                continue;
            }
            if (IsBeingDragged(object)) continue;
            const bool chest = IsChest(*mergeable);
            Slot* slot = chest ? FindSlotForChest() : FindFirstFreeSlot();
            // The pass goes on because the next item may still fit: on a full board food finds
            // nothing, yet a chest below it can join a chest already there.
            if (!slot) continue;
            // The item leaves the list before the stack is laid out again; otherwise ShowWaiting
            // would count it and start a tween pulling it back to the stack while it flies to its
            // slot.
            pendingObjects.erase(pendingObjects.begin() + i);
            SetWaitingLook(*object, false);
            ShowWaiting();
            if (chest)
                MoveToSlotChest(*mergeable, *slot);
            else
                MoveToSlot(*mergeable, *slot);
        }
        co_await eng::WaitSeconds{checkInterval};
    }
}

void ResourceSpawner::DumpState(nlohmann::json& self) const {
    self["pending"] = WaitingCount();
}

// Writes into board.waiting, creating either level when absent. Items keep the list's order,
// oldest first, so the last one is the top of the stack.
void ResourceSpawner::DumpSections(nlohmann::json& root) const {
    nlohmann::json& waiting = root["board"]["waiting"];
    waiting["count"] = WaitingCount();
    waiting["label"] = waitingCount ? waitingCount->text : std::string();
    if (const eng::RectTransform* place = waitingPlace.Get()) {
        waiting["screen"] = ScreenJson(*place);
        waiting["rect"] = ScreenRectJson(*place);
    }
    nlohmann::json items = nlohmann::json::array();
    for (const auto& o : pendingObjects) {
        const eng::GameObject* object = o.Get();
        const MergeableObject* m = object ? object->GetComponent<MergeableObject>() : nullptr;
        // The same objects that WaitingCount leaves out as dying are left out here, so a dump does
        // not list them as waiting.
        if (!m || object->IsDestroyPending()) continue;
        nlohmann::json item = {{"name", object->name()}};
        if (const MergeItemData* data = m->ItemData()) item["level"] = data->level;
        if (const auto* rect = object->GetComponent<eng::RectTransform>()) item["rect"] = ScreenRectJson(*rect);
        items.push_back(std::move(item));
    }
    waiting["items"] = std::move(items);
}

void ResourceSpawner::MoveToSlot(MergeableObject& mergeable, Slot& slot) {
    // Linked before it flies: the slot is taken from now on, so nothing else lands there.
    mergeable.SetSlot(&slot);
    // The slot is asked for again on landing, because the item may have changed or lost its slot
    // in flight; without one it does not settle.
    mergeable.FlyInto(slot, [](MergeableObject& item) {
        if (Slot* home = item.CurrentSlot()) item.SettleIn(*home);
    });
    MergeableObject::TriggerSetted();
}

void ResourceSpawner::MoveToSlotChest(MergeableObject& mergeable, Slot& slot) {
    // A free slot is reserved for the flight like any item's; a chest to join keeps its own.
    if (slot.IsFree()) mergeable.SetSlot(&slot);
    // The spawner or the slot may be destroyed during the flight. Weak handles let the landing see
    // that and do nothing, where plain pointers would dangle.
    eng::Ref<ResourceSpawner> self(this);
    eng::Ref<Slot> target(&slot);
    mergeable.FlyInto(slot, [self, target](MergeableObject& chest) {
        if (self && target) self->LandChest(chest, *target);
    });
    MergeableObject::TriggerSetted();
}

// Settles what a chest does on arrival, judged by the slot as it is now and not as it was at
// take-off: it settles in, pours its taps into the chest there, or looks for another place.
void ResourceSpawner::LandChest(MergeableObject& chest, Slot& slot) {
    MergeableObject* occupant = slot.CurrentObject();
    // A chest that is going away this frame cannot keep the taps poured into it.
    if (occupant && occupant != &chest && occupant->gameObject()->IsDestroyPending()) occupant = nullptr;
    // The first case is a chest landing in the slot it reserved. The second is one whose target
    // chest has vanished in flight, leaving an open slot it can take over.
    if (occupant == &chest || (!occupant && !slot.IsLocked())) {
        chest.SetSlot(&slot);
        chest.SettleIn(slot);
        return;
    }
    // A chest flying to a contract is leaving the board: its taps would go with it.
    auto* into = occupant && !occupant->IsHandedIn() ? occupant->GetComponent<MergeSpawner>() : nullptr;
    auto* from = chest.GetComponent<MergeSpawner>();
    if (into && from && IsChest(*occupant)) {
        // The taps are handed over before the arriving chest is destroyed, so the count is read
        // while its spawner still exists.
        into->AddClicks(from->ClickCount());
        eng::Destroy(chest.gameObject());
        return;
    }
    // The chest it was to join is gone and its slot taken: it looks for a place again.
    Place(*chest.gameObject(), chest);
    // Place may have put the chest on the waiting list, and the earlier retry routine may have
    // ended while it flew.
    if (!pendingObjects.empty()) StartRoutine(CheckPending());
}
