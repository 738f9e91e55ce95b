#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// One level marker of an upgrade: not reached, the next to buy, or bought; one look shown.
class UpgradeStage : public eng::Component {
public:
    void SetDefault();
    void SetActive();
    void SetBought();

    // Editor fields.
    eng::Ref<eng::GameObject> _default;
    eng::Ref<eng::GameObject> _active;
    eng::Ref<eng::GameObject> _bought;

private:
    void Show(bool isDefault, bool isActive, bool isBought);
};
