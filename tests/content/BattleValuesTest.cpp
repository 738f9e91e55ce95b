/*
 * Checks how the battle's values are read, both from the shipped data and from small JSON texts
 * built here. The refusal cases start from a valid pair of sections, change one spot and pass the
 * text through the reader, which reports a bad value by throwing. The message is then compared
 * with the wanted one.
 */
#include <gtest/gtest.h>

#include "content/Readers/BattleValues.h"
#include "content/Readers/DataFile.h"

namespace {
// These two sections must stay valid as they stand, since each case relies on its single change
// being the only error.
const std::string kBase = R"({"startHealth": 500, "resistancePercent": 0, "damagePercentToShowFire": 0.3})";
const std::string kModifiers = R"({"plusDamageBullet": 1, "plusDamageBumper": 1, "isNeedBumper": false,
    "fireRateMultiplier": 1, "plusSpeed": 1, "plusRadius": 1, "isOily": false, "isHell": false})";

std::string File(const std::string& base, const std::string& modifiers) {
    return R"({"playerBase": )" + base + R"(, "modifiers": )" + modifiers + "}";
}

// Changes the first occurrence only. When the pattern is absent, find gives npos and replace
// throws out_of_range, so a case cannot go on with unchanged text.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

// Gives the reader's message, or an empty string when the text is accepted. Only DataError is
// caught; malformed JSON would throw out of the parse instead.
std::string ErrorOf(const std::string& text) {
    auto source = std::make_shared<content::DataSource>();
    source->path = "battle.json";
    source->json = nlohmann::json::parse(text);
    try {
        content::ReadBattleValues(content::DataEntry(source));
    } catch (const content::DataError& e) {
        return e.what();
    }
    return "";
}
} // namespace

TEST(BattleValues, TheShippedFileHasABaseThatCanFallAndFactorsThatCount) {
    EXPECT_GT(content::Battle().playerBase.startHealth, 0);
    EXPECT_GT(content::Battle().modifiers.fireRateMultiplier, 0);
    EXPECT_GT(content::Battle().modifiers.plusRadius, 0);
}

TEST(BattleValues, AHealthOrFactorOfZeroOrLessIsRefusedNamingTheEntryAndTheValue) {
    struct Case {
        std::string text, message;
    };
    const std::vector<Case> cases = {
        {File(Replace(kBase, "500", "0"), kModifiers),
         "battle.json: playerBase.startHealth: 0 is not a number above 0"},
        {File(Replace(kBase, "500", "-20"), kModifiers), "playerBase.startHealth: -20 is not a number above 0"},
        {File(kBase, Replace(kModifiers, R"("fireRateMultiplier": 1)", R"("fireRateMultiplier": 0)")),
         "battle.json: modifiers.fireRateMultiplier: 0 is not a number above 0"},
        {File(kBase, Replace(kModifiers, R"("plusRadius": 1)", R"("plusRadius": -1)")),
         "modifiers.plusRadius: -1 is not a number above 0"},
        {File(Replace(kBase, R"("resistancePercent": 0)", R"("resistancePercent": 1.5)"), kModifiers),
         "playerBase.resistancePercent: 1.5 is above 1"},
        {File(kBase, Replace(kModifiers, R"("isOily": false)", R"("isOily": 0)")), "modifiers.isOily: 0 is not true"},
        {File(Replace(kBase, "startHealth", "health"), kModifiers), "unknown member 'health'"},
        {R"({"playerBase": )" + kBase + "}", "battle.json: modifiers: missing"},
    };
    for (const Case& c : cases) {
        std::string error = ErrorOf(c.text);
        // Looks for a part of the message, so a case may leave out the file name at its start.
        EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error << "\nwanted: " << c.message;
    }
    // The unchanged sections must be accepted, which shows that the refusals above come from the
    // changes made.
    EXPECT_EQ(ErrorOf(File(kBase, kModifiers)), "");
}
