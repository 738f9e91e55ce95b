#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

class Collider;

// Which pairs of colliders touch, step after step. The physics step reports every touching pair;
// comparing with the step before gives the pairs that began, lasted and ended. Pairs are kept
// sorted by key so lookups and the comparison stay cheap with thousands of them.
class ContactTracker {
public:
    struct Pair {
        uint64_t key = 0;
        Collider* a = nullptr;
        Collider* b = nullptr;
        ObjectId idA, idB; // to see that neither collider has gone when the pair is told
        bool trigger = false;
        // Contact points of a solid pair that begins, as a range in the step's point list.
        uint32_t firstPoint = 0;
        uint32_t pointCount = 0;
    };
    enum class Phase { Begin, Stay, End };
    struct Event {
        Phase phase;
        Pair pair;
    };

    // The key of a pair, the same whichever collider comes first.
    static uint64_t Key(uint32_t serialA, uint32_t serialB);

    // Reports a pair that touches in this step.
    void Touch(const Pair& pair) { next_.push_back(pair); }
    // Closes the step: appends the ends, then the begins, then the lasting pairs.
    void Finish(std::vector<Event>& out);
    bool IsTouching(uint64_t key) const;
    // Drops every pair of the collider with this serial and hands them back.
    std::vector<Pair> Forget(uint32_t serial);
    int pairCount() const { return static_cast<int>(live_.size()); }
    // Counts the calls of Forget that dropped pairs: while it stands still, every pair told
    // since the last Finish still touches.
    uint64_t forgets() const { return forgets_; }
    const std::vector<Pair>& pairs() const { return live_; }

private:
    std::vector<Pair> live_;
    std::vector<Pair> next_;
    std::vector<Event> begins_, stays_; // kept from step to step for their room
    uint64_t forgets_ = 0;
};

} // namespace eng
