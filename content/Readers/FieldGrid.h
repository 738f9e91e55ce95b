#pragma once
#include <vector>

#include "content/Readers/FieldDesign.h"

namespace content {

// A field's walkable ground as half-metre cells, the way the navigation mesh sees it: a cell is
// open when a walker of `radius` standing on its centre is wholly on the ground and touches no
// rock, obstacle or building. Lets the load check tell whether units can walk from a base to
// the player's, without building the navigation mesh.
class FieldGrid {
public:
    FieldGrid(const FieldDesign& field, float radius);

    bool Open(eng::Vec2 p) const;
    // Whether open cells join `from` to `to` (both must be open).
    bool Connected(eng::Vec2 from, eng::Vec2 to) const;

    static constexpr float kCell = 0.5f;

private:
    int CellAt(eng::Vec2 p) const;
    eng::Vec2 Centre(int cell) const;
    bool Walkable(const FieldDesign& field, eng::Vec2 p) const;

    float radius_;
    int width_ = 0, depth_ = 0;
    std::vector<FieldDesign::Piece> solids_;
    std::vector<unsigned char> open_;
};

} // namespace content
