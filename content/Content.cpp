#include "content/Content.h"

#include "content/BoardScene.h"
#include "content/MenuLayout.h"
#include "engine/core/Engine.h"

namespace content {

void RegisterAll(eng::Engine& engine) {
    auto& scenes = engine.scenes();
    scenes.Register("Menu", [] { BuildMenuLayout(); });
    scenes.Register("GameScene", [] { BoardScene::Build(); });
    scenes.Register("Tutorial", [] {});
}

} // namespace content
