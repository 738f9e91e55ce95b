/*
 * Keeps the registry of live objects: construction takes a freed slot or appends one, and
 * destruction retires the slot's generation before offering it for reuse.
 */
#include "engine/core/Object.h"

namespace eng {

namespace {
// Slot 0 stays empty so a default id is the null id.
struct Registry {
    std::vector<ObjectSlot> slots{ObjectSlot{}};
    std::vector<uint32_t> free;
    std::size_t live = 0;
};

Registry& registry() {
    static Registry r;
    return r;
}
} // namespace

Object::Object() {
    auto& r = registry();
    uint32_t index;
    if (!r.free.empty()) {
        index = r.free.back();
        r.free.pop_back();
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back({});
        // push_back may have moved the array, so the copies that Resolve reads must be refreshed.
        slots_ = r.slots.data();
        slotCount_ = static_cast<uint32_t>(r.slots.size());
    }
    r.slots[index].object = this;
    id_ = {index, r.slots[index].generation};
    ++r.live;
}

Object::~Object() {
    auto& r = registry();
    ObjectSlot& s = r.slots[id_.index];
    s.object = nullptr;
    // Old ids stop matching: once slot 5 goes from generation 1 to 2, {5, 1} resolves to null.
    ++s.generation;
    r.free.push_back(id_.index);
    --r.live;
}

std::size_t Object::LiveCount() {
    return registry().live;
}

} // namespace eng
