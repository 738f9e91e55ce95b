#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/math/Vec2.h"
#include "game/Merge/MergeItemData.h"
#include "tests/support/UiFixture.h"

class GridManager;
class MergeableObject;
class MergeSpawner;
class PlayerBase;
class Slot;

// A 4 x 4 board (the last four slots locked) on the test canvas with a drag root, the car keeper
// with a base of three car templates, small item chains and the shared board events counted.
class MergeBoardFixture : public UiFixture {
protected:
    using ItemType = MergeItemData::ItemType;

    MergeBoardFixture();
    ~MergeBoardFixture() override;

    // Builds the grid: the board keeper's first frame.
    void BuildBoard(int lockedSlots = 4);

    // The item asset of a kind and level made for the test (chains: Rubber 1-3, Metal 1-2,
    // Water 1, Weapon 1-4 and Auto 1-3 with spawn index level - 1, Chest 1).
    const MergeItemData& Data(ItemType type, int level);
    const eng::Template& ItemTemplate(ItemType type, int level);
    // A chest with the given taps, items per tap and pool: chances for Rubber 1, Metal 1, Water 1.
    const eng::Template& ChestTemplate(int taps, int perTap, std::vector<int> chances = {1});

    // Puts a copy of the item into a slot, linked both ways, as the spawners do.
    MergeableObject* Put(ItemType type, int level, int slot);
    MergeableObject* Put(const eng::Template& item, int slot);
    // Fills every empty open slot with a Water 1 item.
    void FillFreeSlots();

    Slot& SlotAt(int index);
    MergeableObject* ItemAt(int index);
    eng::Vec2 Center(int slot);
    // A drag from one slot's centre to another's, or to any screen point.
    void Drag(int from, int to);
    void DragTo(int from, eng::Vec2 to);
    // Runs frames until every slide and flight has ended.
    void Settle() { Frames(60); }
    int CountNamed(const std::string& name);

    GridManager* grid = nullptr;
    eng::RectTransform* dragRoot = nullptr;
    PlayerBase* base = nullptr;
    int isSetted = 0, mergeSuccess = 0, objectChanged = 0;
    std::vector<ItemType> changedKinds;

private:
    eng::Template slotTemplate_;
    std::deque<MergeItemData> data_;
    std::deque<eng::Template> templates_;
    std::deque<eng::Template> carTemplates_;
};
