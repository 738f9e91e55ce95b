/*
 * Turns game events and rising balances into interface effects. Merges, chest taps, departing cars
 * and deployed guns arrive through static events; their handlers find a screen point, size a burst
 * by Scale and pass it to Throw. Balances raise no event here: OnAnimate reads them, Follow
 * compares them with the last amount shown, and FlyTo sends pictures to the label. Everything is
 * drawn through effects_, which is held by reference and so must outlive this object.
 */
#include "content/Interface/WindowJuice.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "content/Interface/UiKit.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEffects.h"
#include "game/Gameplay/Cars/PlayerBase.h"
#include "game/Gameplay/Flow/SceneNames.h"
#include "game/Gameplay/Guns/PlayerBaseGunSpawner.h"
#include "game/Gameplay/Guns/Weapon.h"
#include "game/Merge/MergeItemData.h"
#include "game/Merge/MergeSpawner.h"
#include "game/Merge/MergeableObject.h"
#include "game/Shop/PlayerMoney.h"
#include "game/UI/AudioManager.h"
#include "game/Upgrades/UpgradePoints.h"

namespace content {

namespace {
constexpr const char* kCoin = "\xF0\x9F\xAA\x99"; // 🪙
constexpr const char* kSparkle = "\xE2\x9C\xA8";  // ✨
constexpr const char* kPuff = "\xF0\x9F\x92\xA8"; // 💨
constexpr float kReferenceHeight = 1920;
constexpr int kMostFlyers = 10;
// At 60 frames a second this means four searches a second.
constexpr int kLabelLookFrames = 15;

// Warmer and brighter up the chain, so a big merge reads as one at a glance.
eng::Color LevelColor(int level) {
    static constexpr std::array<eng::Color, 6> kColors{{{0.75f, 0.9f, 1, 1},
                                                        {0.55f, 1, 0.6f, 1},
                                                        {1, 0.95f, 0.45f, 1},
                                                        {1, 0.7f, 0.3f, 1},
                                                        {1, 0.45f, 0.55f, 1},
                                                        {0.85f, 0.55f, 1, 1}}};
    // The clamp keeps the index inside the table: level 1 or below takes the first colour, level 6
    // and anything above it the last.
    return kColors[static_cast<size_t>(std::clamp(level - 1, 0, static_cast<int>(kColors.size()) - 1))];
}

// Corners 0 and 2 are opposite each other, so their midpoint is the centre. An object without a
// RectTransform has no such point, and the callers then draw nothing.
std::optional<eng::Vec2> CentreOf(const eng::GameObject& object) {
    const auto* rect = object.GetComponent<eng::RectTransform>();
    if (!rect) return std::nullopt;
    const std::array<eng::Vec3, 4> c = rect->GetWorldCorners();
    return eng::Vec2{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

// Where a point of the battlefield shows in the play area; none behind the camera or off it.
std::optional<eng::Vec2> OnScreen(const eng::GameObject& object) {
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return std::nullopt;
    const eng::Vec3 p = camera->WorldToScreenPoint(object.transform().position());
    const eng::Vec2 at{p.x, p.y};
    // The depth test is needed besides the area test, because a point behind the camera can still
    // project to coordinates inside the screen.
    if (p.z <= 0 || !eng::Screen::playArea().Contains(at)) return std::nullopt;
    return at;
}

// Walks the engine's whole object list and returns the first match, so it is too costly to repeat
// every frame. Objects about to be destroyed are skipped, so that no effect is aimed at a label on
// its way out.
eng::GameObject* ActiveNamed(std::string_view name) {
    for (const auto& object : eng::Engine::Get().objects())
        if (object->name() == name && object->activeInHierarchy() && !object->IsDestroyPending()) return object.get();
    return nullptr;
}
} // namespace

WindowJuice::WindowJuice(eng::UiEffects& effects)
    : effects_(effects), money_{"MoneyText", kCoin, {}, false}, points_{"UpgradePointsText",
                                                                        kit::kUpgradePointPicture,
                                                                        {},
                                                                        false} {
    // Each subscription here needs its matching Remove in the destructor, or the event would go on
    // calling a destroyed object.
    MergeableObject::OnMerged.Add(this, &WindowJuice::OnMerged);
    MergeSpawner::OnChestOpened.Add(this, &WindowJuice::OnChestOpened);
    PlayerBase::OnCarLeft.Add(this, &WindowJuice::OnCarLeft);
    PlayerBaseGunSpawner::OnGunDeployed.Add(this, &WindowJuice::OnGunDeployed);
}

WindowJuice::~WindowJuice() {
    // With the engine already gone, the events are left untouched.
    if (!eng::Engine::Exists()) return;
    MergeableObject::OnMerged.Remove(this, &WindowJuice::OnMerged);
    MergeSpawner::OnChestOpened.Remove(this, &WindowJuice::OnChestOpened);
    PlayerBase::OnCarLeft.Remove(this, &WindowJuice::OnCarLeft);
    PlayerBaseGunSpawner::OnGunDeployed.Remove(this, &WindowJuice::OnGunDeployed);
}

float WindowJuice::Scale() {
    // A play area 960 high gives 0.5, so a picture of size 72 is drawn at 36.
    return eng::Screen::playArea().height / kReferenceHeight;
}

void WindowJuice::OnMerged(MergeableObject* item) {
    if (!item) return;
    const std::optional<eng::Vec2> at = CentreOf(*item->gameObject());
    if (!at) return;
    // An item without data counts as level 2, the lowest result a merge can have.
    const int level = item->ItemData() ? item->ItemData()->level : 2;
    const float k = Scale();
    // Grade runs from 1 to 8 and drives the whole burst. Level 4 gives grade 3: 19 flecks of size
    // 42 for 0.62 seconds, a flash of 380 and 5 sparkles of size 74, with the sizes still to be
    // scaled.
    const float grade = static_cast<float>(std::clamp(level - 1, 1, 8));
    Throw({.at = *at,
           .count = 10 + 3 * static_cast<int>(grade),
           .speed = (1100 + 150 * grade) * k,
           .spread = 360,
           .size = (30 + 4 * grade) * k,
           .seconds = 0.5f + 0.04f * grade,
           .gravity = -1400 * k,
           .color = LevelColor(level),
           .picture = "",
           .flash = (260 + 40 * grade) * k},
          {kSparkle, 2 + static_cast<int>(grade), (56 + 6 * grade) * k});
    // The pop grows with the grade as well, 0.36 at grade 3, and stays at 0.6 from grade 7 on.
    effects_.Pop(*item->gameObject(), std::min(0.15f + 0.07f * grade, 0.6f), 0.45f);
}

// The chest's remaining count picks the strength: above zero a tap throws 14 flecks and 3 coins,
// at zero or below twice as many of both.
void WindowJuice::OnChestOpened(MergeSpawner* chest) {
    if (!chest) return;
    const std::optional<eng::Vec2> at = CentreOf(*chest->gameObject());
    if (!at) return;
    const float k = Scale();
    // The last tap throws the chest wide open.
    const bool last = chest->ClickCount() <= 0;
    Throw({.at = *at,
           .count = last ? 28 : 14,
           .speed = (last ? 1700.0f : 1300.0f) * k,
           .spread = 200,
           .size = 32 * k,
           .seconds = 0.65f,
           .gravity = -1800 * k,
           .color = {1, 0.8f, 0.25f, 1},
           .picture = "",
           .flash = (last ? 420.0f : 280.0f) * k},
          {kCoin, last ? 6 : 3, 64 * k});
    effects_.Pop(*chest->gameObject(), last ? 0.45f : 0.3f, 0.35f);
}

void WindowJuice::OnCarLeft(eng::GameObject* car) {
    // The car stands in the world, not on the canvas, so its place comes from the camera. A null
    // car or one outside the play area gets no puff.
    const std::optional<eng::Vec2> at = car ? OnScreen(*car) : std::nullopt;
    if (!at) return;
    const float k = Scale();
    Throw({.at = *at,
           .count = 16,
           .speed = 700 * k,
           .spread = 150,
           .size = 30 * k,
           .seconds = 0.7f,
           .gravity = -500 * k,
           .color = {0.78f, 0.7f, 0.58f, 0.9f},
           .picture = "",
           .flash = 160 * k},
          {kPuff, 3, 70 * k});
}

// The player's side is blue: a ring of blue sparks round a bright flash.
void WindowJuice::OnGunDeployed(Weapon* gun) {
    const std::optional<eng::Vec2> at = gun ? OnScreen(*gun->gameObject()) : std::nullopt;
    if (!at) return;
    const float k = Scale();
    // The empty Pictures at the end has no picture, so Throw plays the flecks alone.
    Throw({.at = *at,
           .count = 18,
           .speed = 1000 * k,
           .spread = 360,
           .size = 24 * k,
           .seconds = 0.5f,
           .gravity = -600 * k,
           .color = {0.45f, 0.75f, 1, 1},
           .picture = "",
           .flash = 220 * k},
          {});
}

// Some of a burst's flecks are pictures: fewer, bigger, thrown the same way, with no flash.
void WindowJuice::Throw(const eng::UiEffects::Burst& flecks, const Pictures& pictures) {
    effects_.Play(flecks);
    if (!pictures.picture || pictures.count <= 0) return;
    // The copy keeps place, speed, spread, time, gravity and colour. Its flash is cleared because
    // the first burst has already flashed at the same point.
    eng::UiEffects::Burst thrown = flecks;
    thrown.count = pictures.count;
    thrown.picture = pictures.picture;
    thrown.size = pictures.size;
    thrown.flash = 0;
    effects_.Play(thrown);
}

void WindowJuice::OnAnimate() {
    // A scene without the balance's owner passes no value. Follow then leaves the stored amount
    // alone, so a later reading is still compared with the last one seen.
    Follow(money_,
           PlayerMoney::Instance() ? std::optional<int>(PlayerMoney::Instance()->CurrentMoney()) : std::nullopt);
    Follow(points_,
           UpgradePoints::Instance() ? std::optional<int>(UpgradePoints::Instance()->CurrentPoints()) : std::nullopt);
}

// With 100 shown and 150 now, 50 flies to the label and 150 is stored. If no label is active, 100
// stays stored, so a further rise to 180 later flies as a single 80. A balance that falls back to
// 100 or less in the meantime cancels the flight.
void WindowJuice::Follow(Balance& balance, std::optional<int> now) {
    if (!now) return;
    // The balance the run starts with is no earning; spending needs no flourish.
    if (!balance.shown || *now <= *balance.shown) {
        balance.shown = now;
        return;
    }
    // A rise waiting for its label looks for it a few times a second, not every frame.
    if (balance.waiting && eng::Time::frameCount() % kLabelLookFrames != 0) return;
    eng::GameObject* label = ActiveNamed(balance.label);
    // Set after a failed search and cleared by a successful one; while it is set, the frame check
    // above spaces out the searches.
    balance.waiting = !label;
    if (!label) return;
    FlyTo(*label, balance.picture, *now - *balance.shown);
    balance.shown = now;
}

// From the result window when one is open; in the battle without one (a contract's reward, whose
// own diamond has just flown in) the label only pops; elsewhere from the middle of the screen.
void WindowJuice::FlyTo(eng::GameObject& label, const char* picture, int amount) {
    const std::optional<eng::Vec2> to = CentreOf(label);
    if (!to) return;
    eng::GameObject* window = ActiveNamed("WinWindow");
    if (!window) window = ActiveNamed("LoseWindow");
    // The start point stays empty only in the game scene with no result window to measure, and
    // that case ends in the pop below.
    std::optional<eng::Vec2> from = window ? CentreOf(*window) : std::nullopt;
    if (!from && eng::Engine::Get().scenes().current() != SceneNames::kGameScene)
        from = eng::Screen::playArea().center();
    if (!from) {
        effects_.Pop(label, 0.35f, 0.35f);
        return;
    }
    const float k = Scale();
    // One picture for every 10 earned, within 3 to 10: 20 sends 3, 50 sends 5 and 500 sends 10.
    const int flyers = std::clamp(amount / 10, 3, kMostFlyers);
    for (int i = 0; i < flyers; ++i) {
        eng::UiEffects::Flight f;
        f.picture = picture;
        // Start points are spread over three columns and two rows, so the pictures do not leave as
        // one stack.
        f.from = *from + eng::Vec2{static_cast<float>((i % 3) - 1) * 40 * k, static_cast<float>(i % 2) * 30 * k};
        f.to = *to;
        f.size = 72 * k;
        f.seconds = 0.5f;
        // Departures are 0.05 seconds apart, so a tenth picture leaves at 0.45 and lands at 0.95.
        // Odd and even ones bend to opposite sides.
        f.delay = 0.05f * static_cast<float>(i);
        f.arc = (i % 2 == 0 ? 0.18f : -0.12f);
        f.target = &label;
        const float pitch = 1 + 0.04f * static_cast<float>(i);
        // The callback runs after this function has returned, so it keeps its own copy of pitch
        // and looks up the AudioManager on landing, when there may be none.
        f.onLanded = [pitch] {
            if (AudioManager* audio = AudioManager::Instance()) audio->PlayCoinSound(pitch);
        };
        effects_.Fly(std::move(f));
    }
}

} // namespace content
