// The slowing areas of the contract effects under load: 1000 walkers on their agents in a block,
// crossed by 72 areas sweeping to and fro (12 wire pieces and 60 oil pieces, as a ring of wire
// and four cars' trails leave them), so walkers are taken and let go every step and most stand
// in several areas at once.
//   BM_SlowingAreas  engine frame with the areas slowing and the walkers' shared records
//   BM_SlowingFloor  the same triggers and walkers with no game code on the areas
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/Contracts/Objects/OilyStepsSlowdown.h"
#include "game/Contracts/Objects/Slowdown.h"
#include "game/Contracts/Objects/SlowedAgent.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kWalkers = 1000, kWires = 12, kOils = 60;

// Moves its area along x and back, 8 units each way, over four seconds.
struct Sweep final : eng::Component {
    eng::Vec3 centre;
    float phase = 0;
    void OnUpdate() override {
        phase += kDt;
        transform().SetPosition(centre + eng::Vec3{8 * std::sin(phase * 1.57f), 0, 0});
    }
};

eng::GameObject* Area(eng::Vec3 at, float phase, bool box) {
    eng::GameObject* g = eng::GameObject::Create(box ? "BarbWirePiece" : "OilTrailPiece");
    g->transform().SetPosition(at);
    if (box)
        g->AddComponent<eng::BoxCollider>([](eng::BoxCollider& b) {
            b.SetTrigger(true);
            b.SetSize({3, 1.2f, 1.2f});
        });
    else
        g->AddComponent<eng::SphereCollider>([](eng::SphereCollider& s) {
            s.SetTrigger(true);
            s.SetRadius(0.9f);
        });
    g->AddComponent<Sweep>([&](Sweep& s) {
        s.centre = at;
        s.phase = phase;
    });
    return g;
}

void Build(bool slowing) {
    eng::GameObject* ground = eng::GameObject::Create("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<eng::NavSurface>([](eng::NavSurface& s) { s.SetSize({80, 1, 80}); });
    eng::NavMesh::Get().Build();
    for (int i = 0; i < kWalkers; ++i) {
        eng::GameObject* w = eng::GameObject::Create("Walker");
        w->SetLayer(eng::Layers::NameToLayer("Enemy"));
        w->transform().SetPosition({-15.5f + static_cast<float>(i % 32), 0, -15.5f + static_cast<float>(i / 32)});
        w->AddComponent<eng::SphereCollider>([](eng::SphereCollider& s) { s.SetRadius(0.4f); });
        w->AddComponent<eng::NavMeshAgent>([](eng::NavMeshAgent& a) { a.SetSpeed(3); })->Stop();
    }
    for (int i = 0; i < kWires; ++i) {
        eng::GameObject* a = Area({-12.0f + 8 * static_cast<float>(i % 4), 0, -12.0f + 8 * static_cast<float>(i / 4)},
                                  0.3f * static_cast<float>(i), true);
        if (slowing) a->AddComponent<Slowdown>([](Slowdown& s) { s._slowdown = 0.5f; });
    }
    // Four trails, each fifteen pieces a unit apart.
    for (int i = 0; i < kOils; ++i) {
        const int trail = i / 15, piece = i % 15;
        eng::GameObject* a = Area({-7.0f + static_cast<float>(piece), 0, -12.0f + 7 * static_cast<float>(trail)},
                                  0.5f * static_cast<float>(trail), false);
        if (slowing) a->AddComponent<OilyStepsSlowdown>([](OilyStepsSlowdown& s) { s._slowdown = 1.5f; });
    }
}

void Run(benchmark::State& state, bool slowing) {
    eng::Log::SetEcho(eng::LogEcho::None);
    eng::Engine engine;
    Build(slowing);
    engine.StepFrames(60, kDt);
    for (auto _ : state) engine.Step(kDt);
    // How many walkers the areas hold as the run ends.
    int held = 0;
    for (SlowedAgent* record : engine.FindAll<SlowedAgent>()) held += record->Areas() > 0;
    state.counters["walkers_slowed"] = held;
}

void BM_SlowingAreas(benchmark::State& state) {
    Run(state, true);
}
void BM_SlowingFloor(benchmark::State& state) {
    Run(state, false);
}

} // namespace

BENCHMARK(BM_SlowingAreas)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_SlowingFloor)->Unit(benchmark::kMillisecond)->Iterations(300);
