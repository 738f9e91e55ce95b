// The executable on a landscape screen: the portrait game sits between bars, and the positions the
// state dump gives are where a tap must land.
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/EngineFixture.h"
#include "tests/support/FinishedTutorial.h"
#include "tests/support/RunConvoy.h"

namespace {
class ScreenShape : public EngineFixture {
protected:
    // A headless run of the menu on a 1280 x 720 screen; its dump.
    nlohmann::json RunMenu(const std::string& extra) {
        const std::string dump = (dataDir() / "state.json").string();
        finished_tutorial::WriteSave(dataDir() / "data");
        ConvoyRun run = RunConvoy("--headless --scene Menu --screen 1280x720 --data-dir '" +
                                  (dataDir() / "data").string() + "' --dump-state '" + dump + "' " + extra);
        EXPECT_EQ(run.status, 0) << run.output;
        return nlohmann::json::parse(std::ifstream(dump), nullptr, false);
    }
    static nlohmann::json Position(const nlohmann::json& dump, const std::string& name) {
        for (const auto& o : dump["objects"])
            if (o["name"] == name) return o["position"];
        return nullptr;
    }
    // A tap at (x, y) in frames 5 and 6, as an input file.
    std::string TapFile(float x, float y) {
        const auto path = dataDir() / "tap.txt";
        std::ofstream(path) << "5 down " << x << " " << y << "\n6 up " << x << " " << y << "\n";
        return path.string();
    }
};
} // namespace

TEST_F(ScreenShape, OnALandscapeScreenTheMenuSitsWholeBetweenBarsAndStartsWhereItsDumpSays) {
    nlohmann::json menu = RunMenu("--frames 3");
    // The play area of 1280 x 720 is 405 x 720, from x = 437.
    for (const char* name : {"Title", "MoneyText", "WorldImage", "WorldText", "LevelText", "StartButton"}) {
        nlohmann::json at = Position(menu, name);
        ASSERT_TRUE(at.is_array()) << name;
        EXPECT_GT(at[0].get<float>(), 437) << name;
        EXPECT_LT(at[0].get<float>(), 842) << name;
        EXPECT_GT(at[1].get<float>(), 0) << name;
        EXPECT_LT(at[1].get<float>(), 720) << name;
    }
    const float x = Position(menu, "StartButton")[0], y = Position(menu, "StartButton")[1];

    EXPECT_EQ(RunMenu("--frames 20 --input '" + TapFile(200, y) + "'")["scene"], "Menu") << "a tap on the bar";
    EXPECT_EQ(RunMenu("--frames 20 --input '" + TapFile(x, y) + "'")["scene"], "GameScene");
}
