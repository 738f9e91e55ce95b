#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunEvent.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Sprite.h"
#include "game/Merge/SpawnableItem.h"

namespace eng {
class Image;
class RectTransform;
} // namespace eng

class Slot;

// A chest on the board: each tap spends one of its taps and sends items drawn from its pool
// flying into the first free slots. A tap that would not find room is refused with a shake and
// a red flash, as is every tap of a chest whose pool can produce nothing; the chest leaves once
// its last tap's items are out.
class MergeSpawner : public eng::Component, public eng::PointerClickHandler {
public:
    std::vector<SpawnableItem> _spawnPool;
    int _spawnPerClick = 1;
    eng::Ref<eng::Image> _icon;
    // By taps left: 0 for four or more, 1 for two or three, 2 for one or none.
    std::vector<eng::Sprite> _sprites;
    int _maxClicks = 3;

    // Raised whenever the taps left change.
    eng::Event<> OnClickUpdate;
    // Every chest's tap that opens it, with the chest, its taps left already counted down.
    static const eng::RunEvent<MergeSpawner*> OnChestOpened;

    int ClickCount() const { return _clickCount; }
    // More taps: a chest that lands on this one pours its taps in.
    void AddClicks(int click);

    void OnPointerClick(eng::PointerEventData& e) override;
    void DumpState(nlohmann::json& self) const override;

protected:
    void OnCreate() override;

private:
    int CountFreeSlots() const;
    Slot* FindFirstFreeSlot() const;
    const SpawnableItem* GetRandomItemFromPool() const;
    void PlayFailedSpawnAnimation();
    void UpdateVisual();
    eng::Routine SpawnMultipleObjects();
    void SpawnOne(const SpawnableItem& entry, Slot& slot);

    // The board's drag root, where new items fly.
    eng::Ref<eng::RectTransform> _spawnParent;
    int _clickCount = 0;
    // The picture's own colour: a flash always returns to it, even when one flash cuts another.
    eng::Color _iconColor;
    // The warning about a pool that can produce nothing is given once per chest.
    bool _warnedEmptyPool = false;
};
