/*
 * Builds the settings overlay and the gear button that opens it. AddSettings lays a dimmed
 * full-screen shade with a panel on it, and VolumeRow makes the two sliders there. Each slider
 * gets a VolumeSlider beside it and, when there is an AudioManager, passes its changes on to it.
 * The gear and the close button only switch the shade's object on and off, so the sliders are
 * built once and kept.
 */
#include "content/Interface/SettingsPanel.h"

#include "content/Interface/MenuWindowFrame.h"
#include "content/Interface/UiKit.h"
#include "content/Readers/MenuDesign.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/UI/AudioManager.h"
#include "game/UI/VolumeSlider.h"

namespace content {

namespace {
using namespace content::menu;

// A labelled track with its fill and handle; starts at the mixer group's own volume.
eng::Slider* VolumeRow(eng::GameObject* panel, const char* name, const char* emoji, const char* caption, float y,
                       float startValue) {
    // The icon and caption sit 60 above `y` and the track 40 below it. For the music row at 130
    // that gives 190 and 90.
    kit::Picture(std::string(name) + "Icon", panel, kit::kCentre, {-330, y + 60}, {80, 80}, emoji);
    kit::Label(std::string(name) + "Caption", panel, kit::kCentre, {-60, y + 60}, {420, 80}, caption,
               {48, true, eng::Color::White(), 0, eng::TextAnchor::MiddleLeft});
    auto* track = kit::Panel(name, panel, kit::kCentre, {0, y - 40}, {720, 48}, {0.2f, 0.26f, 0.36f}, 24);
    auto* fillArea = kit::Rect("FillArea", track->gameObject(), kit::kCentre, {}, {});
    fillArea->Stretch();
    auto* fill = kit::Panel("Fill", fillArea->gameObject(), kit::kCentre, {}, {}, kGreen, 24);
    // Fill and handle both let the pointer through, so that it lands on the track, the object that
    // holds the Slider.
    fill->raycastTarget = false;
    fill->rectTransform()->SetSizeDelta({0, 0});
    auto* handleArea = kit::Rect("HandleArea", track->gameObject(), kit::kCentre, {}, {});
    handleArea->Stretch();
    auto* handle = kit::Panel("Handle", handleArea->gameObject(), kit::kCentre, {}, {}, kMenuGold, 40);
    handle->raycastTarget = false;
    // A size delta adds to the span of the anchors. Where they span the 48-high track, 32 more
    // makes 80, equal to the width, and the corner radius of 40 rounds the handle into a circle.
    handle->rectTransform()->SetSizeDelta({80, 32});
    return track->gameObject()->AddComponent<eng::Slider>([&](eng::Slider& s) {
        s.fillRect = fill->rectTransform();
        s.handleRect = handle->rectTransform();
        // Showing the starting volume is not a change by the player, so it must not reach the
        // change listeners.
        s.SetValueWithoutNotify(startValue);
    });
}

// The caption box is as large as the button and ignores taps, so the whole panel responds. The
// caller adds the click listener.
eng::Button* TextButton(const char* name, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size, const char* text,
                        eng::Color color) {
    auto* panel = kit::Panel(name, parent, kit::kCentre, pos, size, color, 36);
    kit::Label("Caption", panel->gameObject(), kit::kCentre, {}, size, text, {52, true, eng::Color::White(), 3});
    return panel->gameObject()->AddComponent<eng::Button>();
}
} // namespace

void AddSettings(eng::GameObject* canvas, AudioManager* audio) {
    // Anchor and pivot are both the top right corner, so the gear's own corner lies 20 units in
    // and 16 down from it. It is a child of the canvas, not of the settings, and so stays
    // available while they are hidden.
    auto* gear = kit::Panel("SettingsButton", canvas, {1, 1}, {-20, -16}, {100, 100}, kNavy, 50);
    kit::Picture("Icon", gear->gameObject(), kit::kCentre, {}, {72, 72}, "\xE2\x9A\x99");
    eng::Button* open = gear->gameObject()->AddComponent<eng::Button>();

    auto* shade = eng::RectTransform::Create("SettingsPanel", canvas);
    shade->Stretch();
    eng::GameObject* settings = shade->gameObject();
    // Black at 0.6 opacity dims the menu. The image still catches the pointer, but it has no
    // button, so a tap on the shade does not close the settings.
    settings->AddComponent<eng::Image>([](eng::Image& i) { i.color = {0, 0, 0, 0.6f}; });
    eng::GameObject* panel =
        kit::Panel("Panel", settings, kit::kCentre, {0, 60}, {880, 820}, kNavyOpaque, 44)->gameObject();
    kit::Label("Title", panel, kit::kCentre, {0, 310}, {800, 110}, "SETTINGS", {76, true, kMenuGold, 4});
    const MenuDesign& design = MenuDesign::Get();
    eng::Slider* music = VolumeRow(panel, "MusicSlider", "\xF0\x9F\x8E\xB5", "Music", 130, design.musicVolume);
    eng::Slider* sounds = VolumeRow(panel, "SoundSlider", "\xF0\x9F\x94\x8A", "Sounds", -110, design.soundVolume);
    music->gameObject()->AddComponent<VolumeSlider>([&](VolumeSlider& v) {
        v._volumeType = VolumeSliderType::Music;
        v._slider = music;
    });
    sounds->gameObject()->AddComponent<VolumeSlider>([&](VolumeSlider& v) {
        v._volumeType = VolumeSliderType::Sound;
        v._slider = sounds;
    });
    // With no AudioManager the sliders are still built, only without these listeners.
    if (audio) {
        music->onValueChanged.AddListener(audio, &AudioManager::SetMusicLevel);
        sounds->onValueChanged.AddListener(audio, &AudioManager::SetSoundLevel);
    }
    eng::Button* close = TextButton("CloseButton", panel, {0, -310}, {420, 130}, "CLOSE", kGreen);

    // The listeners outlive this function, so they hold their own copy of the reference and do
    // nothing once the settings object is gone.
    eng::Ref<eng::GameObject> shown = settings;
    open->onClick.AddListener([shown] {
        if (shown) shown->SetActive(true);
    });
    close->onClick.AddListener([shown] {
        if (shown) shown->SetActive(false);
    });
    settings->SetActive(false);
}

} // namespace content
