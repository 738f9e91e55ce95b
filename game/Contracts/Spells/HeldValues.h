#pragma once
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

// Values a spell changes on scene objects for a while. Each object's value is remembered once,
// from before its first change, so a second change while one is in force still ends where the
// first began; objects gone by the restore are skipped.
template <typename T>
class HeldValues {
public:
    using Entries = std::vector<std::pair<eng::Ref<T>, float>>;

    const Entries& entries() const { return _entries; }

    // Remembers the object's value unless it is remembered already.
    void Remember(T& object, float value) {
        const bool known = std::any_of(_entries.begin(), _entries.end(),
                                       [&](const auto& entry) { return entry.first.Get() == &object; });
        if (!known) _entries.emplace_back(&object, value);
    }

    // Hands every object still there its remembered value, then forgets them all.
    template <typename Restore>
    void RestoreEach(Restore restore) {
        for (const auto& [held, value] : _entries)
            if (T* object = held.Get()) restore(*object, value);
        _entries.clear();
    }

private:
    Entries _entries;
};
