#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

class btCollisionObject;

namespace eng {

class Collider;

// Whether a query sees trigger colliders. Queries see solid colliders only unless asked, so a
// gun's wide range sphere never stands between the pointer and the ground.
enum class TriggerQuery { Ignore, Collide };

// The physics scene on Bullet. Each fixed step it moves colliders that follow their objects to
// where the objects stand, steps the simulation, writes dynamic bodies back to their objects and
// then tells the components about contacts that began, lasted or ended. Nothing in the Bullet
// world changes while it steps, so a callback may destroy, disable or move anything.
class PhysicsWorld final : public EngineSystem {
public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The running engine's physics, made on first use.
    static PhysicsWorld& Get();

    // Collision matrix: which layers meet. Every pair meets until told otherwise.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool LayersCollide(int layerA, int layerB) const;
    // The layers that `layer` meets, as a mask with one bit per layer.
    uint32_t CollisionMask(int layer) const { return matrix_[Clamp(layer)]; }
    void SetGravity(Vec3 g);

    // The nearest collider along the ray on a layer of `mask`, up to `maxDistance` (unlimited by
    // default: as far as anything in the scene lies).
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimited, uint32_t mask = kAllLayers,
                                      TriggerQuery triggers = TriggerQuery::Ignore) const;
    // Colliders on a layer of `mask` that overlap the sphere, each once, in no set order.
    std::vector<Collider*> OverlapSphere(Vec3 center, float radius, uint32_t mask = kAllLayers,
                                         TriggerQuery triggers = TriggerQuery::Ignore) const;

    int colliderCount() const { return static_cast<int>(colliders_.size()); }
    // Contacts that touch now (triggers and solid pairs), after the last step.
    int touchingPairCount() const { return tracker_.pairCount(); }
    // Pairs of balls on no moving body (wide trigger balls and the thousands of small ones inside)
    // are found through a uniform grid, far faster than Bullet for thousands of them, with the
    // same events. On by default; off hands every pair to Bullet (to compare the two).
    bool ballGrid() const { return ballGrid_; }
    void SetBallGrid(bool on);

    SystemOrder Order() const override { return SystemOrder::Physics; }
    void OnFixedStep(float dt) override;

private:
    friend class Collider;
    friend class Rigidbody;
    struct Impl;

    static int Clamp(int layer) { return layer < 0 || layer >= 32 ? 0 : layer; }
    void Add(Collider& c);
    void Remove(Collider& c);
    // Takes the collider's Bullet object out and puts it back (new shape, layer or body kind)
    // without ending its contacts.
    void Reinsert(Collider& c);
    void InsertObject(Collider& c);
    // Asks for the memory of the collider a few places on in a pass over the list (FetchAhead).
    static void FetchAhead(const std::vector<Collider*>& list, size_t i);
    void SyncToBullet();
    void SyncFromBullet();
    void CollectContacts();
    void CollectGridContacts();
    void FindBallPairs(float slack);
    // Per layer, the layers of balls its balls look for among this step's balls.
    std::array<uint32_t, 32> SoughtLayers() const;
    // Two balls whose layers meet (FindBallPairs asks only for those) and that come near.
    void TouchBalls(uint32_t first, uint32_t second);
    void ForgetGridPoints(uint32_t serial);
    // Whether the object is a ball of the grid: kept out of Bullet's tree, its pairs with other
    // balls found by the grid.
    static bool InGrid(const btCollisionObject* o);
    // A ball of the grid on no body at all stays out of Bullet's list of objects.
    static bool Loose(const Collider& c);
    void RefreshAllFilters();

    std::unique_ptr<Impl> impl_;
    std::array<uint32_t, 32> matrix_;
    std::vector<Collider*> colliders_;
    ContactTracker tracker_;
    bool ballGrid_ = true;
};

} // namespace eng
