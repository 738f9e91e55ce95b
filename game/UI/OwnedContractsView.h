#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
class Text;
} // namespace eng

// The contracts the player owns, shown as tiles with their pictures and titles each time the
// window opens; a line invites to the shop while none is owned.
class OwnedContractsView : public eng::Component {
public:
    struct Tile {
        eng::Ref<eng::GameObject> root;
        eng::Ref<eng::Image> icon;
        eng::Ref<eng::Text> title;
    };

    // Editor fields: the tiles in reading order; more contracts than tiles are counted, not shown.
    std::vector<Tile> _tiles;
    eng::Ref<eng::GameObject> _emptyNote;
    eng::Ref<eng::Text> _countText;

    void DumpState(nlohmann::json& self) const override;

protected:
    void OnActivate() override;

private:
    void Show();
    int _shown = 0;
};
