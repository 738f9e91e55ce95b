#include "content/Content.h"

#include "content/WorldTestScene.h"
#include "engine/core/Engine.h"

namespace content {

void RegisterAll(eng::Engine& engine) {
    auto& scenes = engine.scenes();
    scenes.Register("Menu", [] {});
    scenes.Register("GameScene", [] {});
    scenes.Register("Tutorial", [] {});
    scenes.Register("WorldTest", BuildWorldTestScene);
}

} // namespace content
