// Looking components up by class: the exact class, a base class, and an interface a component
// implements beside being one, asked again and again so that remembered answers are checked too.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/support/EngineFixture.h"

using eng::GameObject;

namespace {
struct Shape : eng::Component {
    virtual int Corners() const = 0;
};
struct Square : Shape {
    int Corners() const override { return 4; }
};
struct Triangle : Shape {
    int Corners() const override { return 3; }
};
struct Marker : eng::Component {};
// Not a component: reached only through a component that also is one.
struct Named {
    virtual ~Named() = default;
    virtual const char* Label() const = 0;
};
// The interface second, so that reaching it moves the pointer.
struct Sign : Marker, Named {
    const char* Label() const override { return "sign"; }
};
} // namespace

class ComponentLookup : public EngineFixture {};

TEST_F(ComponentLookup, FindsExactClassesBaseClassesAndInterfacesTheSameEveryTime) {
    GameObject* g = GameObject::Create("g");
    Marker* marker = g->AddComponent<Marker>();
    Triangle* triangle = g->AddComponent<Triangle>();
    Square* square = g->AddComponent<Square>();
    Sign* sign = g->AddComponent<Sign>();
    GameObject* empty = GameObject::Create("empty");

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(g->GetComponent<Square>(), square);
        EXPECT_EQ(g->GetComponent<Triangle>(), triangle);
        // A base class finds the first component that is one, in the order they were added.
        EXPECT_EQ(g->GetComponent<Shape>(), triangle);
        EXPECT_EQ(g->GetComponent<Marker>(), marker);
        EXPECT_EQ(g->GetComponent<eng::Component>(), marker);
        Named* named = g->GetComponent<Named>();
        ASSERT_EQ(named, static_cast<Named*>(sign));
        EXPECT_STREQ(named->Label(), "sign");
        EXPECT_EQ(g->GetComponents<Shape>(), (std::vector<Shape*>{triangle, square}));
        EXPECT_EQ(g->GetComponents<Marker>(), (std::vector<Marker*>{marker, sign}));
        EXPECT_EQ(g->GetComponents<eng::Component>().size(), 4u);
        EXPECT_EQ(empty->GetComponent<Shape>(), nullptr);
        EXPECT_EQ(empty->GetComponent<Named>(), nullptr);
    }
    EXPECT_EQ(engine().FindAll<Shape>(), (std::vector<Shape*>{triangle, square}));
    EXPECT_EQ(engine().FindFirst<Named>(), static_cast<Named*>(sign));
    EXPECT_EQ(engine().FindFirst<Sign>(), sign);
}

TEST_F(ComponentLookup, ParentsAndChildrenAreSearchedByBaseClass) {
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", root);
    GameObject* leaf = GameObject::Create("leaf", mid);
    Square* square = root->AddComponent<Square>();
    Triangle* triangle = leaf->AddComponent<Triangle>();
    EXPECT_EQ(leaf->GetComponentInParent<Shape>(), triangle);
    EXPECT_EQ(mid->GetComponentInParent<Shape>(), square);
    EXPECT_EQ(root->GetComponentsInChildren<Shape>(), (std::vector<Shape*>{square, triangle}));
    EXPECT_EQ(mid->GetComponentInChildren<Shape>(), triangle);
    EXPECT_EQ(mid->GetComponentInChildren<Square>(), nullptr);
}
