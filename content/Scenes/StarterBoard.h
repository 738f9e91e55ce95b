#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class RectTransform;
class Template;
} // namespace eng

namespace content {

// Puts a few items into given slots once the board is built, so the board can be played from
// the first frame of the scene.
class StarterBoard : public eng::Component {
public:
    struct Entry {
        const eng::Template* item = nullptr;
        int slot = 0;
    };
    std::vector<Entry> items;
    eng::Ref<eng::RectTransform> spawnParent;

protected:
    // Runs after the board keeper's first frame, which builds the grid: this is created later.
    void OnFirstFrame() override;
};

} // namespace content
