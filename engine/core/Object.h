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

// Base of scene objects and components: registers itself so handles can find it while it lives.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }
    // Resolves an id to its object, or null once that object is gone.
    static Object* Resolve(ObjectId id);
    // How many objects are alive; tests use it to see nothing leaked.
    static std::size_t LiveCount();

private:
    ObjectId id_;
};

} // namespace eng
