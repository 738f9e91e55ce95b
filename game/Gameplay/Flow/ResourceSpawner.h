#pragma once
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Keeper.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace eng {
class GameObject;
class RectTransform;
class Template;
class Text;
} // namespace eng

class MergeableObject;
class Slot;
class TaskRequirement;

// Brings items from the battle onto the board: a drop appears on the board canvas where its
// battle object is on the screen and flies into a slot. A chest flies onto a chest already on
// the board and pours its taps in, or else into the first free slot; an item that finds no slot
// waits in a pending list and is placed by a retry every `checkInterval` seconds. Waiting items
// gather in one place beside the board, a stack with their count, clear of the battlefield;
// there they wait for a slot and are not dragged. A slot an item flies to is held for it until it
// lands, and nothing that reaches the board is thrown away.
class ResourceSpawner : public eng::Component, public eng::SceneKeeper<ResourceSpawner> {
public:
    const eng::Template* chests = nullptr;
    const eng::Template* food = nullptr;
    // Items made by construct contracts, by number from 1.
    std::vector<const eng::Template*> carTemplates;
    std::vector<const eng::Template*> weaponTemplates;
    // Where new items appear, on the board canvas.
    eng::Ref<eng::RectTransform> spawnParent;
    float checkInterval = 1.5f;
    std::vector<eng::Ref<eng::GameObject>> pendingObjects;
    // Where waiting items gather (their stack), and the label with their count ("×3").
    eng::Ref<eng::RectTransform> waitingPlace;
    eng::Ref<eng::Text> waitingCount;

    // Turns a battle position into a screen point (the scene sets it from its camera); without
    // it a world position's x and y are read as the screen point.
    std::function<eng::Vec2(eng::Vec3)> worldToScreen;

    void SpawnChest(eng::Vec3 spawnPosition);
    void SpawnFood(eng::Vec3 spawnPosition);
    // The item named by the contract's asset: "CreateCar2" brings the second car template's item.
    void SpawnCarByTask(const TaskRequirement& task, eng::Vec3 spawnPosition);
    void SpawnWeaponByTask(const TaskRequirement& task, eng::Vec3 spawnPosition);

    // The number after `prefix` in a construct contract's asset name, when there is one.
    static std::optional<int> ConstructNumber(std::string_view assetName, std::string_view prefix);

    // Items waiting for a slot now.
    int WaitingCount() const;

    void DumpState(nlohmann::json& self) const override;
    // The waiting stack goes to board.waiting: its count, where it is, and the items in it.
    void DumpSections(nlohmann::json& root) const override;

protected:
    void OnCreate() override;

private:
    void SpawnConstruct(const TaskRequirement& task, std::string_view prefix,
                        const std::vector<const eng::Template*>& templates, eng::Vec3 spawnPosition);
    void TrySpawn(const eng::Template* templ, eng::Vec3 spawnPosition);
    void Place(eng::GameObject& object, MergeableObject& mergeable);
    void Wait(eng::GameObject& object);
    // Lays the waiting items out as a stack, the latest on top, and shows their count.
    void ShowWaiting();
    static void SetWaitingLook(eng::GameObject& object, bool waiting);
    void MoveToSlot(MergeableObject& mergeable, Slot& slot);
    void MoveToSlotChest(MergeableObject& mergeable, Slot& slot);
    void LandChest(MergeableObject& chest, Slot& slot);
    Slot* FindFirstFreeSlot() const;
    Slot* FindSlotForChest() const;
    eng::Routine CheckPending();
};
