#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Keeper.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace eng {
class Template;
} // namespace eng

class Slot;

// The board keeper of a level: builds the grid of slots on its first frame and lists them in
// board order. Everything that scans the board walks Slots() in that order.
class GridManager : public eng::Component, public eng::SceneKeeper<GridManager> {
public:
    // Parent of the slots; its layout arranges them in creation order.
    eng::Ref<eng::RectTransform> _slotRoot;
    const eng::Template* _slotTemplate = nullptr;
    // Parent of an item while it is dragged, drawn above the slots.
    eng::Ref<eng::RectTransform> _dragRoot;
    int _columns = 4;
    int _rows = 4;
    // Slots counted from the end that take no item.
    int lockedSlotCount = 4;

    eng::RectTransform* DragRoot() const { return _dragRoot.Get(); }
    const std::vector<eng::Ref<Slot>>& Slots() const { return _slots; }
    int LockedSlotCount() const { return lockedSlotCount; }
    // Free slots (open, no item) in board order: the first of them, and how many there are.
    Slot* FirstFreeSlot() const;
    int FreeSlotCount() const;
    // The board order index of a slot; -1 for none or a slot of no board.
    int IndexOf(const Slot* slot) const;

    // Replaces the grid with rows x columns slots, the last LockedSlotCount() of them locked.
    void GenerateGrid(int rows, int columns);
    // Fewer locked slots for the next grid, not below none; a grid already built keeps its state.
    void UnlockSlots(int count);

    // The "board" section: every slot in board order with its state and item.
    void DumpSections(nlohmann::json& root) const override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    std::vector<eng::Ref<Slot>> _slots;
};
