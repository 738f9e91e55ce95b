#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// The identity of a live engine object: a slot and the generation it had when the object was
// registered. A slot is reused only with a new generation, so an old id never resolves again.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr bool IsNull() const { return index == 0; }
};

class Object;

// A place in the registry of live objects: the object there, and the generation an id must carry
// to resolve to it.
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

// Base of scene objects and components: registers itself so handles can find it while it lives.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }
    // Resolves an id to its object, or null once that object is gone. Inline: every handle read
    // comes through here.
    static Object* Resolve(ObjectId id) {
        if (id.index == 0 || id.index >= slotCount_) return nullptr;
        const ObjectSlot& s = slots_[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }
    // How many objects are alive; tests use it to see nothing leaked.
    static std::size_t LiveCount();

private:
    // The registry's slots as they are now, kept beside it for Resolve; plain values, so they
    // hold before any object is made.
    static inline const ObjectSlot* slots_ = nullptr;
    static inline uint32_t slotCount_ = 0;

    ObjectId id_;
};

} // namespace eng
