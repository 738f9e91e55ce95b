/*
 * Places wire by drawing random candidates and rejecting those too close to pieces already placed
 * in this run. Fewer than wireCount pieces may result.
 */
#include "game/Contracts/Base/BarbWire.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"

void BarbWire::OnExecuted() {
    if (!wireTemplate) {
        eng::Log::Warning("BarbWire: no wire piece to place");
        return;
    }
    const eng::Vec3 centre = transform().position();
    std::vector<eng::Vec3> placed;
    for (int i = 0; i < wireCount; ++i) {
        const std::optional<eng::Vec3> spot = FindSpot(centre, placed);
        if (!spot) continue;
        placed.push_back(*spot);
        wireTemplate->Instantiate(*spot, eng::Quat::Identity());
    }
}

std::optional<eng::Vec3> BarbWire::FindSpot(eng::Vec3 centre, const std::vector<eng::Vec3>& placed) const {
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        eng::Vec2 dir = eng::Random::InsideUnitCircle();
        const float length = dir.Length();
        // A draw at the very centre has no direction; the zero vector avoids a division by almost
        // zero and puts the candidate on the centre itself.
        dir = length > 1e-5f ? dir / length : eng::Vec2{0, 0};
        const float radius = eng::Random::Range(minRadius, maxRadius);
        // The circle's y becomes the world's z: direction (0.6, 0.8) with radius 5 moves 3 along x
        // and 4 along z.
        const eng::Vec3 candidate{centre.x + dir.x * radius, centre.y, centre.z + dir.y * radius};
        bool apart = true;
        for (eng::Vec3 p : placed) apart = apart && eng::Vec3::Distance(candidate, p) >= minDistanceBetweenPieces;
        if (apart) return candidate;
    }
    return std::nullopt;
}
