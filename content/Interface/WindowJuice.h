#pragma once
#include <optional>

#include "engine/core/EngineSystem.h"
#include "engine/math/Vec2.h"
#include "engine/ui/UiEffects.h"

namespace eng {
class GameObject;
} // namespace eng
class MergeSpawner;
class MergeableObject;
class Weapon;

namespace content {

// The window's flourishes for what the player does and earns: a merge bursts and pops the new
// item (the higher its level, the bigger), a chest's tap bursts it open, a car setting off and a
// gun set down on the base puff at their place, and money and points earned fly to their
// balances. Only the window run makes it, beside its eng::UiEffects; it draws through them and
// plays through the scene's AudioManager, and changes nothing the game reads.
class WindowJuice : public eng::EngineSystem {
public:
    explicit WindowJuice(eng::UiEffects& effects);
    ~WindowJuice() override;
    WindowJuice(const WindowJuice&) = delete;
    WindowJuice& operator=(const WindowJuice&) = delete;

    // Balances are watched here: whatever pays them, a rise flies to its label.
    void OnAnimate() override;

private:
    struct Balance {
        const char* label;
        const char* picture;
        // What its label was last seen to hold; a rise the scene has no label for waits.
        std::optional<int> shown;
        bool waiting;
    };
    struct Pictures {
        const char* picture = nullptr;
        int count = 0;
        float size = 0;
    };
    void Throw(const eng::UiEffects::Burst& flecks, const Pictures& pictures);
    void OnMerged(MergeableObject* item);
    void OnChestOpened(MergeSpawner* chest);
    void OnCarLeft(eng::GameObject* car);
    void OnGunDeployed(Weapon* gun);
    void Follow(Balance& balance, std::optional<int> now);
    void FlyTo(eng::GameObject& label, const char* picture, int amount);
    // Pixels per reference pixel of the interface: effects keep their size on any window.
    static float Scale();

    eng::UiEffects& effects_;
    Balance money_;
    Balance points_;
};

} // namespace content
