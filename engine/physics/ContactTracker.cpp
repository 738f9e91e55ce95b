/*
 * Turns each step's touching pairs into end, begin and stay events by comparing them with the step
 * before. Touch gathers pairs in next_ in any order; Finish sorts them, merges them against live_
 * and makes them the new live_. IsTouching and Forget look at live_ alone.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

namespace eng {

namespace {
bool ByKey(const ContactTracker::Pair& x, const ContactTracker::Pair& y) {
    return x.key < y.key;
}
} // namespace

uint64_t ContactTracker::Key(uint32_t a, uint32_t b) {
    if (a > b) std::swap(a, b);
    // The smaller serial fills the high half, so (7, 3) and (3, 7) both give 3 << 32 | 7.
    return (static_cast<uint64_t>(a) << 32) | b;
}

void ContactTracker::Finish(std::vector<Event>& out) {
    std::sort(next_.begin(), next_.end(), ByKey);
    // A pair touched twice in a step keeps one entry; the sort is not stable, so which one is
    // unspecified.
    next_.erase(std::unique(next_.begin(), next_.end(), [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                next_.end());
    // Both lists are sorted: one merge pass finds what ended, began and lasted.
    size_t i = 0, j = 0;
    std::vector<Event>& begins = begins_;
    std::vector<Event>& stays = stays_;
    begins.clear();
    stays.clear();
    while (i < live_.size() || j < next_.size()) {
        if (j == next_.size() || (i < live_.size() && live_[i].key < next_[j].key)) {
            out.push_back({Phase::End, live_[i++]});
        } else if (i == live_.size() || next_[j].key < live_[i].key) {
            begins.push_back({Phase::Begin, next_[j++]});
        } else {
            stays.push_back({Phase::Stay, next_[j]});
            ++i;
            ++j;
        }
    }
    out.insert(out.end(), begins.begin(), begins.end());
    out.insert(out.end(), stays.begin(), stays.end());
    live_.swap(next_);
    next_.clear();
}

bool ContactTracker::IsTouching(uint64_t key) const {
    Pair probe;
    probe.key = key;
    return std::binary_search(live_.begin(), live_.end(), probe, ByKey);
}

std::vector<ContactTracker::Pair> ContactTracker::Forget(uint32_t serial) {
    std::vector<Pair> gone;
    auto involves = [serial](const Pair& p) {
        return static_cast<uint32_t>(p.key >> 32) == serial || static_cast<uint32_t>(p.key) == serial;
    };
    for (const Pair& p : live_)
        if (involves(p)) gone.push_back(p);
    if (gone.empty()) return gone;
    // Finish will report no end for these pairs, so the caller has to act on the returned list.
    // Erasing keeps live_ sorted for the binary search.
    live_.erase(std::remove_if(live_.begin(), live_.end(), involves), live_.end());
    ++forgets_;
    return gone;
}

} // namespace eng
