#include "content/Templates/ContractExecutors.h"

#include "content/Templates/EffectTemplates.h"
#include "engine/core/GameObject.h"
#include "game/Contracts/Base/BarbWire.h"
#include "game/Contracts/Base/BarbaraWarya.h"
#include "game/Contracts/Base/DeployFlamethrower.h"
#include "game/Contracts/Base/DeployMinigun.h"
#include "game/Contracts/Base/DeployMortar.h"
#include "game/Contracts/Base/DeployTurret.h"
#include "game/Contracts/Base/FireWall.h"
#include "game/Contracts/Base/TireWall.h"
#include "game/Contracts/Cars/HellSteps.h"
#include "game/Contracts/Cars/MegaBumper.h"
#include "game/Contracts/Cars/NeedForSpeed.h"
#include "game/Contracts/Cars/OilySteps.h"
#include "game/Contracts/Cars/UltraMegaBumper.h"
#include "game/Contracts/Constructs/ChestRewardTask.h"
#include "game/Contracts/Constructs/CreateCar.h"
#include "game/Contracts/Constructs/CreateWeapon.h"
#include "game/Contracts/Spells/DinnerTime.h"
#include "game/Contracts/Spells/HellRider.h"
#include "game/Contracts/Spells/RoadRage.h"
#include "game/Contracts/Spells/RushHour.h"
#include "game/Contracts/Weapons/CoolGlasses.h"
#include "game/Contracts/Weapons/FastAsBullet.h"
#include "game/Contracts/Weapons/HeavyWeapons.h"

namespace content {

double EffectValues::operator[](std::string_view name) const {
    auto it = values_.find(name);
    return it == values_.end() ? 0 : it->second;
}

float EffectValues::Only() const {
    return values_.size() == 1 ? static_cast<float>(values_.begin()->second) : 0;
}

namespace {
using Param = ContractExecutors::Param;

// An executor of kind T bound to its contract, its fields then set from the contract's values.
template <class T, void (*Set)(T&, eng::GameObject&, const EffectValues&) = nullptr>
TaskExecutorBase* AddExecutor(eng::GameObject& on, const TaskRequirement& task, const EffectValues& values) {
    return on.AddComponent<T>([&](T& e) {
        e._requirement = &task;
        if constexpr (Set != nullptr) Set(e, on, values);
    });
}

void SetBarbWire(BarbWire& e, eng::GameObject&, const EffectValues& v) {
    e.wireTemplate = &EffectTemplates::Wire();
    e.wireCount = v.Int("wireCount");
    e.minRadius = v.Float("minRadius");
    e.maxRadius = v.Float("maxRadius");
    e.minDistanceBetweenPieces = v.Float("minDistanceBetweenPieces");
    e.maxAttempts = v.Int("maxAttempts");
}

void SetTireWall(TireWall& e, eng::GameObject&, const EffectValues& v) {
    e.wallTemplate = &EffectTemplates::TyreWall();
    e.wallCount = v.Int("wallCount");
    e.wallSpacing = v.Float("wallSpacing");
    e.wallDistance = v.Float("wallDistance");
}

void SetRoadRage(RoadRage& e, eng::GameObject&, const EffectValues& v) {
    e._minusFireRate = v.Float("minusFireRate");
    e._duration = v.Float("duration");
}

void SetRushHour(RushHour& e, eng::GameObject&, const EffectValues& v) {
    e._plusSpeed = v.Float("plusSpeed");
    e._duration = v.Float("duration");
}

void SetHellRider(HellRider& e, eng::GameObject&, const EffectValues& v) {
    e._projectileTemplate = &EffectTemplates::Rider(v.Float("damage"), v.Float("speed"));
    e._projectileCount = v.Int("projectileCount");
    e._spawnDelay = v.Float("spawnDelay");
}

// An executor whose one value goes into `Field`.
template <class T, float T::*Field>
TaskExecutorBase* AddWithValue(eng::GameObject& on, const TaskRequirement& task, const EffectValues& values) {
    return on.AddComponent<T>([&](T& e) {
        e._requirement = &task;
        e.*Field = values.Only();
    });
}

// The crate comes down at a point of its own beside the base.
void SetChestReward(ChestRewardTask& e, eng::GameObject& on, const EffectValues& v) {
    eng::GameObject* point = eng::GameObject::Create("RewardPoint", &on);
    point->transform().SetLocalPosition({v.Float("x"), 0, v.Float("z")});
    e._rewardTemplate = &EffectTemplates::RewardChest();
    e._spawnPoint = point;
}

} // namespace

const ContractExecutors::Kinds& ContractExecutors::All() {
    using K = ContractExecutors::Kind;
    auto plain = [](Add add) { return K{add, nullptr, {}, nullptr}; };
    auto valued = [](Add add, std::vector<Param> params) { return K{add, nullptr, std::move(params), nullptr}; };
    const Param::Kind N = Param::Number, W = Param::Whole, F = Param::Factor;
    static const Kinds kinds = {
        // A gun item of each level asks for the deploy of this title (the contract button's table).
        {"DeployMinigun", K{AddExecutor<DeployMinigun>, "Deploy Minigun", {}, nullptr}},
        {"DeployFlamethrower", K{AddExecutor<DeployFlamethrower>, "Deploy Flamer", {}, nullptr}},
        {"DeployMortar", K{AddExecutor<DeployMortar>, "Deploy Mortar", {}, nullptr}},
        {"DeployTurret", K{AddExecutor<DeployTurret>, "Deploy Blaster", {}, nullptr}},
        {"BarbaraWarya", plain(AddExecutor<BarbaraWarya>)},
        {"FireWall", plain(AddExecutor<FireWall>)},
        {"BarbWire", valued(AddExecutor<BarbWire, SetBarbWire>, {{"wireCount", 1, 50, W},
                                                                 {"minRadius", 0, 20, N},
                                                                 {"maxRadius", 0, 20, N},
                                                                 {"minDistanceBetweenPieces", 0, 20, N},
                                                                 {"maxAttempts", 1, 1000, W}})},
        {"TireWall", valued(AddExecutor<TireWall, SetTireWall>,
                            {{"wallCount", 1, 60, W}, {"wallSpacing", 0.1, 20, N}, {"wallDistance", 0.5, 20, N}})},
        {"MegaBumper", plain(AddExecutor<MegaBumper>)},
        {"OilySteps", plain(AddExecutor<OilySteps>)},
        {"HellSteps", plain(AddExecutor<HellSteps>)},
        {"RushHour", valued(AddExecutor<RushHour, SetRushHour>, {{"plusSpeed", 0, 5, F}, {"duration", 0.1, 600, N}})},
        {"HellRider", valued(AddExecutor<HellRider, SetHellRider>, {{"projectileCount", 1, 30, W},
                                                                    {"spawnDelay", 0, 10, N},
                                                                    {"damage", 0, 100'000, N},
                                                                    {"speed", 0.5, 60, N}})},
        {"UltraMegaBumper",
         valued(AddWithValue<UltraMegaBumper, &UltraMegaBumper::_plusDamage>, {{"plusDamage", 0, 10, F}})},
        {"NeedForSpeed", valued(AddWithValue<NeedForSpeed, &NeedForSpeed::_plusSpeed>, {{"plusSpeed", 0, 5, F}})},
        {"DinnerTime", valued(AddWithValue<DinnerTime, &DinnerTime::_heal>, {{"heal", 0, 100'000, N}})},
        {"RoadRage",
         valued(AddExecutor<RoadRage, SetRoadRage>, {{"minusFireRate", 0, 10, F}, {"duration", 0.1, 600, N}})},
        {"CreateCar", K{AddExecutor<CreateCar>, nullptr, {}, "CreateCar"}},
        {"CreateWeapon", K{AddExecutor<CreateWeapon>, nullptr, {}, "CreateWeapon"}},
        {"CoolGlasses", valued(AddWithValue<CoolGlasses, &CoolGlasses::_plusRange>, {{"plusRange", 0, 10, F}})},
        {"FastAsBullet",
         valued(AddWithValue<FastAsBullet, &FastAsBullet::_minusFireRate>, {{"minusFireRate", 0, 10, F}})},
        {"HeavyWeapons", valued(AddWithValue<HeavyWeapons, &HeavyWeapons::_plusDamage>, {{"plusDamage", 0, 10, F}})},
        {"ChestRewardTask",
         valued(AddExecutor<ChestRewardTask, SetChestReward>, {{"x", -18, 18, N}, {"z", -6, 30, N}})},
    };
    return kinds;
}

} // namespace content
