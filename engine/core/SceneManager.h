#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/Event.h"

namespace eng {

class Engine;

// Named scene builders. Loading replaces the scene at the end of the current frame: every
// object not kept across loads is destroyed, then the builder makes the new scene.
class SceneManager {
public:
    using Builder = std::function<void()>;

    void Register(const std::string& name, Builder builder);
    bool Has(const std::string& name) const { return builders_.count(name) > 0; }
    std::vector<std::string> Names() const;
    // Asks for a load at the end of this frame; an unknown name is logged and ignored.
    void Load(const std::string& name);
    // Loads at once, outside any frame: the executable opens its first scene this way.
    void LoadNow(const std::string& name);
    const std::string& current() const { return current_; }
    bool loadPending() const { return !pending_.empty(); }

    // Raised after a scene was built and its objects created and activated.
    Event<const std::string&> loaded;

private:
    friend class Engine;
    explicit SceneManager(Engine& engine) : engine_(engine) {}
    void RunPendingLoad();

    Engine& engine_;
    std::map<std::string, Builder> builders_;
    std::string current_;
    std::string pending_;
};

} // namespace eng
