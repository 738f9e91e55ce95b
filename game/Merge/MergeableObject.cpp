/*
 * Carries one board item through a drag, from the grab to the drop, and turns the drop into a
 * move, a merge, a car or a slide back. OnBeginDrag lifts the item to the drag root and records
 * its start position and home; OnEndDrag looks for a slot under the pointer, and HandleDrop and
 * MergeWith choose the outcome. A refusal runs ReturnToStart, SlideHome and Rehome in turn, all
 * resting on what the grab recorded. Flights into a slot end in FinishFlight, whether they run
 * their full time or Land cuts them short. A destroyed item lingers for a while, which is why the
 * handlers ask IsDestroyPending.
 */
#include "game/Merge/MergeableObject.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/Cars/CarManager.h"
#include "game/Gameplay/Flow/LevelTally.h"
#include "game/Merge/GridManager.h"
#include "game/Merge/ItemTier.h"
#include "game/Merge/MergeItemData.h"
#include "game/Merge/MergeRule.h"
#include "game/Merge/Slot.h"

const eng::RunEvent<> MergeableObject::IsSetted;
const eng::RunEvent<MergeableObject*> MergeableObject::OnMergeableObjectChanged;
const eng::RunEvent<> MergeableObject::OnMergeSuccess;
const eng::RunEvent<MergeableObject*> MergeableObject::OnMerged;
const eng::RunEvent<> MergeableObject::OnAvailabilityChanged;

void MergeableObject::OnCreate() {
    // A group already on the object is reused; otherwise one is added, because dragging and
    // handing in both work by switching its blocksRaycasts.
    eng::CanvasGroup* group = GetComponent<eng::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<eng::CanvasGroup>();
    _canvasGroup = group;
}

void MergeableObject::SetItemData(const MergeItemData* newData) {
    _itemData = newData;
    UpdateVisual();
    OnMergeSuccess.Raise();
    IsSetted.Raise();
}

void MergeableObject::Initialize(const MergeItemData* data) {
    _itemData = data;
    UpdateVisual();
}

eng::Image* MergeableObject::MainImage() const {
    return gameObject()->GetComponentInChildren<eng::Image>(true);
}

void MergeableObject::UpdateVisual() {
    // Without data the item keeps whatever picture and number it had. An empty icon likewise
    // leaves the old sprite in place, and a missing label or badge is skipped.
    if (!_itemData) return;
    eng::Image* image = MainImage();
    if (image && !_itemData->icon.empty()) image->sprite = _itemData->icon;
    if (eng::Transform* label = transform().Find("Level"))
        if (auto* text = label->gameObject().GetComponent<eng::Text>()) text->text = std::to_string(_itemData->level);
    // The badge under the number takes the level's colour.
    if (eng::Transform* badge = transform().Find("LevelBadge"))
        if (auto* back = badge->gameObject().GetComponent<eng::Image>()) back->color = ItemTier::Of(_itemData->level);
}

void MergeableObject::SetSlot(Slot* slot) {
    // The old slot is emptied only while it still names this item, so a slot that another item has
    // taken since keeps its new occupant. Passing null just unlinks the item.
    if (Slot* old = _currentSlot.Get(); old && old->CurrentObject() == this) old->SetCurrentObject(nullptr);
    _currentSlot = slot;
    if (slot) slot->SetCurrentObject(this);
}

Slot* MergeableObject::CurrentSlot() const {
    return _currentSlot.Get();
}

void MergeableObject::SettleIn(Slot& slot) {
    transform().SetParent(&slot.transform(), false);
    transform().SetLocalPosition({});
}

bool MergeableObject::CanAcceptMoreWeapons() const {
    // With no gun or one gun stored there is still room; at two the car is full. AddWeapon does
    // not check this itself.
    return _itemData && _itemData->type == MergeItemData::ItemType::Auto && _storedWeaponIndices.size() < 2;
}

void MergeableObject::AddWeapon(int weaponIndex) {
    _storedWeaponIndices.push_back(weaponIndex);
}

void MergeableObject::LockForHandIn() {
    // Set before the event goes out, so that listeners who recount the board already find
    // IsAvailable false.
    _handedIn = true;
    if (eng::CanvasGroup* group = _canvasGroup.Get()) group->blocksRaycasts = false;
    OnAvailabilityChanged.Raise();
}

bool MergeableObject::IsAvailable() const {
    return !_handedIn && !gameObject()->IsDestroyPending();
}

void MergeableObject::OnBeginDrag(eng::PointerEventData&) {
    if (_handedIn) return;
    // Grabbed on its way in: it lands first, and the drag starts from where it landed. A chest
    // that lands by pouring its taps into another is gone, and there is nothing left to drag.
    Land();
    if (gameObject()->IsDestroyPending()) return;
    OnDragStart.Raise();
    // Asked before KillTweens, which would wipe out the answer.
    const bool sliding = eng::Tweens::IsTweening(gameObject());
    KillTweens();
    // Starting from the slot ends a slide back that was still running. An item without a slot
    // (one waiting for room) starts where it is, unless it was sliding back to where it waited.
    if (Slot* slot = _currentSlot.Get())
        transform().SetPosition(slot->transform().position());
    else if (sliding)
        transform().SetPosition(_startPosition);
    eng::GameObject* parent = gameObject()->parent();
    // The slot the item really sits under wins over the remembered one. Under any other parent the
    // remembered slot stays.
    if (Slot* slot = parent ? parent->GetComponent<Slot>() : nullptr) _currentSlot = slot;
    // Caught again while sliding back it is still under the drag root; its home is its slot.
    Slot* home = _currentSlot.Get();
    // An item without a slot returns to the parent it had when it was grabbed.
    _originalParent = home ? home->gameObject() : parent;
    if (GridManager* grid = GridManager::Instance(); grid && grid->DragRoot())
        transform().SetParent(&grid->DragRoot()->transform(), true);
    // Taken only after running tweens are ended and the item is back in its place, so a grab in
    // the middle of a slide does not make that halfway point the new start. SlideHome moves back
    // to this position.
    _startPosition = transform().position();
    // The pointer must see what lies under the dragged item.
    if (eng::CanvasGroup* group = _canvasGroup.Get()) group->blocksRaycasts = false;
}

void MergeableObject::OnDrag(eng::PointerEventData& e) {
    if (_handedIn || gameObject()->IsDestroyPending()) return;
    transform().SetPosition({e.position.x, e.position.y, 0});
}

void MergeableObject::OnEndDrag(eng::PointerEventData& e) {
    if (_handedIn || gameObject()->IsDestroyPending()) return;
    if (eng::CanvasGroup* group = _canvasGroup.Get()) group->blocksRaycasts = true;
    // The first hit that itself carries a Slot takes the drop. Other hits are passed over, so a
    // picture lying on top of a slot does not hide it.
    for (const eng::RaycastResult& hit : eng::EventSystem::current().RaycastAll(e.position)) {
        eng::GameObject* object = hit.gameObject.Get();
        if (Slot* slot = object ? object->GetComponent<Slot>() : nullptr) {
            HandleDrop(*slot);
            return;
        }
    }
    OnMergeFailed.Raise();
    ReturnToStart();
}

void MergeableObject::HandleDrop(Slot& slot) {
    MergeableObject* target = slot.CurrentObject();
    // A slot whose item is flying to a contract stays reserved until the item has arrived.
    if (slot.IsLocked() || &slot == _currentSlot.Get() || (target && target->IsHandedIn())) {
        // Letting go over the item's own slot counts as a refusal too: it shakes and slides back
        // like any other.
        ReturnToStart();
        return;
    }
    if (target && target != this) {
        MergeWith(*target);
        return;
    }
    // Raised before the links change, so a listener that asks CurrentSlot still gets the slot the
    // item came from, if it had one.
    OnMergeFailed.Raise();
    MoveInto(slot);
}

void MergeableObject::MoveInto(Slot& slot) {
    // This changes only the links; the two lines after it take the item from the drag root into
    // the slot and centre it there.
    SetSlot(&slot);
    transform().SetParent(&slot.transform(), false);
    transform().SetLocalPosition({});
}

void MergeableObject::MergeWith(MergeableObject& target) {
    // The rule's two special outcomes come first. Whatever it leaves over is either a plain gun
    // and car, tested below, or a pair that does not combine.
    switch (MergeRule::Decide(_itemData, target._itemData)) {
    case MergeRule::Outcome::Merge: Merge(target); return;
    case MergeRule::Outcome::LoadTwoGunCar: LoadTwoGunCar(target); return;
    default: break;
    }
    auto kind = [](const MergeableObject& m) {
        return MergeItemData::TypeName(m._itemData ? m._itemData->type : MergeItemData::ItemType::None);
    };
    eng::Log::Info(std::string("Checking combo: ") + kind(*this) + " + " + kind(target));
    if (MergeRule::IsGunAndCar(_itemData, target._itemData))
        MakeCarWithGun(target);
    else
        ReturnToStart();
}

void MergeableObject::Merge(MergeableObject& target) {
    // The dragged item's chain decides what the two become; the item dropped on stays.
    ++LevelTally::Get().merges;
    // An item dropped onto one still flying in lands that one in its slot, where it belongs.
    target.Land();
    target.SetItemData(_itemData->nextLevelData);
    // Ends what still runs on the target before the punch starts. A flight has to have landed by
    // now, which the call to Land above sees to.
    target.KillTweens();
    target.PunchScale();
    // The dragged item's old slot is not emptied by hand: its reference reads as none once the
    // item is gone at the end of the frame.
    eng::Destroy(gameObject());
    OnMerged.Raise(&target);
    IsSetted.Raise();
    OnMergeSuccess.Raise();
}

void MergeableObject::LoadTwoGunCar(MergeableObject& target) {
    // Either of the two may be the dragged one, so the roles are sorted out first and the rest
    // works on car and gun.
    const bool carIsDragged = MergeRule::IsTwoGunCar(_itemData);
    MergeableObject& car = carIsDragged ? *this : target;
    MergeableObject& gun = carIsDragged ? target : *this;
    // Worked out before the gun is stored, so that a missing CarManager leaves both items as they
    // were. A car holding one gun gives 1 + 1 = 2 and completes; an empty one gives 0 + 1 = 1 and
    // only loads.
    const bool completes = car._storedWeaponIndices.size() + 1 >= 2;
    if (completes && !CarManager::Instance()) {
        eng::Log::Error("MergeableObject: no car keeper to make the car; the items stay");
        ReturnToStart();
        return;
    }
    car.AddWeapon(gun._itemData->spawnIndex);
    if (car._storedWeaponIndices.size() >= 2) {
        // The guns are passed in the order they were loaded, the earlier one first.
        CarManager::Instance()->SpawnCar(car._itemData->spawnIndex, car._storedWeaponIndices[0],
                                         car._storedWeaponIndices[1]);
        eng::Destroy(car.gameObject());
    }
    OnMergeableObjectChanged.Raise(&gun);
    eng::Destroy(gun.gameObject());
    if (eng::Image* image = car.MainImage(); image && !secondStateVan.empty()) image->sprite = secondStateVan;
    // A car that was dragged onto its first gun goes home to its own slot instead of resting
    // under the drag root.
    if (carIsDragged && !car.gameObject()->IsDestroyPending()) SlideHome();
    IsSetted.Raise();
}

void MergeableObject::MakeCarWithGun(MergeableObject& target) {
    // Checked before anything is raised or destroyed, so a refusal costs the player neither item.
    if (!CarManager::Instance()) {
        eng::Log::Error("MergeableObject: no car keeper to make the car; the items stay");
        ReturnToStart();
        return;
    }
    // The pair has already passed IsGunAndCar, so asking the dragged item alone settles which is
    // which.
    const bool gunIsDragged = _itemData->type == MergeItemData::ItemType::Weapon;
    MergeableObject& gun = gunIsDragged ? *this : target;
    MergeableObject& car = gunIsDragged ? target : *this;
    OnMergeableObjectChanged.Raise(&gun);
    CarManager::Instance()->SpawnCar(car._itemData->spawnIndex, gun._itemData->spawnIndex);
    // Both items go, whichever was dragged; their data has been read for the car by this point.
    eng::Destroy(target.gameObject());
    eng::Destroy(gameObject());
    IsSetted.Raise();
    OnMergeSuccess.Raise();
}

void MergeableObject::DumpState(nlohmann::json& self) const {
    // An item without data is dumped as type None at level 0, and the stored guns appear only when
    // there are some.
    self["type"] = MergeItemData::TypeName(_itemData ? _itemData->type : MergeItemData::ItemType::None);
    self["level"] = _itemData ? _itemData->level : 0;
    if (!_storedWeaponIndices.empty()) self["storedWeaponIndices"] = _storedWeaponIndices;
}

namespace {
constexpr float kFlightSeconds = 0.4f;
// A refused drop plays this shake and then the slide, 0.3 + 0.25 = 0.55 seconds until the item is
// home.
constexpr float kShakeSeconds = 0.3f;
constexpr float kSlideSeconds = 0.25f;
constexpr float kPunchSeconds = 0.3f;
} // namespace

void MergeableObject::FlyInto(Slot& slot, std::function<void(MergeableObject&)> land) {
    // A new flight replaces the old one together with its landing, so a landing that has not run
    // yet is dropped.
    _flight.Kill();
    _landing = std::move(land);
    // The tween holds a Ref instead of a bare pointer, because the item may be destroyed before
    // the flight ends. The shake and the slide below do the same.
    eng::Ref<MergeableObject> self(this);
    _flight = eng::Tweens::Move(transform(), slot.transform().position(), kFlightSeconds)
                  .SetEase(eng::Ease::OutBack)
                  .OnComplete([self] {
                      if (MergeableObject* item = self.Get()) item->FinishFlight();
                  });
}

void MergeableObject::Land() {
    // Completing the tween runs its OnComplete, so an early landing takes the same path through
    // FinishFlight as a full flight.
    if (_flight.IsActive()) _flight.Complete();
}

void MergeableObject::FinishFlight() {
    // Cleared first, so that IsFlying is already false when the landing and the listeners ask
    // whether the item is on the board.
    _flight = {};
    // The landing is moved out before it is called, so it runs at most once, and a flight started
    // from inside it keeps its own landing.
    if (auto land = std::exchange(_landing, {})) land(*this);
    OnAvailabilityChanged.Raise();
}

void MergeableObject::KillTweens() {
    eng::Tweens::Kill(gameObject());
}

void MergeableObject::PunchScale() {
    eng::Tweens::PunchScale(transform(), {0.2f, 0.2f, 0.2f}, kPunchSeconds, 10, 1);
}

void MergeableObject::ReturnToStart() {
    // Ends other movement first, so the shake does not compete with it for the position.
    KillTweens();
    eng::Ref<MergeableObject> self(this);
    eng::Tweens::ShakePosition(transform(), kShakeSeconds, {20, 0, 0}, 10, 90, false, true).OnComplete([self] {
        if (MergeableObject* item = self.Get()) item->SlideHome();
    });
}

void MergeableObject::SlideHome() {
    eng::Ref<MergeableObject> self(this);
    eng::Tweens::Move(transform(), _startPosition, kSlideSeconds).SetEase(eng::Ease::OutBack).OnComplete([self] {
        if (MergeableObject* item = self.Get()) item->Rehome();
    });
}

void MergeableObject::Rehome() {
    // The item keeps its place on screen while it changes parent. If its home is gone, it stays
    // under its present parent.
    if (eng::GameObject* parent = _originalParent.Get()) transform().SetParent(&parent->transform(), true);
}
