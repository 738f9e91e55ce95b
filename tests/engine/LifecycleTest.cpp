/*
 * Checks when the engine calls a component's hooks: on creation, activation, each frame,
 * deactivation and destruction. Recorder components append "label:hook" lines to a journal held by
 * the fixture, and each test changes objects, steps frames and compares the journal as a whole.
 * Further tests cover templates, which build a hierarchy before creating its components, and the
 * flags that tell which frame hooks a class has. The journal must outlive the recorders, so the
 * fixture destroys all objects in TearDown.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Template.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Recorder.h"

using eng::GameObject;

namespace {
// Makes the callback that sets up a recorder. It runs before OnCreate, which is why even the
// create line carries the label. The journal is captured by reference and the label as a bare
// pointer, so both must outlive their use; the tests pass string literals.
std::function<void(Recorder&)> Tagged(const char* label, std::vector<std::string>& journal) {
    return [label, &journal](Recorder& r) {
        r.label = label;
        r.journal = &journal;
    };
}
} // namespace

class Lifecycle : public EngineFixture {
protected:
    // The recorders write into the journal: they must go before it does.
    void TearDown() override { engine().DestroyAllNow(); }
    std::vector<std::string> journal;
};

TEST_F(Lifecycle, HooksRunInOrderAcrossFrames) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>(Tagged("a", journal));
    // Both lines are there before any frame has run: on an active object, AddComponent itself
    // creates and activates.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "a:activate"}));
    Frames(2);
    // Deactivating first shows that destroying an inactive object adds only the destroy line, with
    // no second deactivate.
    go->SetActive(false);
    eng::Destroy(go);
    Frames(1);
    // Fixed steps come before first frames in a frame, so a new component's first fixed step is
    // in the frame after its first frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "a:activate", "a:first", "a:update", "a:late", "a:fixed",
                                                 "a:update", "a:late", "a:deactivate", "a:destroy"}));
}

TEST_F(Lifecycle, InactiveObjectWaitsForActivationToBeCreated) {
    GameObject* go = GameObject::Create("a");
    // The object is inactive before the component is added, so creation itself is held back, not
    // just activation. The later SetActive(true) then runs both at once, without a frame in
    // between.
    go->SetActive(false);
    go->AddComponent<Recorder>(Tagged("a", journal));
    Frames(1);
    EXPECT_TRUE(journal.empty());
    go->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "a:activate"}));
}

TEST_F(Lifecycle, ActivationPropagatesThroughTheSubtree) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root);
    GameObject* grandchild = GameObject::Create("grandchild", child);
    root->AddComponent<Recorder>(Tagged("root", journal));
    grandchild->AddComponent<Recorder>(Tagged("gc", journal));
    child->SetActive(false);
    // A repeated call changes nothing, so the journal holds one gc:deactivate. Switching the root
    // off next adds only root:deactivate, as the grandchild is already inactive through its
    // parent.
    child->SetActive(false);
    root->SetActive(false);
    EXPECT_FALSE(grandchild->activeInHierarchy());
    root->SetActive(true);
    EXPECT_FALSE(grandchild->activeInHierarchy()) << "a child keeps its own inactive flag";
    child->SetActive(true);
    EXPECT_TRUE(grandchild->activeInHierarchy());
    EXPECT_EQ(journal, (std::vector<std::string>{"root:create", "root:activate", "gc:create", "gc:activate",
                                                 "gc:deactivate", "root:deactivate", "root:activate", "gc:activate"}));
}

TEST_F(Lifecycle, DisabledComponentSkipsUpdatesButStaysCreated) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>(Tagged("a", journal));
    // Disabled before its first frame, the component gets a deactivate line and nothing from the
    // two frames that follow. Its first frame is put off, not lost: it comes once, after enabling.
    r->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "a:activate", "a:deactivate"}));
    r->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(journal.back(), "a:late");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:first"), 1);
}

TEST_F(Lifecycle, TemplateBuildsWholeHierarchyBeforeAnyCreation) {
    // Declared before the template and captured by reference; the probe writes to it while the
    // copy is being made.
    std::vector<std::string> seen;
    struct Probe : eng::Component {
        std::vector<std::string>* seen = nullptr;
        void OnCreate() override {
            // Siblings made later in the recipe already exist when creation runs.
            seen->push_back(transform().parent() && transform().parent()->Find("late") ? "sees-late" : "blind");
        }
    };
    eng::Template tmpl("Car", [&](GameObject& root) {
        GameObject* early = GameObject::Create("early", &root);
        early->AddComponent<Probe>([&](Probe& p) { p.seen = &seen; });
        GameObject::Create("late", &root);
    });
    // The child has no offset of its own, so it must end up exactly where the root is placed, at
    // {1, 2, 3}.
    GameObject* copy = tmpl.Instantiate({1, 2, 3}, eng::Quat::Identity());
    EXPECT_EQ(seen, (std::vector<std::string>{"sees-late"}));
    EXPECT_EQ(copy->name(), "Car");
    EXPECT_EQ(copy->transform().Find("early")->position(), (eng::Vec3{1, 2, 3}));
}

TEST_F(Lifecycle, TemplateUnderParentKeepsLocalOrWorldPlacement) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    eng::Template tmpl("Item", [](GameObject& root) { root.transform().SetLocalPosition({1, 0, 0}); });
    // With false the recipe's position counts as local: the parent's 10 plus 1 gives 11. With true
    // it counts as a world position, so x stays 1 under the same parent.
    EXPECT_EQ(tmpl.Instantiate(parent, false)->transform().position(), (eng::Vec3{11, 0, 0}));
    EXPECT_EQ(tmpl.Instantiate(parent, true)->transform().position(), (eng::Vec3{1, 0, 0}));
}

namespace {
// Frame hooks declared every way a class may: the engine must find each of them.
struct PublicHooks : eng::Component {
    std::vector<std::string>* journal = nullptr;
    void OnUpdate() override { journal->push_back("public:update"); }
    void OnLateUpdate() override { journal->push_back("public:late"); }
    void OnFixedStep() override { journal->push_back("public:fixed"); }
};
class PrivateLate final : public eng::Component {
public:
    std::vector<std::string>* journal = nullptr;

private:
    void OnLateUpdate() override { journal->push_back("private:late"); }
};
// The hooks come from the base class it was made from.
class InheritedHooks final : public Recorder {};
// A first frame comes once and is no per-frame hook, so overriding it must leave the flags at 0.
struct NoFrameHooks : eng::Component {
    void OnFirstFrame() override {}
};
// Hears a trigger's stays and nothing else each frame.
class HearsStays final : public eng::Component {
    void OnTriggerStay(eng::Collider&) override {}
};
} // namespace

// Compares the flags worked out from the class alone, then runs the same classes to show that the
// hooks behind those flags are really called.
TEST_F(Lifecycle, FrameHooksRunOnEveryClassThatHasThemHoweverDeclared) {
    EXPECT_EQ(eng::FrameHooks::Of<NoFrameHooks>(), 0) << "a class without frame hooks is in no frame list";
    EXPECT_EQ(eng::FrameHooks::Of<PrivateLate>(), eng::FrameHooks::kLateUpdate);
    EXPECT_EQ(eng::FrameHooks::Of<InheritedHooks>(),
              eng::FrameHooks::kUpdate | eng::FrameHooks::kLateUpdate | eng::FrameHooks::kFixedStep);
    EXPECT_EQ(eng::FrameHooks::Of<HearsStays>(), eng::FrameHooks::kTriggerStay);
    GameObject* go = GameObject::Create("a");
    go->AddComponent<NoFrameHooks>();
    go->AddComponent<PublicHooks>([&](PublicHooks& p) { p.journal = &journal; });
    go->AddComponent<PrivateLate>([&](PrivateLate& p) { p.journal = &journal; });
    go->AddComponent<InheritedHooks>(Tagged("inherited", journal));
    // The first frame brings first-frame work and no fixed step for new components, so it is run
    // and cleared. The second one shows the regular pattern.
    Frames(1);
    journal.clear();
    Frames(1);
    // Lines are grouped by hook, not by component: all fixed steps, then all updates, then all
    // late updates, each group in the order the components were added.
    EXPECT_EQ(journal, (std::vector<std::string>{"public:fixed", "inherited:fixed", "public:update", "inherited:update",
                                                 "public:late", "private:late", "inherited:late"}));
}
