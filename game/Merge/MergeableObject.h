#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunEvent.h"
#include "engine/math/Vec3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Sprite.h"

namespace eng {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
} // namespace eng

class MergeItemData;
class Slot;

// One item on the merge board: a picture the player drags from its slot onto another. Over an
// empty open slot it moves there; over an equal item it merges, the item dropped on becoming the
// next level; a gun and a car make a car on the battlefield; anything else slides back.
class MergeableObject : public eng::Component,
                        public eng::BeginDragHandler,
                        public eng::DragHandler,
                        public eng::EndDragHandler {
public:
    // After every change of the board's items: merges here, new items from the spawners.
    static const eng::RunEvent<> IsSetted;
    // With the gun item a car merge takes, before it is removed.
    static const eng::RunEvent<MergeableObject*> OnMergeableObjectChanged;
    static const eng::RunEvent<> OnMergeSuccess;
    // With the item two equal items have just become, already at its new level.
    static const eng::RunEvent<MergeableObject*> OnMerged;
    // An item started or stopped counting as on the board while the board's items stayed the
    // same: it landed in its slot, or a contract took it and it is flying off.
    static const eng::RunEvent<> OnAvailabilityChanged;

    eng::Event<> OnDragStart;
    // Let go outside every slot, or moved into an empty one.
    eng::Event<> OnMergeFailed;

    const MergeItemData* _itemData = nullptr;
    // The two-gun car's picture once it holds one gun.
    eng::Sprite secondStateVan;

    const MergeItemData* ItemData() const { return _itemData; }
    // New data and picture; raises OnMergeSuccess, then IsSetted.
    void SetItemData(const MergeItemData* newData);
    // New data and picture, raising nothing.
    void Initialize(const MergeItemData* data);
    // Shows the data's icon in the first image of the item, and its level in the "Level" label.
    void UpdateVisual();
    // Empties the item's old slot and links the item and `slot` both ways; the caller moves it.
    void SetSlot(Slot* slot);
    Slot* CurrentSlot() const;
    static void TriggerSetted() { IsSetted.Raise(); }

    // Flies from where it is to `slot`'s place and runs `land` there, then raises
    // OnAvailabilityChanged: the board counts it from its landing on. A flight cut short (an equal item dropped onto
    // it, the player grabbing it) lands it at once, so an item never stays between two places.
    void FlyInto(Slot& slot, std::function<void(MergeableObject&)> land);
    bool IsFlying() const { return _flight.IsActive(); }
    // Ends a flight now, landing as it would have at its end; nothing when it is not flying.
    void Land();
    // Rests in the slot: a child of it, at its centre.
    void SettleIn(Slot& slot);

    // Taken by a contract and flying off the board: it can no longer be dragged, its slot
    // refuses drops, and it keeps the slot until it has arrived.
    void LockForHandIn();
    bool IsHandedIn() const { return _handedIn; }
    // Still there for whoever counts the board: neither going away this frame nor handed in.
    bool IsAvailable() const;
    // On the board for a contract: available and resting, not still flying into its slot.
    bool IsOnBoard() const { return IsAvailable() && !IsFlying(); }

    // An Auto item holding fewer than two guns.
    bool CanAcceptMoreWeapons() const;
    void AddWeapon(int weaponIndex);
    const std::vector<int>& StoredWeaponIndices() const { return _storedWeaponIndices; }

    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;

    void DumpState(nlohmann::json& self) const override;

protected:
    void OnCreate() override;

private:
    void HandleDrop(Slot& slot);
    void MoveInto(Slot& slot);
    void MergeWith(MergeableObject& target);
    void Merge(MergeableObject& target);
    void LoadTwoGunCar(MergeableObject& target);
    void MakeCarWithGun(MergeableObject& target);
    // Shakes, then slides back to where the drag began and rejoins its slot.
    void ReturnToStart();
    // Slides back without the refusal shake.
    void SlideHome();
    // Rejoins the slot it was dragged from.
    void Rehome();
    void KillTweens();
    void PunchScale();
    void FinishFlight();
    eng::Image* MainImage() const;

    eng::Vec3 _startPosition;
    eng::Ref<eng::GameObject> _originalParent;
    eng::Ref<eng::CanvasGroup> _canvasGroup;
    eng::Ref<Slot> _currentSlot;
    std::vector<int> _storedWeaponIndices;
    bool _handedIn = false;
    eng::Tween _flight;
    std::function<void(MergeableObject&)> _landing;
};
