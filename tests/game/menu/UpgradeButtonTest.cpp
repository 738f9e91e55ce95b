// The upgrade buttons of the menu: prices, values, stages, the max state and the power counter.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/Save/SaveManager.h"
#include "game/UI/UpgradeStage.h"
#include "game/Upgrades/UpgradeButton.h"
#include "game/Upgrades/UpgradeManager.h"
#include "game/Upgrades/UpgradePoints.h"
#include "game/Upgrades/UpgradePowerCounter.h"
#include "tests/game/ProgressFixture.h"

namespace {
// Open gives the button this same key, so the level that the tests read back through GetParameter
// is the one a purchase changes.
constexpr const char* kKey = "BaseHealthUpgradeParam";

// Each test calls Open once: it sets the pointers below, which are null until then, and appends to
// stages_ without clearing it. The checks then read what a player would see, through label texts
// and the on/off state of the objects.
class UpgradeButtons : public ProgressFixture {
protected:
    // The run with `points` and `level` bought, and one upgrade button over `stages` markers.
    void Open(int points, float level, std::vector<int32_t> costs, int stages, float start = 1, float step = 0.5f) {
        // The points and the level go in before the button exists, so its first look already comes
        // from them. A level of 0 adds no parameter, so such a test starts without an entry made
        // here.
        SaveManager::SaveData().upgradePoints = points;
        if (level > 0) upgrades()->AddParameter(kKey, level);
        MakeBalances();
        Frames(1);
        auto* window = eng::GameObject::Create("UpgradeWindow");
        eng::Text* powerText = MakeLabel("Power", window);
        // The counter is made before the button because the button's setup reads power_. Its
        // number is _startPower plus one _powerStep per counted purchase, so a count of 3 shows
        // 100 + 3 * 25 = 175.
        power_ = powerText->gameObject()->AddComponent<UpgradePowerCounter>([&](UpgradePowerCounter& p) {
            p._parametrName = "Power";
            p._powerText = powerText;
            p._startPower = 100;
            p._powerStep = 25;
        });
        auto* object = eng::GameObject::Create("Upgrade", window);
        object->AddComponent<eng::Button>();
        max_ = eng::GameObject::Create("Max", object);
        buy_ = eng::GameObject::Create("Buy", object);
        buyInactive_ = eng::GameObject::Create("BuyInactive", object);
        block_ = eng::GameObject::Create("Values", object);
        for (int i = 0; i < stages; ++i) {
            auto* m = eng::GameObject::Create("Stage", object);
            stages_.push_back(m->AddComponent<UpgradeStage>([&](UpgradeStage& s) {
                s._default = eng::GameObject::Create("Default", m);
                s._active = eng::GameObject::Create("Active", m);
                s._bought = eng::GameObject::Create("Bought", m);
            }));
        }
        button_ = object->AddComponent<UpgradeButton>([&](UpgradeButton& u) {
            u._parameterName = kKey;
            u._startValue = start;
            u._step = step;
            u._powerCounter = power_;
            u._upgradeCosts = costs;
            u._priceText = price_ = MakeLabel("Price", buy_);
            u._priceInactiveText = priceInactive_ = MakeLabel("Price", buyInactive_);
            u._maxButton = max_;
            u._buyButton = buy_;
            u._buyInactiveButton = buyInactive_;
            u._currentValue = current_ = MakeLabel("Current", block_);
            u._nextValue = next_ = MakeLabel("Next", block_);
            // This label hangs on the button's object and not in block_, so it can show while the
            // current and next values are hidden.
            u._maxValue = maxValue_ = MakeLabel("MaxValue", object);
            u._currentNextValueBlock = block_;
            for (auto* s : stages_) u._stages.emplace_back(s);
        });
        Frames(1);
    }
    // Calls the click handlers directly, so no pointer position or hit test takes part, and runs
    // one frame before the checks.
    void Tap() {
        button_->GetComponent<eng::Button>()->onClick.Invoke();
        Frames(1);
    }
    // "b" bought, "a" active, "d" default, one letter per marker.
    std::string Stages() const {
        // The states are tried in the order bought, active, default, so a marker with two of them
        // on reads as the earlier one, and '?' means that none is on.
        std::string out;
        for (UpgradeStage* s : stages_)
            out += s->_bought->activeSelf()    ? 'b'
                   : s->_active->activeSelf()  ? 'a'
                   : s->_default->activeSelf() ? 'd'
                                               : '?';
        return out;
    }
    // Which of the three buy looks show: max, buy, inactive.
    std::string Looks() const {
        // Every look keeps its own place in the string, so two looks showing at once would read as
        // "MB-" and fail a check for one.
        return std::string(max_->activeSelf() ? "M" : "-") + (buy_->activeSelf() ? "B" : "-") +
               (buyInactive_->activeSelf() ? "I" : "-");
    }

    UpgradeButton* button_ = nullptr;
    UpgradePowerCounter* power_ = nullptr;
    eng::GameObject *max_ = nullptr, *buy_ = nullptr, *buyInactive_ = nullptr, *block_ = nullptr;
    eng::Text *price_ = nullptr, *priceInactive_ = nullptr, *current_ = nullptr, *next_ = nullptr, *maxValue_ = nullptr;
    std::vector<UpgradeStage*> stages_;
};

TEST_F(UpgradeButtons, ABuyMovesOnALevelAndShowsTheNextPrice) {
    // 150 points pay the first price of 100 and leave 50, too few for the next price of 200, so
    // the look goes from buy to inactive.
    Open(150, 0, {100, 200, 400}, 3);
    EXPECT_EQ(price_->text, "100");
    EXPECT_EQ(Looks(), "-B-");
    EXPECT_EQ(Stages(), "add");
    Tap();
    EXPECT_EQ(points()->CurrentPoints(), 50);
    EXPECT_EQ(upgrades()->GetParameter(kKey), 1.0f);
    EXPECT_EQ(price_->text, "200");
    EXPECT_EQ(priceInactive_->text, "200");
    EXPECT_EQ(Looks(), "--I");
    EXPECT_EQ(Stages(), "bad");
    // At level 1 the value is 1 + 1 * 0.5 = 1.5, and the next level would give 1 + 2 * 0.5 = 2.
    EXPECT_EQ(current_->text, "1.5");
    EXPECT_EQ(next_->text, "2");
    EXPECT_TRUE(eng::Tweens::IsTweening(button_->gameObject()));
}

TEST_F(UpgradeButtons, TheSaveOfTheSpendingCarriesTheNewLevel) {
    Open(150, 0, {100, 200, 400}, 3);
    std::string fileAtSpend;
    // Added after Open, the listener copies the save file at the moment the points change, so a
    // level written only after that event would be absent from the copy.
    points()->OnPointChange.Add(this, [&] { fileAtSpend = ReadFile("save.dat"); });
    Tap();
    ASSERT_FALSE(fileAtSpend.empty());
    // Putting the copy back makes Load see the state at the spending and not whatever was saved
    // later in the tap.
    WriteFile("save.dat", fileAtSpend);
    SaveManager::Load();
    EXPECT_EQ(SaveManager::SaveData().upgradePoints, 50);
    EXPECT_EQ(upgrades()->GetParameter(kKey), 1.0f);
}

TEST_F(UpgradeButtons, EveryLevelBoughtShowsTheMaxStateAndRefusesTaps) {
    // Three prices and level 3 leave nothing to buy, and 1000 points rule out a refusal for lack
    // of points. The fourth marker has no price of its own but still shows as bought, and the max
    // value is 1 + 3 * 0.5 = 2.5.
    Open(1000, 3, {100, 200, 400}, 4, 1, 0.5f);
    EXPECT_EQ(Looks(), "M--");
    EXPECT_FALSE(block_->activeSelf());
    EXPECT_TRUE(maxValue_->gameObject()->activeSelf());
    EXPECT_EQ(maxValue_->text, "2.5");
    EXPECT_EQ(Stages(), "bbbb");
    Tap();
    EXPECT_EQ(points()->CurrentPoints(), 1000);
    EXPECT_EQ(upgrades()->GetParameter(kKey), 3.0f);
    EXPECT_FALSE(eng::Tweens::IsTweening(button_->gameObject()));
}

TEST_F(UpgradeButtons, ValuesFollowTheStepAndExtraMarkersWaitForTheMaxState) {
    // Level 2 of 3 with five markers: two are bought, the third is active, and the last two, one
    // of them beyond the prices, stay default.
    Open(0, 2, {1, 1, 1}, 5, 1, 0.5f);
    EXPECT_EQ(current_->text, "2");
    EXPECT_EQ(next_->text, "2.5");
    EXPECT_FALSE(maxValue_->gameObject()->activeSelf());
    EXPECT_EQ(Stages(), "bbadd");
    // One point pays the last price, and reaching level 3 turns all five markers to bought at
    // once.
    points()->AddPoints(1);
    Tap();
    EXPECT_EQ(Stages(), "bbbbb");
}

TEST_F(UpgradeButtons, PointsEarnedElsewhereSwitchTheLookWithoutATap) {
    Open(50, 0, {100, 200}, 2);
    EXPECT_EQ(Looks(), "--I");
    // No frame runs between these calls and the checks, so the look has to change within the call
    // itself: 50 + 60 = 110 covers the price of 100, and 110 - 20 = 90 does not.
    points()->AddPoints(60);
    EXPECT_EQ(Looks(), "-B-");
    points()->SpendPoints(20);
    EXPECT_EQ(Looks(), "--I");
    // Closed, the button no longer listens; shown again, it looks afresh.
    button_->gameObject()->SetActive(false);
    points()->AddPoints(100);
    button_->gameObject()->SetActive(true);
    EXPECT_EQ(Looks(), "-B-");
}

TEST_F(UpgradeButtons, ThePowerCounterGrowsWithEveryPurchaseAndOutlivesTheRun) {
    // The count is stored before Open builds the counter, so its first text already includes the
    // three earlier purchases.
    eng::Prefs::SetInt("Power", 3);
    Open(500, 0, {100, 100, 100}, 3);
    EXPECT_EQ(power_->GetComponent<eng::Text>()->text, "175");
    // Clears tweens left from opening, so the one found on the counter below must come from the
    // tap.
    eng::Tweens::KillAll();
    Tap();
    EXPECT_EQ(power_->GetComponent<eng::Text>()->text, "200");
    EXPECT_TRUE(eng::Tweens::IsTweening(power_->gameObject()));
    EXPECT_EQ(eng::Prefs::GetInt("Power"), 4);
    NewRun();
    EXPECT_EQ(eng::Prefs::GetInt("Power"), 4);
}

// A count edited to the top of an int must not wrap the power number into a negative one.
TEST_F(UpgradeButtons, APowerCountAtTheTopOfAnIntStaysThere) {
    // Adding one to this count, or working out 100 + 25 times it, would go past the int range, so
    // the stored count and the shown number are both expected to hold at the limit, before and
    // after a purchase.
    eng::Prefs::SetInt("Power", 2147483647);
    Open(500, 0, {100, 100, 100}, 3);
    EXPECT_EQ(power_->GetComponent<eng::Text>()->text, "2147483647");
    Tap();
    EXPECT_EQ(power_->GetComponent<eng::Text>()->text, "2147483647");
    EXPECT_EQ(eng::Prefs::GetInt("Power"), 2147483647);
}

} // namespace
