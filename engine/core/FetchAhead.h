#pragma once
#include <cstddef>
#include <vector>

namespace eng {

// A pass over thousands of components (walkers' agents, colliders) whose objects lie far apart
// in memory waits on each in turn. Called at each place of the pass, this asks for the component
// `2 * kFetchAhead` places on and, `kFetchAhead` places on (by then the component is there to
// read), for its object and whatever `more` asks for of it: the memory is on its way when the
// pass comes to it.
inline constexpr size_t kFetchAhead = 12;

template <class T, class More>
void FetchAhead(const std::vector<T*>& list, size_t i, More&& more) {
    if (i + 2 * kFetchAhead < list.size()) __builtin_prefetch(list[i + 2 * kFetchAhead]);
    if (i + kFetchAhead >= list.size()) return;
    const T& c = *list[i + kFetchAhead];
    __builtin_prefetch(c.gameObject());
    __builtin_prefetch(&c.gameObject()->transform());
    more(c);
}

template <class T>
void FetchAhead(const std::vector<T*>& list, size_t i) {
    FetchAhead(list, i, [](const T&) {});
}

} // namespace eng
