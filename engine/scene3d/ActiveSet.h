#pragma once
#include <algorithm>
#include <vector>

namespace eng {

// The active components of one kind, in the order they became active, for code that visits
// all of them every frame (the renderer, the camera brain) without scanning the scene. A
// component joins in its activation hook and leaves in its deactivation hook.
template <class T>
class ActiveSet {
public:
    static const std::vector<T*>& All() { return list(); }
    static void Add(T* item) { list().push_back(item); }
    static void Remove(T* item) { std::erase(list(), item); }

private:
    static std::vector<T*>& list() {
        static std::vector<T*> items;
        return items;
    }
};

} // namespace eng
