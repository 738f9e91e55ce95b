/*
 * Assembles the tutorial scene: the merge board with a single chest on it, and a second canvas
 * with a heading, a tap hint and a closing panel. TutorialChest receives the hint and
 * TutorialMergeObject the arrow template. When the merge step reports that it is over, the heading
 * is hidden and the closing panel shown, whose PLAY button loads GameScene. The board is built
 * before the starter item, and the canvas panels before the steps that refer to them.
 */
#include "content/Scenes/TutorialScene.h"

#include "content/Audio/GameSounds.h"
#include "content/Audio/SceneAudio.h"
#include "content/Interface/Palette.h"
#include "content/Interface/UiKit.h"
#include "content/Readers/TutorialDesign.h"
#include "content/Scenes/BoardScene.h"
#include "content/Scenes/StarterBoard.h"
#include "content/Templates/ItemTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Tutorial/TutorialChest.h"
#include "game/Tutorial/TutorialEnd.h"
#include "game/Tutorial/TutorialMergeObject.h"

namespace content {

namespace {
using eng::Color;

// Nearly opaque, so the text stays readable while a little of the board shows through.
constexpr Color kTutorialPanel = WithAlpha(kPanel, 0.94f);
const kit::LabelStyle kTitle{72, true, Color::White(), 4};
const kit::LabelStyle kHint{46, false, {0.85f, 0.9f, 1, 1}, 2};
const kit::LabelStyle kPopup{56, true, {0.1f, 0.08f, 0.02f, 1}, 0};
const kit::LabelStyle kCaption{60, true, Color::White(), 3};

const eng::Template& ArrowTemplate() {
    // A function-local static is built on the first call and lives until the program ends, so the
    // address given to TutorialMergeObject stays valid.
    static const eng::Template arrow("MergeArrow", [](eng::GameObject& root) {
        auto* rect = root.AddComponent<eng::RectTransform>();
        rect->SetSizeDelta({130, 130});
        root.AddComponent<eng::Image>([](eng::Image& i) {
            i.sprite = kit::kPointDown;
            // The arrow must not take the press or the drag it is there to suggest.
            i.raycastTarget = false;
        });
    });
    return arrow;
}

eng::GameObject* Heading(eng::GameObject* canvas) {
    eng::GameObject* panel =
        kit::Panel("TutorialHeading", canvas, {0.5f, 1}, {0, -60}, {1000, 330}, kTutorialPanel, 40)->gameObject();
    // The heading only informs, so its panel does not stop touches.
    panel->GetComponent<eng::Image>()->raycastTarget = false;
    kit::Label("Title", panel, kit::kCentre, {0, 90}, {960, 100}, "WELCOME!", kTitle);
    kit::Label("Line1", panel, kit::kCentre, {0, -10}, {960, 60}, "Tap the chest to open it.", kHint);
    kit::Label("Line2", panel, kit::kCentre, {0, -80}, {960, 60}, "Drag two equal items together.", kHint);
    return panel;
}

// The pulsing hint the chest step puts beside the chest; taps go through it to the chest. It is
// anchored to the foot of what it is placed against, so its offset puts it under the chest, its
// hand pointing up at it, rather than over the chest's lower half.
eng::GameObject* Popup(eng::GameObject* canvas) {
    eng::Image* popup = kit::Panel("ChestPopup", canvas, kit::kCentre, {0, 0}, {360, 120}, kGold, 60);
    popup->raycastTarget = false;
    // Replaces the centre anchor that kit::Panel was given. Both anchors are the same point,
    // bottom centre, so the popup keeps its fixed 360 by 120 size instead of stretching with its
    // parent.
    popup->GetComponent<eng::RectTransform>()->SetAnchors({0.5f, 0}, {0.5f, 0});
    kit::Picture("Hand", popup->gameObject(), {0, 0.5f}, {10, 0}, {100, 100}, kit::kPointUp);
    kit::Label("Text", popup->gameObject(), kit::kCentre, {40, 0}, {260, 110}, "TAP!", kPopup);
    return popup->gameObject();
}

// Shown after the first merge: making it marks the tutorial done; its control opens the first level.
eng::GameObject* FinishPanel(eng::GameObject* canvas) {
    eng::GameObject* panel =
        kit::Panel("TutorialDone", canvas, kit::kCentre, {0, 450}, {960, 520}, kTutorialPanel, 48)->gameObject();
    kit::Label("Title", panel, kit::kCentre, {0, 170}, {900, 100}, "WELL DONE!", kTitle);
    kit::Label("Line1", panel, kit::kCentre, {0, 75}, {900, 60}, "Merge a gun into a car to send it out.", kHint);
    kit::Label("Line2", panel, kit::kCentre, {0, 10}, {900, 60}, "Now draw your convoy's route!", kHint);
    // A plain panel that becomes a button when the Button component is added below. Unlike the
    // heading and the popup, it keeps its raycast target setting, since it has to receive the tap.
    eng::Image* go = kit::Panel("PlayButton", panel, kit::kCentre, {0, -150}, {520, 160}, kGo, 56);
    kit::Label("Caption", go->gameObject(), kit::kCentre, {0, 0}, {500, 150}, "PLAY", kCaption);
    go->gameObject()->AddComponent<eng::Button>()->onClick.AddListener(
        [] { eng::Engine::Get().scenes().Load("GameScene"); });
    panel->AddComponent<TutorialEnd>();
    // Built closed; the OnStepOver listener in BuildTutorialScene opens it.
    panel->SetActive(false);
    return panel;
}
} // namespace

void BuildTutorialScene() {
    const TutorialDesign& design = TutorialDesign::Loaded();
    // The menu's tune and the board's chimes: the first minute of the game is not a silent one.
    AddSceneAudio(GameSounds::MenuMusic());
    BoardScene::Parts board = BoardScene::Build();
    // The tutorial shows the board from the start, so its canvas is switched on here and not left
    // to a later step.
    board.canvas->SetActive(true);
    // Created after BoardScene::Build, because its first frame needs the grid that the board's
    // keeper sets up on its own first frame.
    eng::GameObject::Create("TutorialBoard")->AddComponent<StarterBoard>([&](StarterBoard& s) {
        s.spawnParent = board.dragRoot;
        // The entry stores the template's address, and the slot number comes from the design data.
        // StarterBoard checks it against the board's range.
        s.items.push_back({&ItemTemplates::TutorialChest(), design.chest.slot});
    });
    eng::GameObject* canvas = kit::Canvas("TutorialCanvas", 5);
    // Held as a Ref, like `finish` below, so that the listener can test whether the object is
    // still there when the step ends.
    eng::Ref<eng::GameObject> heading = Heading(canvas);
    eng::GameObject* popup = Popup(canvas);
    eng::GameObject* done = FinishPanel(canvas);
    // Both steps live on one object: the chest step has the popup, the merge step the arrow, its
    // timings and the canvas as parent.
    eng::GameObject* steps = eng::GameObject::Create("Tutorial");
    steps->AddComponent<TutorialChest>([&](TutorialChest& c) { c.popupText = popup; });
    auto* merge = steps->AddComponent<TutorialMergeObject>([&](TutorialMergeObject& m) {
        m.arrowTemplate = &ArrowTemplate();
        m.travelDuration = design.mergeHint.travelSeconds;
        m.returnDelay = design.mergeHint.returnDelaySeconds;
        m.parent = canvas;
    });
    eng::Ref<eng::GameObject> finish = done;
    // The Refs are captured by value because this function has returned long before a merge
    // happens; captured references to its locals would dangle. Each is tested separately, so a
    // missing heading does not keep the closing panel from opening.
    merge->OnStepOver.Add(merge, [finish, heading] {
        if (heading) heading->SetActive(false);
        if (finish) finish->SetActive(true);
    });
    // Comes last, after the scene's PLAY button has been made.
    AddButtonClicks();
}

} // namespace content
