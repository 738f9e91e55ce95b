/*
 * Adds the first level's two guides and does nothing in other levels. The path guide places
 * markers and guide points from the level's field, gives the points to a moving hand and the
 * markers to a checker that also holds the drawing's screens. The merge guide puts a hint and two
 * arrows on the board's canvas. Both work on objects built earlier, so the board and the battle
 * flow have to exist before AddFirstLevelGuides is called.
 */
#include "content/Scenes/FirstLevelGuides.h"

#include <memory>
#include <string>

#include "content/Interface/Palette.h"
#include "content/Interface/UiKit.h"
#include "content/Readers/TutorialDesign.h"
#include "content/Templates/LevelTemplates.h"
#include "content/Templates/Primitives.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/Route/DrawCanvasController.h"
#include "game/Tutorial/TouchableObject.h"
#include "game/Tutorial/TutorialMerge.h"
#include "game/Tutorial/TutorialPathChecker.h"
#include "game/Tutorial/TutorialPathShow.h"
#include "game/UI/GameStartManager.h"

namespace content {

namespace {
using eng::Color;
using eng::Vec3;

const kit::LabelStyle kGuideHint{48, true, Color::White(), 3};

// Compares the selected config with the first entry of the first world, not by name or number. The
// empty checks come first because front() on an empty list is undefined; with no worlds or no
// levels the answer is false.
bool IsFirstLevel() {
    const auto& worlds = Worlds();
    return !worlds.empty() && !worlds.front()->levelsLists.empty() &&
           GameStartManager::SelectedLevelConfig() == worlds.front()->levelsLists.front();
}

// A touched marker gives a short spin before it goes.
std::shared_ptr<const eng::AnimatorController> MarkerAnimation() {
    // One controller is built and shared by all the markers. The parameter's name has to match in
    // the list and in the transition's condition, and no transition leads back from "Touched" to
    // "Idle".
    auto c = std::make_shared<eng::AnimatorController>();
    c->params = {{"Triggered", eng::AnimatorController::ParamKind::Trigger}};
    eng::AnimationClip idle{"Idle", eng::ClipMotion::Bob, 1.2f, true, 0.25f, {}};
    eng::AnimationClip touched{"Touched", eng::ClipMotion::Spin, 0.5f, false, 0.2f, {}};
    c->states = {{"Idle", idle}, {"Touched", touched}};
    c->transitions = {{"", "Touched", {{"Triggered", eng::AnimatorController::Test::Triggered}}}};
    return c;
}

eng::GameObject* Marker(eng::GameObject* root, int index, eng::Vec2 at, float size,
                        const std::shared_ptr<const eng::AnimatorController>& animation) {
    // Names count from 1, so index 0 becomes "RouteMarker1".
    eng::GameObject* marker = eng::GameObject::Create("RouteMarker" + std::to_string(index + 1), root);
    // The flat point's y is the world's z; the marker sits 0.1 above the ground level.
    marker->transform().SetPosition({at.x, 0.1f, at.y});
    // The player's own layer: the route is neither drawn nor refused over it.
    marker->SetLayer(eng::Layers::NameToLayer("Player"));
    // The collider and the disc take the same size across, so the area that counts as touched
    // matches what the player sees.
    marker->AddComponent<eng::BoxCollider>([size](eng::BoxCollider& b) { b.SetSize({size, 0.6f, size}); });
    AddPrimitive("Disc", marker, {0, 0.15f, 0}, eng::PrimitiveShape::Cylinder, {size, 0.3f, size}, kGold);
    marker->AddComponent<eng::Animator>([&](eng::Animator& a) { a.SetController(animation); });
    marker->AddComponent<TouchableObject>();
    return marker;
}

// Reads the screens out of `drawing`, so these must already be set, as AddBattleFlow does. The
// timings and the marker size come from the tutorial's design, the positions from the selected
// level's field.
void AddPathHint(DrawCanvasController& drawing) {
    const TutorialDesign::Path& design = TutorialDesign::Loaded().path;
    const FieldDesign::RouteHint& hint = FieldOf(GameStartManager::SelectedLevelConfig()).hint;
    eng::GameObject* root = eng::GameObject::Create("PathTutorial");
    std::vector<eng::Ref<eng::GameObject>> markers;
    const auto animation = MarkerAnimation();
    for (size_t i = 0; i < hint.markers.size(); ++i)
        markers.emplace_back(Marker(root, static_cast<int>(i), hint.markers[i], design.markerSize, animation));
    std::vector<eng::Ref<eng::GameObject>> guides;
    // Guide points are empty objects that only mark positions for the hand. They are a list apart
    // from the markers and may differ from them in number.
    for (size_t i = 0; i < hint.guidePoints.size(); ++i) {
        eng::GameObject* point = eng::GameObject::Create("GuidePoint" + std::to_string(i + 1), root);
        point->transform().SetPosition({hint.guidePoints[i].x, 0, hint.guidePoints[i].y});
        guides.emplace_back(point);
    }
    eng::GameObject* canvas = kit::Canvas("PathHintCanvas", 6);
    eng::Image* hand = kit::Picture("PathHand", canvas, kit::kCentre, {0, 0}, {150, 150}, kit::kPointUp);
    // Starts hidden; the path show below is given its rectangle to move.
    hand->gameObject()->SetActive(false);
    // Made before the checker, which keeps a pointer to it.
    auto* show = root->AddComponent<TutorialPathShow>([&](TutorialPathShow& s) {
        s.pointerUI = hand->GetComponent<eng::RectTransform>();
        s.worldTargets = guides;
        s.canvasTransform = canvas->GetComponent<eng::RectTransform>();
        s.moveDuration = design.handMoveSeconds;
        s.waitDuration = design.handWaitSeconds;
        s.worldOffsetY = design.handLift;
    });
    root->AddComponent<TutorialPathChecker>([&](TutorialPathChecker& c) {
        c._objectsToTouch = markers;
        c._drawCanvasController = &drawing;
        c._correctPathScreen = drawing._correctPathScreen;
        // The refusal screen: once the route is refused it is not judged again.
        c._wrongFar = drawing._wronPathScreen;
        c._tutorialPathShow = show;
        // The text is looked up by the child name that ResultScreen gives it in the battle flow.
        // If the screen, the child or its text is absent, the line is left unset or null and the
        // rest of the guide is still built.
        if (eng::GameObject* refusal = drawing._wronPathScreen.Get())
            if (eng::Transform* line = refusal->transform().Find("Hint"))
                c._refusalLine = line->gameObject().GetComponent<eng::Text>();
        c._missedMarkersText = "Draw over every yellow marker";
    });
}

// Arrows start hidden in the middle of the canvas; the merge tutorial receives both.
eng::GameObject* Arrow(const char* name, eng::GameObject* canvas) {
    eng::GameObject* arrow =
        kit::Picture(name, canvas, kit::kCentre, {0, 0}, {130, 130}, kit::kPointDown)->gameObject();
    arrow->SetActive(false);
    return arrow;
}

void AddMergeHint(eng::GameObject& board) {
    // Over the board's locked bottom row, clear of the battlefield above the board.
    eng::Image* picture = kit::Panel("MergeHint", &board, {0.5f, 0}, {0, 170}, {900, 120}, kPanel, 40);
    // The panel lies over the board, so it must not catch the touches meant for dragging items
    // beneath it.
    picture->raycastTarget = false;
    kit::Label("Text", picture->gameObject(), kit::kCentre, {0, 0}, {880, 110}, "Drag the gun onto the car!",
               kGuideHint);
    picture->gameObject()->SetActive(false);
    eng::GameObject* arrow1 = Arrow("MergeArrow1", &board);
    eng::GameObject* arrow2 = Arrow("MergeArrow2", &board);
    // Made under the board's canvas, which starts hidden, so this object and the hint stay
    // inactive with it until the merge phase shows the board.
    eng::GameObject::Create("TutorialMerge", &board)->AddComponent<TutorialMerge>([&](TutorialMerge& m) {
        m.image = picture;
        m.arrow1 = arrow1;
        m.arrow2 = arrow2;
        m.travelDuration = TutorialDesign::Loaded().mergeHint.travelSeconds;
    });
}
} // namespace

// Either argument may be missing: a null drawing skips only the path guide, and a null canvas
// skips only the merge hint.
void AddFirstLevelGuides(const BoardScene::Parts& board, DrawCanvasController* drawing) {
    if (!IsFirstLevel()) return;
    if (drawing) AddPathHint(*drawing);
    if (board.canvas) AddMergeHint(*board.canvas);
}

} // namespace content
