// Music and sounds of the real scenes: the volumes, their store and the settings sliders.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/Gameplay/Flow/GameLoopManager.h"
#include "game/Gameplay/Health/PlayerHealth.h"
#include "game/Merge/MergeableObject.h"
#include "game/UI/AudioManager.h"
#include "tests/content/MenuScene.h"
#include "tests/support/RecordingAudioOutput.h"

namespace {

// A volume can be read in three places here: the mixer parameter that sets what is heard, the
// slider that shows it, and the prefs entry that outlives a run. The tests change one of them and
// compare the others.
class MenuAudio : public MenuScene {
protected:
    // The mixer must already be registered under this name, because the pointer is used unchecked.
    // The start value of -1 is no volume the tests expect, so it can't pass for a real reading.
    float Volume(const char* mixer, const std::string& parameter) {
        float v = -1;
        eng::AudioSystem::Get().FindMixer(mixer)->GetFloat(parameter, v);
        return v;
    }
    float Music() { return Volume("Music", AudioManager::MusicVolumeParameter); }
    float Sounds() { return Volume("Sounds", AudioManager::SoundVolumeParameter); }
    // Gives null both for a missing object and for one without a slider, so a test asserts on it
    // before reading a value.
    eng::Slider* SliderNamed(const char* name) {
        eng::GameObject* o = engine().Find(name);
        return o ? o->GetComponent<eng::Slider>() : nullptr;
    }
    void OpenSettings() {
        TapAt(engine().Find("SettingsButton")->GetComponent<eng::RectTransform>()->ScreenRect().center());
    }
    // The default of -1 tells a missing entry from a stored 0, which is a valid volume: silence.
    static float Stored(const std::string& key) { return eng::Prefs::GetFloat(key, -1); }
};

TEST_F(MenuAudio, AFirstRunKeepsTheMixerVolumesAndStoresThemWhenTheMenuCloses) {
    StartMenu();
    EXPECT_FLOAT_EQ(Music(), 0.5f);
    EXPECT_FLOAT_EQ(Sounds(), 0.8f);
    // Starting the menu must not write the defaults; the keys appear once the scene is left,
    // although no slider was moved.
    EXPECT_FALSE(eng::Prefs::HasKey(AudioManager::MusicKey));
    OpenSettings();
    ASSERT_NE(SliderNamed("MusicSlider"), nullptr);
    EXPECT_FLOAT_EQ(SliderNamed("MusicSlider")->value(), 0.5f);
    EXPECT_FLOAT_EQ(SliderNamed("SoundSlider")->value(), 0.8f);
    engine().scenes().Load("GameScene");
    Frames(1);
    EXPECT_FLOAT_EQ(Stored(AudioManager::MusicKey), 0.5f);
    EXPECT_FLOAT_EQ(Stored(AudioManager::SoundsKey), 0.8f);
}

TEST_F(MenuAudio, TheMusicSliderSetsTheVolumeHeardAtOnceAndStoresBoth) {
    // The recorder has to exist before the menu starts, or the start of the music would not be
    // among its records.
    RecordingAudioOutput out;
    StartMenu();
    ASSERT_FALSE(out.Of("MenuMusic").empty());
    EXPECT_TRUE(out.Last("MenuMusic").loop);
    EXPECT_FLOAT_EQ(out.Last("MenuMusic").gain, 0.5f);
    OpenSettings();
    eng::Rect track = SliderNamed("MusicSlider")->GetComponent<eng::RectTransform>()->ScreenRect();
    // A point a fifth of the way along the track stands for 0.2 on a slider from 0 to 1. Only one
    // frame is run, so a volume that reached the output later would fail the gain check below.
    TapAt(eng::Vec2{track.x + track.width * 0.2f, track.center().y}, 1);
    EXPECT_NEAR(Music(), 0.2f, 0.01f);
    EXPECT_NEAR(out.Last("MenuMusic").gain, 0.2f, 0.01f) << "heard in the frame of the tap";
    EXPECT_NEAR(Stored(AudioManager::MusicKey), 0.2f, 0.01f);
    EXPECT_FLOAT_EQ(Stored(AudioManager::SoundsKey), 0.8f) << "the other volume is written from its mixer";
    EXPECT_EQ(out.Of("MenuMusic").size(), 1u) << "the music plays on, it does not restart";
}

TEST_F(MenuAudio, AStoredVolumeIsAppliedAndShownAtTheNextStart) {
    StartMenu();
    // The level goes through the manager that StartMenu brought up. Only the sound level changes,
    // so after the restart the music must still read 0.5.
    AudioManager::Instance()->SetSoundLevel(0.3f);
    NewRun();
    // Built after the restart, so that what it holds belongs to the second run alone.
    RecordingAudioOutput out;
    StartMenu();
    EXPECT_FLOAT_EQ(Sounds(), 0.3f);
    EXPECT_FLOAT_EQ(Music(), 0.5f);
    OpenSettings();
    EXPECT_FLOAT_EQ(SliderNamed("SoundSlider")->value(), 0.3f);
    EXPECT_FLOAT_EQ(out.Last("Click").gain, 0.3f) << "the gear's click at the stored volume";
}

TEST_F(MenuAudio, StoredSilenceIsNeverHeardAndABrokenValueIsSetAside) {
    // Both entries are written before the menu starts, since that is when they are read. The 0
    // must count as a stored volume and not as a missing one; the text can't be a volume, so the
    // mixer's 0.8 stays.
    eng::Prefs::SetFloat(AudioManager::MusicKey, 0);
    eng::Prefs::SetString(AudioManager::SoundsKey, "loud");
    eng::LogCapture log;
    RecordingAudioOutput out;
    StartMenu();
    ASSERT_FALSE(out.Of("MenuMusic").empty());
    // The first record is checked, not the last: music that began at 0.5 and was turned down a
    // moment later would show up here.
    EXPECT_EQ(out.Of("MenuMusic").front().gain, 0.0f) << "the music starts at the stored volume";
    EXPECT_FLOAT_EQ(Sounds(), 0.8f);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "\"Sounds_Key\" is no number"));
}

TEST_F(MenuAudio, EveryButtonClicksAlsoAShopCardWhoseListenersWereRewired) {
    WriteSave(100, 0, {});
    RecordingAudioOutput out;
    StartMenu();
    TapTab("Shop");
    ASSERT_EQ(out.Of("Click").size(), 1u);
    // The card's place is read anew for each tap. With the tab's own click the count goes from 1
    // to 3.
    TapAt(Menu()["cards"][0]["screen"]);
    TapAt(Menu()["cards"][0]["screen"]);
    EXPECT_EQ(out.Of("Click").size(), 3u);
    EXPECT_FLOAT_EQ(out.Last("Click").gain, 0.8f);
}

TEST_F(MenuAudio, TheBattlePlaysItsOwnLoopAMergeChimeAndTheWinSting) {
    RecordingAudioOutput out;
    StartMenu();
    engine().scenes().Load("GameScene");
    Frames(2);
    EXPECT_FALSE(out.Last("MenuMusic").playing);
    EXPECT_TRUE(out.Last("BattleMusic").playing);
    // The event is raised directly, without a real merge, so the listeners must cope with a null
    // object.
    MergeableObject::OnMerged.Raise(nullptr);
    EXPECT_EQ(out.Of("Merge").size(), 1u);
    // A gun into a car is no merge of two equal items: its car's own sound plays, not the chime.
    MergeableObject::OnMergeSuccess.Raise();
    EXPECT_EQ(out.Of("Merge").size(), 1u);
    EXPECT_TRUE(out.Of("Win").empty());
    GameLoopManager::Instance()->Win();
    EXPECT_EQ(out.Of("Win").size(), 1u);
    EXPECT_TRUE(out.Of("Lose").empty());
}

TEST_F(MenuAudio, TheBaseSoundsItsHitsAndItsFallAndTheLoseStingFollows) {
    RecordingAudioOutput out;
    StartMenu();
    engine().scenes().Load("GameScene");
    Frames(2);
    // More than one object can carry a PlayerHealth, so the base is picked by its type.
    PlayerHealth* base = nullptr;
    for (PlayerHealth* h : engine().FindAll<PlayerHealth>())
        if (h->PLayerType() == PLayerType::Base) base = h;
    ASSERT_NE(base, nullptr);
    base->GetDamage(1);
    base->GetDamage(1);
    EXPECT_EQ(out.Of("Hit").size(), 2u);
    EXPECT_TRUE(out.Of("CarExplode").empty());
    // Ten more than the health left brings the base down whatever the two hits before took from
    // it.
    base->GetDamage(base->CurrentHealth() + 10);
    Frames(1);
    EXPECT_EQ(out.Of("CarExplode").size(), 1u);
    EXPECT_EQ(out.Of("Lose").size(), 1u);
}

} // namespace
