#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace eng {
class Image;
class RectTransform;
} // namespace eng

class MergeableObject;

// One cell of the merge board. It holds at most one item, linked both ways with the item's own
// slot; a dropped item decides what happens, the slot itself does nothing.
class Slot : public eng::Component {
public:
    eng::Sprite lockSprite;
    eng::Sprite defaultSprite;
    // May be absent: the slot then only changes its state.
    eng::Ref<eng::Image> backgroundImage;

    // The item in the slot; an item destroyed at the end of a frame reads as none from then on.
    MergeableObject* CurrentObject() const { return currentObject_.Get(); }
    void SetCurrentObject(MergeableObject* item) { currentObject_ = item; }
    bool IsLocked() const { return isLocked_; }
    void SetLocked(bool locked);
    // Open and holding no item: where new items may land.
    bool IsFree() const { return !isLocked_ && !CurrentObject(); }
    eng::RectTransform* rectTransform() const;

    void DumpState(nlohmann::json& self) const override;

private:
    eng::Ref<MergeableObject> currentObject_;
    bool isLocked_ = false;
};
