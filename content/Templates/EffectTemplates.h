#pragma once
#include "engine/core/Template.h"
#include "engine/math/Vec3.h"

namespace eng {
class GameObject;
}
class Weapon;

namespace content {

// The objects contract effects place on the battlefield, drawn in the player's colours where
// they are defences (steel wire, black tyres) and in fire colours where they burn.
class EffectTemplates {
public:
    // A barbed-wire piece that slows enemies walking through it.
    static const eng::Template& Wire();
    // A wall of stacked tyres that walkers go round.
    static const eng::Template& TyreWall();
    // Trail pieces behind a car: oil slows, fire burns.
    static const eng::Template& OilPiece();
    static const eng::Template& FirePiece();
    // The trail a car's oil object drops while it is shown: oil, or fire once told.
    static void AddTrail(eng::GameObject& oil);
    // A burning rider of the route, hitting for `damage` at `speed`; one template per pair.
    static const eng::Template& Rider(float damage, float speed);
    // The glows the boosts play on a gun: road rage (while it lasts), fast fire, heavy damage and
    // the longer range (one burst each).
    static void AddGunBoosts(eng::GameObject& gun, Weapon& weapon);
    // The gold crate the chest reward puts down.
    static const eng::Template& RewardChest();

    // The level's prepared defences in front of the player's base at `playerBase`: wire across
    // the approach (tagged "Wire") and fire walls before it (tagged "Wall"), each holding its
    // effect as an inactive first child.
    static void AddPreparedDefences(eng::GameObject& battlefield, eng::Vec3 playerBase);
};

} // namespace content
