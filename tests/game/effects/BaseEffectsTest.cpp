// The base contracts' effects and the objects they place, on a small field with real physics.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/Contracts/Base/BarbWire.h"
#include "game/Contracts/Base/BarbaraWarya.h"
#include "game/Contracts/Base/FireWall.h"
#include "game/Contracts/Base/TireWall.h"
#include "game/Contracts/Objects/ObjectDamage.h"
#include "game/Contracts/Objects/OilyStepsSlowdown.h"
#include "game/Contracts/Objects/Slowdown.h"
#include "game/Contracts/Objects/SlowedAgent.h"
#include "game/Gameplay/Health/EnemyHealth.h"
#include "tests/game/effects/EffectArena.h"

using eng::GameObject;
using eng::Vec3;

namespace {

// Fixture whose template builds an empty object named "Piece", so whatever an executor places can
// be found again by name and counted without a real model.
class BaseEffects : public EffectArena {
protected:
    BaseEffects() : piece_("Piece", [](GameObject&) {}) {}
    const eng::Template& Piece() const { return piece_; }
    // Walks the engine's object list, skipping empty slots, and keeps its order, which the tyre
    // wall test relies on when it matches pieces to expected places by index. The pointers are
    // borrowed from the engine.
    std::vector<GameObject*> Pieces() const {
        std::vector<GameObject*> out;
        for (const auto& g : const_cast<BaseEffects*>(this)->engine().objects())
            if (g && g->name() == "Piece") out.push_back(g.get());
        return out;
    }

    // The factor multiplies the walker's speed: 0.5 turns 3 into 1.5.
    Slowdown& Wire(Vec3 at, float factor) {
        return *Area(at).AddComponent<Slowdown>([&](Slowdown& s) { s._slowdown = factor; });
    }
    // The amount is taken off the speed instead of scaling it, and the result stops at zero: 3
    // with a minus of 5 gives 0, not -2.
    OilyStepsSlowdown& Oil(Vec3 at, float minus) {
        return *Area(at).AddComponent<OilyStepsSlowdown>([&](OilyStepsSlowdown& s) { s._slowdown = minus; });
    }

private:
    eng::Template piece_;
};

TEST_F(BaseEffects, ATyreWallOfFourAtDistanceFiveStandsOnTheAxesFacingTheCentre) {
    TireWall& ring = Executor<TireWall>(
        [&](TireWall& t) {
            t.wallTemplate = &Piece();
            t.wallCount = 4;
            t.wallSpacing = 1;
            t.wallDistance = 5;
        },
        {10, 0, -3});
    // Opened before the hand-in, since the check at the end is about what the placing itself logs.
    eng::LogCapture log;
    HandIn(ring);
    std::vector<GameObject*> walls = Pieces();
    ASSERT_EQ(walls.size(), 4u);
    // Offsets from the centre in the order of placing: a quarter turn each, starting on +x and
    // going towards +z.
    const Vec3 expected[] = {{5, 0, 0}, {0, 0, 5}, {-5, 0, 0}, {0, 0, -5}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The executor stands away from the origin, so its position is taken off first; a ring
        // wrongly built round the origin would fail here.
        const Vec3 offset = walls[i]->transform().position() - Vec3{10, 0, -3};
        EXPECT_NEAR(offset.x, expected[i].x, 1e-4f);
        EXPECT_NEAR(offset.y, 0, 1e-4f);
        EXPECT_NEAR(offset.z, expected[i].z, 1e-4f);
        // The offset divided by the distance 5 and negated is the unit vector back to the centre:
        // a wall at (5, 0, 0) must look along (-1, 0, 0).
        const Vec3 facing = walls[i]->transform().forward();
        EXPECT_NEAR(facing.x, -expected[i].x / 5, 1e-4f);
        EXPECT_NEAR(facing.y, 0, 1e-4f);
        EXPECT_NEAR(facing.z, -expected[i].z / 5, 1e-4f);
    }
    EXPECT_TRUE(log.lines().empty()) << "a ring with room for its walls says nothing";
}

TEST_F(BaseEffects, AnOvercrowdedRingIsWarnedAboutInWordsAndBuiltWhole) {
    TireWall& ring = Executor<TireWall>([&](TireWall& t) {
        t.wallTemplate = &Piece();
        // A circle of radius 1 is about 6.28 round, so at a spacing of 1 it has room for six walls
        // and seven is one too many. The warning below must name 6 as the maximum.
        t.wallCount = 7;
        t.wallSpacing = 1;
        t.wallDistance = 1;
    });
    eng::LogCapture log;
    HandIn(ring);
    EXPECT_TRUE(
        log.Contains(eng::LogLevel::Warning,
                     "Количество стенок (7) слишком большое для заданного spacing (1) и радиуса (1). Максимум: 6"));
    EXPECT_EQ(Pieces().size(), 7u);
}

TEST_F(BaseEffects, ATyreWallWithoutWallsOrTemplateSaysSoAndPlacesNothing) {
    struct Case {
        int count;
        bool withTemplate;
    };
    // Zero, a negative count and a missing template each have to be refused alone, so the other
    // settings stay valid in each case. As nothing is placed, the cases need no clearing up
    // between them.
    for (Case c : {Case{0, true}, Case{-2, true}, Case{4, false}}) {
        TireWall& ring = Executor<TireWall>([&](TireWall& t) {
            t.wallTemplate = c.withTemplate ? &Piece() : nullptr;
            t.wallCount = c.count;
            t.wallSpacing = 1;
            t.wallDistance = 5;
        });
        eng::LogCapture log;
        HandIn(ring);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "TireWall: неверные параметры для спавна"));
        EXPECT_TRUE(Pieces().empty());
    }
}

TEST_F(BaseEffects, BarbedWireInATightRingPlacesOnePieceOnItsCircle) {
    BarbWire& wire = Executor<BarbWire>(
        [&](BarbWire& w) {
            w.wireTemplate = &Piece();
            w.wireCount = 10;
            // Equal radii leave only the circle itself, so the piece's distance from the centre
            // can be checked as exactly 1 within rounding.
            w.minRadius = w.maxRadius = 1;
            // Two points on a circle of radius 1 are at most 2 apart, so a gap of 3 can't be met
            // once one piece lies there. The search for the other nine has to give up rather than
            // run on.
            w.minDistanceBetweenPieces = 3;
        },
        {4, 0, 4});
    HandIn(wire);
    std::vector<GameObject*> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 1u) << "no other point of a circle of radius 1 is 3 away";
    EXPECT_NEAR(Vec3::Distance(pieces[0]->transform().position(), {4, 0, 4}), 1, 1e-4f);
}

TEST_F(BaseEffects, AWireSpotAtTheWorldOriginIsASpotLikeAnyOther) {
    // A ring of radius 0 round the origin has only the origin to offer.
    BarbWire& wire = Executor<BarbWire>([&](BarbWire& w) {
        w.wireTemplate = &Piece();
        w.wireCount = 3;
        // With no gap demanded, all three pieces may share the one point. A search that took a
        // zero position to mean "nothing found" would place none.
        w.minDistanceBetweenPieces = 0;
    });
    HandIn(wire);
    std::vector<GameObject*> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 3u);
    for (GameObject* p : pieces) EXPECT_EQ(p->transform().position(), (Vec3{0, 0, 0}));
}

TEST_F(BaseEffects, ScatteredWireKeepsItsPiecesApartWithinTheRing) {
    BarbWire& wire = Executor<BarbWire>([&](BarbWire& w) {
        w.wireTemplate = &Piece();
        w.wireCount = 6;
        w.minRadius = 4;
        w.maxRadius = 9;
        w.minDistanceBetweenPieces = 2;
    });
    HandIn(wire);
    std::vector<GameObject*> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 6u);
    // The executor is at the origin, so a piece's length is its distance from the ring's centre.
    // The inner loop stops at i, which compares each pair once: 15 pairs for six pieces.
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Vec3 p = pieces[i]->transform().position();
        EXPECT_GE(p.Length(), 4 - 1e-4f);
        EXPECT_LE(p.Length(), 9 + 1e-4f);
        for (size_t j = 0; j < i; ++j) EXPECT_GE(Vec3::Distance(p, pieces[j]->transform().position()), 2);
    }
}

TEST_F(BaseEffects, PreparedWireAndFireWallsShowTheirFirstChildOnly) {
    struct Case {
        const char* tag;
        bool fire;
    };
    for (Case c : {Case{"Wire", false}, Case{"Wall", true}}) {
        SCOPED_TRACE(c.tag);
        // Each spot gets two hidden children, the effect first. Child order is what decides which
        // one is shown, so creating them the other way round would turn the test over.
        std::vector<GameObject*> effects, others;
        for (int i = 0; i < 2; ++i) {
            GameObject* spot = GameObject::Create("Spot");
            spot->SetTag(c.tag);
            effects.push_back(GameObject::Create("Effect", spot));
            others.push_back(GameObject::Create("Other", spot));
            // Both start hidden, so an active effect afterwards can only come from the hand-in.
            effects.back()->SetActive(false);
            others.back()->SetActive(false);
        }
        if (c.fire)
            HandIn(Executor<FireWall>([](FireWall&) {}));
        else
            HandIn(Executor<BarbaraWarya>([](BarbaraWarya&) {}));
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(effects[i]->activeSelf());
            EXPECT_FALSE(others[i]->activeSelf());
        }
    }
    EXPECT_EQ(engine().FindFirst<FireWall>()->walls().size(), 2u) << "the walls it found are kept";
}

TEST_F(BaseEffects, WireSlowsAWalkerToItsFactorWithAFloorAndGivesItsSpeedBack) {
    struct Case {
        float speed;
        float slowed;
    };
    // Half of 3 is 1.5. Half of 0.1 is 0.05 and half of 0.15 is 0.075, both below the floor of
    // 0.1, so these two end at 0.1; the first of them thus keeps its speed.
    for (Case c : {Case{3, 1.5f}, Case{0.1f, 0.1f}, Case{0.15f, 0.1f}}) {
        SCOPED_TRACE(c.speed);
        Wire({0, 0, 0}, 0.5f);
        // Starts well outside the wire, so the move to the origin is a real entry and the move
        // back a real exit.
        eng::NavMeshAgent& walker = Walker({20, 0, 20}, c.speed);
        Put(*walker.gameObject(), {0, 0, 0});
        EXPECT_FLOAT_EQ(walker.speed(), c.slowed);
        Put(*walker.gameObject(), {20, 0, 20});
        EXPECT_FLOAT_EQ(walker.speed(), c.speed);
        // Clears the field at once, so the next case meets one wire and not those of the earlier
        // cases as well.
        engine().DestroyAllNow();
        Frames(1);
    }
}

TEST_F(BaseEffects, ThePlayersSideIsNeverSlowed) {
    Wire({0, 0, 0}, 0.5f);
    Oil({0, 0, 0}, 5);
    eng::NavMeshAgent& car = Walker({20, 0, 20}, 4);
    // Walker() puts its object on the enemy layer. The change has to come before the move, because
    // the car must already be on the player's side when it enters the areas.
    car.gameObject()->SetLayer(eng::Layers::NameToLayer("Player"));
    Put(*car.gameObject(), {0, 0, 0});
    EXPECT_FLOAT_EQ(car.speed(), 4);
}

TEST_F(BaseEffects, TwoOverlappingAreasGiveBackTheUnslowedSpeedWhicheverIsLeftFirst) {
    // Runs both orders of leaving, because an area that restored the speed it saw on entry would
    // give back 1.5 in one of them.
    for (bool leaveFirstFirst : {true, false}) {
        SCOPED_TRACE(leaveFirstFirst);
        GameObject& first = *Wire({0, 0, 0}, 0.5f).gameObject();
        GameObject& second = *Wire({1, 0, 0}, 0.5f).gameObject();
        eng::NavMeshAgent& walker = Walker({20, 0, 20}, 3);
        Put(*walker.gameObject(), {0, 0, 0});
        Put(*walker.gameObject(), {0.5f, 0, 0});
        // Slowing twice would give 3 * 0.5 * 0.5 = 0.75.
        EXPECT_FLOAT_EQ(walker.speed(), 1.5f) << "in both areas: the slowing of one, not of both";
        // One area lets go (moved away); the other still holds the walker.
        Put(leaveFirstFirst ? first : second, {30, 0, -30});
        EXPECT_FLOAT_EQ(walker.speed(), 1.5f);
        Put(*walker.gameObject(), {20, 0, 20});
        EXPECT_EQ(walker.speed(), 3.0f);
        engine().DestroyAllNow();
        Frames(1);
    }
}

TEST_F(BaseEffects, OilStopsAWalkerAndTwoPiecesGiveItsSpeedBackWhenTheLastGoes) {
    GameObject& a = *Oil({0, 0, 0}, 5).gameObject();
    Oil({1, 0, 0}, 5);
    // Created inside the oil instead of being moved in; the frames that follow let the physics
    // notice the overlap.
    eng::NavMeshAgent& walker = Walker({0, 0, 0}, 3);
    Frames(2);
    EXPECT_EQ(walker.speed(), 0.0f);
    // Moves towards the centre of the second piece, so that the end of the first leaves the walker
    // held by one area.
    Put(*walker.gameObject(), {0.8f, 0, 0});
    // The first piece's life ends while the walker stands in the second.
    eng::Destroy(&a);
    Frames(2);
    EXPECT_EQ(walker.speed(), 0.0f) << "still on the second piece";
    // The count of holding areas must drop from two to one when a piece is destroyed, not only
    // when the walker walks out.
    EXPECT_EQ(walker.gameObject()->GetComponent<SlowedAgent>()->Areas(), 1);
    Put(*walker.gameObject(), {20, 0, 20});
    EXPECT_EQ(walker.speed(), 3.0f) << "never frozen for good";
}

TEST_F(BaseEffects, AnAreaThatGoesGivesBackTheSpeedOfWhatItHeld) {
    GameObject& wire = *Wire({0, 0, 0}, 0.5f).gameObject();
    eng::NavMeshAgent& walker = Walker({0, 0, 0}, 3);
    Frames(2);
    ASSERT_FLOAT_EQ(walker.speed(), 1.5f);
    // The walker doesn't move, so the speed has to come back through the area's own end.
    // Destruction is deferred, hence the frame before the check.
    eng::Destroy(&wire);
    Frames(1);
    EXPECT_EQ(walker.speed(), 3.0f);
}

TEST_F(BaseEffects, AFireWallBurnsOnceItsIntervalHasPassedThenOncePerInterval) {
    GameObject& fire = Area({0, 0, 0});
    fire.AddComponent<ObjectDamage>([](ObjectDamage& d) {
        d._damage = 10;
        d._attackRate = 1;
    });
    EnemyHealth* walker = Walker({0, 0, 0}, 3, 100).gameObject()->GetComponent<EnemyHealth>();
    // At 60 frames a second, 59 frames are just short of the one-second interval. Two more take
    // the time past it for the first 10 damage, and 60 more past the second interval, so 100 goes
    // to 90 and then 80.
    Frames(59);
    EXPECT_EQ(walker->CurrentHealth(), 100) << "nothing before a whole interval";
    Frames(2);
    EXPECT_EQ(walker->CurrentHealth(), 90);
    Frames(60);
    EXPECT_EQ(walker->CurrentHealth(), 80);
}

} // namespace
