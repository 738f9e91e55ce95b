#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

class MergeSpawner;

// The label that shows how many taps a chest has left.
class ChestClickCount : public eng::Component {
public:
    eng::Ref<MergeSpawner> _mergeSpawner;
    eng::Ref<eng::Text> _clickCount;

protected:
    void OnActivate() override;

private:
    void Refresh();
};
