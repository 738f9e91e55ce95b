#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

void SceneManager::Register(const std::string& name, Builder builder) {
    builders_[name] = std::move(builder);
}

std::vector<std::string> SceneManager::Names() const {
    std::vector<std::string> out;
    for (auto& [name, _] : builders_) out.push_back(name);
    return out;
}

void SceneManager::Load(const std::string& name) {
    if (!Has(name)) {
        Log::Error("Scene '" + name + "' is not registered; load ignored");
        return;
    }
    pending_ = name;
}

void SceneManager::LoadNow(const std::string& name) {
    Load(name);
    RunPendingLoad();
}

void SceneManager::RunPendingLoad() {
    if (pending_.empty()) return;
    std::string name = std::move(pending_);
    pending_.clear();
    engine_.UnloadSceneObjects();
    current_ = name;
    {
        // The whole scene exists before any of its creation hooks runs.
        Engine::CreationBatch batch;
        builders_[name]();
    }
    // Copies that removed themselves on creation (a second keeper) go before anyone sees them.
    engine_.DestroyPending();
    loaded.Raise(current_);
}

} // namespace eng
