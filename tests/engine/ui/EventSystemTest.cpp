#include "tests/support/UiFixture.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using eng::Vec2;

namespace {
std::vector<std::string> NamesAt(Vec2 p) {
    std::vector<std::string> names;
    for (auto& hit : eng::EventSystem::current().RaycastAll(p)) names.push_back(hit.gameObject->name());
    return names;
}

using Names = std::vector<std::string>;

// Writes every pointer event it gets into a shared log as "<object>:<event>".
struct Recorder : eng::Component,
                  eng::PointerDownHandler,
                  eng::PointerUpHandler,
                  eng::PointerClickHandler,
                  eng::PointerEnterHandler,
                  eng::PointerExitHandler,
                  eng::BeginDragHandler,
                  eng::DragHandler,
                  eng::EndDragHandler,
                  eng::DropHandler {
    Names* log = nullptr;
    bool hideWhileDragged = false;
    void Note(const char* what) { log->push_back(gameObject()->name() + ":" + what); }
    void OnPointerDown(eng::PointerEventData&) override { Note("down"); }
    void OnPointerUp(eng::PointerEventData&) override { Note("up"); }
    void OnPointerClick(eng::PointerEventData&) override { Note("click"); }
    void OnPointerEnter(eng::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(eng::PointerEventData&) override { Note("exit"); }
    void OnBeginDrag(eng::PointerEventData&) override {
        Note("begin");
        if (hideWhileDragged) GetComponent<eng::CanvasGroup>()->blocksRaycasts = false;
    }
    void OnDrag(eng::PointerEventData& e) override {
        Note("drag");
        transform().SetPosition({e.position.x, e.position.y, 0});
    }
    void OnEndDrag(eng::PointerEventData&) override {
        Note("end");
        if (hideWhileDragged) GetComponent<eng::CanvasGroup>()->blocksRaycasts = true;
    }
    void OnDrop(eng::PointerEventData&) override { Note("drop"); }
};
} // namespace

class EventSystemTest : public UiFixture {
protected:
    Recorder* Record(eng::Component* c) {
        return c->gameObject()->AddComponent<Recorder>([this](Recorder& r) { r.log = &log; });
    }
    Names log;
};

TEST_F(EventSystemTest, HitsAreListedTopmostFirst) {
    // Screen centre is (270, 480); all three cover it.
    eng::Image* back = Panel("Back", {}, {400, 400});
    Panel("Child", {}, {200, 200}, back->gameObject());
    eng::Image* front = Panel("Front", {}, {300, 300});
    EXPECT_EQ(NamesAt({270, 480}), (Names{"Front", "Child", "Back"}));
    EXPECT_EQ(NamesAt({270 + 90, 480}), (Names{"Back"})); // 180 units out: only the big one
    EXPECT_TRUE(NamesAt({10, 10}).empty());

    // A canvas with a higher order lies over this one, whenever it was made.
    auto* overlay = eng::GameObject::Create("Overlay");
    overlay->AddComponent<eng::Canvas>([](eng::Canvas& c) { c.sortingOrder = 5; });
    Panel("Popup", {}, {100, 100}, overlay);
    EXPECT_EQ(NamesAt({270, 480}).front(), "Popup");
    overlay->SetActive(false);

    // A nested canvas that overrides sorting lifts its subtree over the later siblings.
    auto* lifted = eng::RectTransform::Create("Lifted", back->gameObject())->gameObject();
    lifted->AddComponent<eng::Canvas>([](eng::Canvas& c) {
        c.overrideSorting = true;
        c.sortingOrder = 1;
    });
    Panel("Badge", {}, {50, 50}, lifted);
    EXPECT_EQ(NamesAt({270, 480}), (Names{"Badge", "Front", "Child", "Back"}));
    lifted->SetActive(false);

    front->raycastTarget = false;
    EXPECT_EQ(NamesAt({270, 480}), (Names{"Child", "Back"}));
    front->raycastTarget = true;
    front->gameObject()->SetActive(false);
    EXPECT_EQ(NamesAt({270, 480}), (Names{"Child", "Back"}));
    front->gameObject()->SetActive(true);
    front->SetEnabled(false);
    EXPECT_EQ(NamesAt({270, 480}), (Names{"Child", "Back"}));
}

TEST_F(EventSystemTest, CanvasGroupsWithHitTestingOffAreSeenThrough) {
    eng::Image* back = Panel("Back", {}, {400, 400});
    eng::Image* window = Panel("Window", {}, {300, 300});
    Panel("Inside", {}, {100, 100}, window->gameObject());
    auto* group = window->gameObject()->AddComponent<eng::CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(NamesAt({270, 480}), (Names{"Back"}));

    // A group lower down that ignores its parents decides for its own subtree.
    auto* inner = eng::GameObject::Create("Inside2", window->gameObject());
    inner->AddComponent<eng::RectTransform>();
    inner->AddComponent<eng::Image>();
    inner->AddComponent<eng::CanvasGroup>([](eng::CanvasGroup& g) { g.ignoreParentGroups = true; });
    EXPECT_EQ(NamesAt({270, 480}), (Names{"Inside2", "Back"}));

    // An interactable-off group still blocks the pointer; it only stops buttons.
    group->blocksRaycasts = true;
    group->interactable = false;
    EXPECT_EQ(NamesAt({270, 480}).size(), 4u);
    (void)back;
}

TEST_F(EventSystemTest, TapClicksTheButtonUnderALabel) {
    eng::Image* image = Panel("Start", {}, {400, 160});
    auto* button = image->gameObject()->AddComponent<eng::Button>();
    auto* label = eng::RectTransform::Create("Label", image->gameObject());
    label->Stretch();
    label->gameObject()->AddComponent<eng::Text>([](eng::Text& t) { t.text = "START"; });
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    Tap({270, 480});
    EXPECT_EQ(clicks, 1);
    // A small wobble is still a tap.
    Press({270, 480});
    MoveTo({275, 483});
    Release({275, 483});
    EXPECT_EQ(clicks, 2);
    // Pressed on the button, let go elsewhere: no tap.
    Press({270, 480});
    Release({20, 20});
    EXPECT_EQ(clicks, 2);
    // Pressed elsewhere, let go on the button: no tap.
    Press({20, 20});
    Release({270, 480});
    EXPECT_EQ(clicks, 2);
    // Press and release injected in the same frame still make a tap.
    eng::Input::InjectPointer(eng::InputEvent::Type::PointerDown, {270, 480});
    eng::Input::InjectPointer(eng::InputEvent::Type::PointerUp, {270, 480});
    Frames(1);
    EXPECT_EQ(clicks, 3);
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndDropsOnWhatLiesBelow) {
    eng::Image* slot = Panel("Slot", {300, 0}, {200, 200});  // screen centre (420, 480)
    eng::Image* item = Panel("Item", {-300, 0}, {150, 150}); // screen centre (120, 480)
    item->gameObject()->AddComponent<eng::CanvasGroup>();
    Record(slot);
    Record(item)->hideWhileDragged = true;

    Press({120, 480});
    MoveTo({125, 480}); // 5 px: under the threshold
    EXPECT_EQ(log, (Names{"Item:enter", "Item:down"}));
    EXPECT_FALSE(eng::EventSystem::current().pointer().dragging);

    MoveTo({200, 480});
    MoveTo({420, 480});
    EXPECT_TRUE(eng::EventSystem::current().pointer().dragging);
    Release({420, 480});
    // The pointer leaves the item before the item follows it; the item lets the pointer through,
    // so the slot under it gets the drop.
    EXPECT_EQ(log, (Names{"Item:enter", "Item:down", "Item:exit", "Item:begin", "Item:drag", "Slot:enter", "Item:drag",
                          "Item:up", "Slot:drop", "Item:end"}));
    eng::Vec3 p = item->transform().position();
    EXPECT_FLOAT_EQ(p.x, 420);

    // Let go over nothing: the drag ends without a drop and without a click.
    log.clear();
    DragAcross({420, 480}, {40, 900});
    EXPECT_EQ(std::count(log.begin(), log.end(), "Slot:drop"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Item:end"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Item:click"), 0);
}

TEST_F(EventSystemTest, ObjectsDestroyedMidDragGetNoMoreEvents) {
    eng::Image* item = Panel("Item", {}, {150, 150});
    Record(item);
    Press({270, 480});
    MoveTo({300, 480});
    eng::Destroy(item->gameObject());
    MoveTo({320, 480});
    Release({320, 480});
    EXPECT_EQ(log.back(), "Item:drag");
    EXPECT_FALSE(eng::EventSystem::current().pointer().pressed);
}

TEST_F(EventSystemTest, EnterAndExitFollowTheHierarchy) {
    eng::Image* window = Panel("Window", {}, {600, 600});
    eng::Image* icon = Panel("Icon", {100, 0}, {100, 100}, window->gameObject());
    Record(window);
    Record(icon);
    MoveTo({270, 480}); // the window only
    MoveTo({320, 480}); // the icon, still inside the window
    MoveTo({270, 480});
    MoveTo({10, 10});
    EXPECT_EQ(log, (Names{"Window:enter", "Icon:enter", "Icon:exit", "Window:exit"}));
}

TEST_F(EventSystemTest, WorldObjectsAreHitBelowTheInterface) {
    auto* crate = eng::GameObject::Create("Crate");
    crate->AddComponent<Recorder>([this](Recorder& r) { r.log = &log; });
    eng::EventSystem::current().SetWorldPicker([crate = eng::Ref<eng::GameObject>(crate)](Vec2 p) {
        std::vector<eng::RaycastResult> hits;
        if (crate && p.x < 100) hits.push_back({crate, p, true, {1, 0, 2}, 7});
        return hits;
    });
    Panel("Button", {-400, 0}, {100, 100}); // screen x 45..95 covers the crate's part
    EXPECT_EQ(NamesAt({50, 480}), (Names{"Button", "Crate"}));
    MoveTo({20, 480});
    Tap({20, 480});
    eng::EventSystem::current().SetWorldPicker({});
    EXPECT_EQ(log, (Names{"Crate:enter", "Crate:down", "Crate:up", "Crate:click"}));
}
