/*
 * Switches a cell's lock together with its picture, and reports the lock and the presence of an
 * item for state dumps.
 */
#include "game/Merge/Slot.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Merge/MergeableObject.h"

void Slot::SetLocked(bool locked) {
    isLocked_ = locked;
    if (eng::Image* image = backgroundImage.Get()) image->sprite = locked ? lockSprite : defaultSprite;
}

eng::RectTransform* Slot::rectTransform() const {
    return GetComponent<eng::RectTransform>();
}

void Slot::DumpState(nlohmann::json& self) const {
    self["locked"] = isLocked_;
    // Reported separately from the lock, since locking a slot does not remove its item.
    self["hasItem"] = CurrentObject() != nullptr;
}
