#include "content/ContractExecutors.h"

#include "engine/core/GameObject.h"
#include "game/Contracts/Base/DeployFlamethrower.h"
#include "game/Contracts/Base/DeployMinigun.h"
#include "game/Contracts/Base/DeployMortar.h"
#include "game/Contracts/Base/DeployTurret.h"

namespace content {

namespace {
template <class T>
TaskExecutorBase* AddExecutor(eng::GameObject& on, const TaskRequirement& task) {
    return on.AddComponent<T>([&](T& e) { e._requirement = &task; });
}
} // namespace

const ContractExecutors::Kinds& ContractExecutors::All() {
    // A gun item of each level asks for the deploy of this title (the contract button's table).
    static const Kinds kinds = {
        {"DeployMinigun", {AddExecutor<DeployMinigun>, "Deploy Minigun"}},
        {"DeployFlamethrower", {AddExecutor<DeployFlamethrower>, "Deploy Flamer"}},
        {"DeployMortar", {AddExecutor<DeployMortar>, "Deploy Mortar"}},
        {"DeployTurret", {AddExecutor<DeployTurret>, "Deploy Blaster"}},
    };
    return kinds;
}

} // namespace content
