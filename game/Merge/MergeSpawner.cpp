/*
 * Turns taps on a chest into board items. OnPointerClick lands a chest still in flight, checks the
 * pool and the free slots, and either shakes the chest in refusal or takes one tap off and starts
 * SpawnMultipleObjects. That routine draws the items one by one and sends each flying to the first
 * free slot; a batch that runs to its end with no taps left destroys the chest. Taps and AddClicks
 * share _clickCount, which also picks the chest's picture.
 */
#include "game/Merge/MergeSpawner.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Gameplay/Flow/LevelTally.h"
#include "game/Merge/GridManager.h"
#include "game/Merge/MergeableObject.h"
#include "game/Merge/Slot.h"

namespace {
constexpr float kBetweenItemsSeconds = 0.15f;
constexpr float kFlashSeconds = 0.15f;
} // namespace

const eng::RunEvent<MergeSpawner*> MergeSpawner::OnChestOpened;

void MergeSpawner::OnCreate() {
    _clickCount = _maxClicks;
    // Kept before any flash, so a refusal that comes in the middle of a red flash still fades back
    // to the resting colour.
    if (eng::Image* icon = _icon.Get()) _iconColor = icon->color;
    eng::GameObject* dragRoot = eng::Engine::Get().Find("DragRoot");
    eng::RectTransform* rect = dragRoot ? dragRoot->GetComponent<eng::RectTransform>() : nullptr;
    if (!rect) eng::Log::Error("MergeSpawner: Не найден RectTransform на DragRoot.");
    // Left empty when the lookup fails, and every tap is then ignored.
    _spawnParent = rect;
}

void MergeSpawner::AddClicks(int click) {
    _clickCount += click;
    OnClickUpdate.Raise();
    UpdateVisual();
}

int MergeSpawner::CountFreeSlots() const {
    GridManager* grid = GridManager::Instance();
    return grid ? grid->FreeSlotCount() : 0;
}

Slot* MergeSpawner::FindFirstFreeSlot() const {
    GridManager* grid = GridManager::Instance();
    return grid ? grid->FirstFreeSlot() : nullptr;
}

const SpawnableItem* MergeSpawner::GetRandomItemFromPool() const {
    return SpawnableItem::Draw(_spawnPool);
}

void MergeSpawner::UpdateVisual() {
    eng::Image* icon = _icon.Get();
    if (!icon) return;
    // Four or more taps show sprite 0, three or two sprite 1, fewer sprite 2; with a shorter
    // sprite list the picture stays as it was.
    const size_t index = _clickCount >= 4 ? 0 : _clickCount >= 2 ? 1 : 2;
    if (index < _sprites.size()) icon->sprite = _sprites[index];
}

void MergeSpawner::OnPointerClick(eng::PointerEventData&) {
    // Tapped on its way in: it lands first, so the tap's refusal shake cannot end its flight
    // halfway. Landing by pouring its taps into another chest, it is gone.
    if (auto* item = GetComponent<MergeableObject>()) item->Land();
    if (gameObject()->IsDestroyPending()) return;
    if (!_spawnParent || _clickCount <= 0) return;
    // A pool that can give nothing refuses the tap like a full board, instead of spending it.
    const bool empty = !SpawnableItem::CanProduce(_spawnPool);
    if (empty && !_warnedEmptyPool) {
        eng::Log::Warning("MergeSpawner: the chest's pool can produce nothing; its taps are refused");
        _warnedEmptyPool = true;
    }
    // The whole batch must fit: with 3 items per tap and 2 free slots the tap is refused and not
    // spent.
    if (empty || CountFreeSlots() < _spawnPerClick) {
        ++LevelTally::Get().chestTapsRefused;
        PlayFailedSpawnAnimation();
        return;
    }
    // Taken off before the routine starts, so listeners read the new count and a chest on its last
    // tap accepts no other while its items come out.
    if (--_clickCount == 0) ++LevelTally::Get().chestsOpened;
    OnClickUpdate.Raise();
    OnChestOpened.Raise(this);
    StartRoutine(SpawnMultipleObjects());
    UpdateVisual();
    MergeableObject::TriggerSetted();
}

eng::Routine MergeSpawner::SpawnMultipleObjects() {
    for (int i = 0; i < _spawnPerClick; ++i) {
        const SpawnableItem* entry = GetRandomItemFromPool();
        if (!entry || !entry->Template) co_return;
        // Looked up anew for each item: SpawnOne has taken the previous slot, and the board can
        // change during the pause.
        Slot* slot = FindFirstFreeSlot();
        if (!slot || !_spawnParent) co_return;
        SpawnOne(*entry, *slot);
        co_await eng::WaitSeconds{kBetweenItemsSeconds};
    }
    // Read after the last pause, so taps added by AddClicks in the meantime keep the chest alive.
    if (_clickCount <= 0) eng::Destroy(gameObject());
}

void MergeSpawner::DumpState(nlohmann::json& self) const {
    self["taps"] = _clickCount;
}

void MergeSpawner::PlayFailedSpawnAnimation() {
    eng::Tweens::Kill(gameObject());
    if (auto* rect = GetComponent<eng::RectTransform>())
        eng::Tweens::ShakeAnchorPos(*rect, 0.3f, {20, 0}, 10, 0, false, true);
    if (eng::Image* icon = _icon.Get())
        eng::Tweens::NewSequence()
            .Append(eng::Tweens::ColorTo(*icon, eng::Color::Red(), kFlashSeconds))
            .Append(eng::Tweens::ColorTo(*icon, _iconColor, kFlashSeconds));
}

void MergeSpawner::SpawnOne(const SpawnableItem& entry, Slot& slot) {
    eng::RectTransform* parent = _spawnParent.Get();
    eng::GameObject* copy = entry.Template->Instantiate(parent->gameObject());
    auto* rect = copy->GetComponent<eng::RectTransform>();
    const eng::Vec3 chest = transform().position();
    // The chest's position is converted into the parent's local space, so the item sets out from
    // the chest.
    if (rect)
        rect->SetAnchoredPosition(
            GetComponent<eng::RectTransform>() ? parent->ScreenPointToLocalPoint({chest.x, chest.y}) : eng::Vec2{});
    copy->transform().SetLocalScale({1, 1, 1});
    MergeableObject* item = copy->GetComponent<MergeableObject>();
    if (!item) return;
    // Linked before it flies, so the slot counts as taken from now on.
    item->SetSlot(&slot);
    // The landing asks the item for its slot instead of reusing `slot`, so it settles where it is
    // linked by then, or not at all without a link.
    item->FlyInto(slot, [](MergeableObject& landed) {
        if (Slot* home = landed.CurrentSlot()) landed.SettleIn(*home);
    });
}
