/*
 * Builds two menu windows on the shared window frame: the player's contracts and the list of cars
 * and guns. The contract window makes a fixed grid of blank tiles and hands them to
 * OwnedContractsView, which has the content to fill in. The heroes window is complete once built,
 * with its rows written straight from the lines passed in, one section below the other.
 */
#include "content/Interface/CollectionWindows.h"

#include "content/Interface/MenuWindowFrame.h"
#include "content/Interface/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/OwnedContractsView.h"

namespace content {

namespace {
using namespace content::menu;

constexpr int kColumns = 3;
constexpr int kRows = 4;
constexpr float kTile = 300;

OwnedContractsView::Tile MakeTile(eng::GameObject* window, int index) {
    // Subtracting 1 centres exactly three columns, at x -330, 0 and 330, so a change of kColumns
    // needs a change here too.
    const float x = (static_cast<float>(index % kColumns) - 1) * (kTile + 30);
    // Whole division gives the row. Tile 5 is in column 2 of row 1, so it stands at x 330 and y
    // 440 - 330 = 110. The last row is at -550.
    const float y = 440 - static_cast<float>(index / kColumns) * (kTile + 30);
    auto* tile =
        kit::Panel("Owned" + std::to_string(index + 1), window, kit::kCentre, {x, y}, {kTile, kTile}, kSand, 36);
    // Picture and title start empty. Their pointers go back in the Tile so that the view can set
    // them.
    eng::Image* icon = kit::Picture("Icon", tile->gameObject(), kit::kCentre, {0, 40}, {150, 150}, "");
    eng::Text* title =
        kit::Label("Title", tile->gameObject(), kit::kCentre, {0, -95}, {kTile - 20, 90}, "", {36, true, kInk, 0});
    return {tile->gameObject(), icon, title};
}

// `y` is a cursor shared by the sections: it comes in as the caption's height and leaves as the
// place for the next caption, so sections must be built from top to bottom.
void HeroSection(eng::GameObject* window, const char* caption, const std::vector<HeroLine>& lines, float& y) {
    kit::Label(std::string(caption) + "Caption", window, kit::kCentre, {0, y}, {980, 80}, caption,
               {52, true, eng::Color::White(), 3, eng::TextAnchor::MiddleLeft});
    y -= 100;
    for (const HeroLine& line : lines) {
        auto* row = kit::Panel("Hero" + line.name, window, kit::kCentre, {0, y}, {990, 136}, kSand, 32);
        kit::Picture("Icon", row->gameObject(), kit::kCentre, {-410, 0}, {110, 110}, line.icon);
        kit::Label("Name", row->gameObject(), kit::kCentre, {-90, 30}, {480, 64}, line.name,
                   {46, true, kInk, 0, eng::TextAnchor::MiddleLeft});
        kit::Label("Values", row->gameObject(), kit::kCentre, {40, -32}, {740, 60}, line.values,
                   {34, false, kInk, 0, eng::TextAnchor::MiddleLeft});
        // Rows are 136 high and 150 apart, which leaves 14 between them.
        y -= 150;
    }
    y -= 20;
}
} // namespace

eng::GameObject* BuildCardWindow(eng::GameObject* canvas) {
    eng::GameObject* window = MenuWindowFrame("CardWindow", MenuWindowType::Card, canvas, "MY CONTRACTS");
    auto* pill = kit::Panel("OwnedPill", window, kit::kCentre, {0, 645}, {520, 96}, kNavy, 48);
    kit::Label("OwnedCaption", pill->gameObject(), kit::kCentre, {-140, 0}, {300, 90}, "OWNED",
               {46, true, eng::Color::White(), 0, eng::TextAnchor::MiddleRight});
    eng::Text* count = kit::Label("OwnedCount", pill->gameObject(), kit::kCentre, {130, 0}, {220, 90}, "",
                                  {52, true, kMenuGold, 3, eng::TextAnchor::MiddleLeft});
    std::vector<OwnedContractsView::Tile> tiles;
    // Tiles are added in reading order, left to right and then down, and the view gets them in
    // that order. The grid holds twelve.
    for (int i = 0; i < kColumns * kRows; ++i) tiles.push_back(MakeTile(window, i));
    // The note shares the area of the tiles. The view gets its object, not just its text, so it
    // can show or hide the note whole.
    eng::Text* empty = kit::Label("EmptyNote", window, kit::kCentre, {0, 200}, {900, 300},
                                  "No contracts yet. Buy them in the shop: every level then offers them.",
                                  {48, false, eng::Color::White(), 3});
    window->AddComponent<OwnedContractsView>([&](OwnedContractsView& v) {
        v._tiles = tiles;
        v._emptyNote = empty->gameObject();
        v._countText = count;
    });
    return window;
}

eng::GameObject* BuildHeroesWindow(eng::GameObject* canvas, const std::vector<HeroLine>& cars,
                                   const std::vector<HeroLine>& guns) {
    eng::GameObject* window = MenuWindowFrame("HeroesWindow", MenuWindowType::Heroes, canvas, "CARS & GUNS");
    // With three cars the rows stand at 540, 390 and 240, and the cursor ends at 70 for the guns'
    // caption. Four guns then reach down to -480.
    float y = 640;
    HeroSection(window, "CARS", cars, y);
    HeroSection(window, "GUNS", guns, y);
    return window;
}

} // namespace content
