/*
 * Times the interface and tween code with no window or renderer: laying out a board, collecting
 * its draw list, raycasting at one point and advancing many tweens. Each benchmark makes its own
 * engine first and then fills it, so no run shares objects with another. The draw list and raycast
 * runs lay the board out once before their timed loops, because they work on a board already in
 * place.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiLayout.h"

namespace {
// A board of `slots` cells in a grid, each with a frame, an item picture and a count label: about
// the heaviest interface the game shows.
void BuildBoard(int slots) {
    auto* root = eng::GameObject::Create("Canvas");
    root->AddComponent<eng::CanvasScaler>();
    root->AddComponent<eng::Canvas>();
    auto* board = eng::RectTransform::Create("Board", root);
    board->Place({0.5f, 0.5f}, {0, -300}, {1000, 1000});
    board->gameObject()->AddComponent<eng::GridLayoutGroup>([](eng::GridLayoutGroup& g) {
        g.cellSize = {150, 150};
        g.spacing = {10, 10};
        g.constraint = eng::GridLayoutGroup::Constraint::FixedColumnCount;
        // Six columns of 150 with five gaps of 10 take 950 of the board's 1000 width; 48 slots
        // make 8 rows, 1270 high, so the grid is taller than the board.
        g.constraintCount = 6;
    });
    for (int i = 0; i < slots; ++i) {
        // Each slot nests three rects, slot, item and count, so 48 slots give 144 elements and 192
        // give 576.
        auto* slot = eng::RectTransform::Create("Slot" + std::to_string(i), board->gameObject());
        slot->gameObject()->AddComponent<eng::Image>()->cornerRadius = 20;
        auto* item = eng::RectTransform::Create("Item", slot->gameObject());
        item->Stretch(10, 10, 10, 10);
        item->gameObject()->AddComponent<eng::Image>()->sprite = "🚗";
        auto* count = eng::RectTransform::Create("Count", item->gameObject());
        count->Place({1, 0}, {-10, 10}, {60, 40});
        count->gameObject()->AddComponent<eng::Text>()->text = std::to_string(i);
    }
}

void BM_UiLayoutOfABoard(benchmark::State& state) {
    eng::Engine engine;
    BuildBoard(static_cast<int>(state.range(0)));
    // Nothing changes between passes, so apart from the first this times layout of an unchanged
    // board.
    for (auto _ : state) eng::UiLayout::Update();
}
// Four times the slots: a linear cost shows as about four times the time.
BENCHMARK(BM_UiLayoutOfABoard)->Arg(48)->Arg(192);

void BM_UiDrawListOfABoard(benchmark::State& state) {
    eng::Engine engine;
    BuildBoard(static_cast<int>(state.range(0)));
    eng::UiLayout::Update();
    // The result is otherwise unused; DoNotOptimize keeps the compiler from dropping it.
    for (auto _ : state) benchmark::DoNotOptimize(eng::UiDrawList::Collect());
}
BENCHMARK(BM_UiDrawListOfABoard)->Arg(48)->Arg(192);

void BM_UiRaycastAllOverABoard(benchmark::State& state) {
    eng::Engine engine;
    BuildBoard(static_cast<int>(state.range(0)));
    eng::UiLayout::Update();
    for (auto _ : state) benchmark::DoNotOptimize(eng::EventSystem::current().RaycastAll({200, 300}));
}
BENCHMARK(BM_UiRaycastAllOverABoard)->Arg(48)->Arg(192);

void BM_TweenStep(benchmark::State& state) {
    eng::Engine engine;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto* g = eng::GameObject::Create("T" + std::to_string(i));
        // Endless loops keep all n tweens running however many iterations are timed.
        eng::Tweens::Move(g->transform(), {100, 0, 0}, 1).SetLoops(-1, eng::LoopType::Yoyo);
    }
    // Called directly, without an engine frame, so other systems stay out of the figure.
    for (auto _ : state) eng::TweenSystem::Get().OnAnimate();
}
BENCHMARK(BM_TweenStep)->Arg(100)->Arg(1000);
} // namespace
