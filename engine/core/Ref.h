#pragma once
#include <cassert>
#include <cstddef>
#include <type_traits>

#include "engine/core/Object.h"

namespace eng {

// A handle to a scene object or component. It reads as absent (null) once the object is gone,
// so holding one across frames is always safe; a raw pointer never outlives the call it came from.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : id_(p ? static_cast<const Object*>(p)->Id() : ObjectId{}) {}
    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : id_(other.Id()) {}

    T* Get() const { return static_cast<T*>(Object::Resolve(id_)); }
    T* operator->() const {
        T* p = Get();
        assert(p && "handle to an object that is gone");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { id_ = {}; }
    ObjectId Id() const { return id_; }

private:
    ObjectId id_;
};

} // namespace eng
