#pragma once
#include <optional>
#include <vector>

#include "engine/math/Vec3.h"
#include "game/Contracts/TaskExecutorBase.h"

namespace eng {
class Template;
}

// Scatters barbed-wire pieces at random spots of a ring round the executor, each at least
// `minDistanceBetweenPieces` from the others of the same hand-in. Each of the `wireCount` tries
// places one piece, or none when `maxAttempts` random spots are all too close.
class BarbWire : public TaskExecutorBase {
public:
    // Template fields.
    const eng::Template* wireTemplate = nullptr;
    int wireCount = 0;
    float minRadius = 0;
    float maxRadius = 0;
    float minDistanceBetweenPieces = 2;
    int maxAttempts = 100;

protected:
    void OnExecuted() override;

private:
    // A spot far enough from every placed one; none when every attempt failed.
    std::optional<eng::Vec3> FindSpot(eng::Vec3 centre, const std::vector<eng::Vec3>& placed) const;
};
