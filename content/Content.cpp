#include "content/Content.h"

#include "content/BoardScene.h"
#include "engine/core/Engine.h"

namespace content {

void RegisterAll(eng::Engine& engine) {
    auto& scenes = engine.scenes();
    scenes.Register("Menu", [] {});
    scenes.Register("GameScene", [] { BoardScene::Build(); });
    scenes.Register("Tutorial", [] {});
}

} // namespace content
