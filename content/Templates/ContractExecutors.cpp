/*
 * Connects the name of a contract's effect to a function that puts the matching executor component
 * on an object. A caller looks the name up in All() and calls the function it finds with the
 * object, the contract and the effect's values; the function adds the component and fills it
 * inside the setup callback. Kinds with several values have a Set function of their own, kinds
 * with a single float go through AddWithValue, and the rest are only bound to their contract.
 * Templates the executors need come from EffectTemplates.
 */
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

namespace {
// An executor of kind T bound to its contract, its fields then set from the contract's values.
template <class T, void (*Set)(T&, eng::GameObject&, const EffectValues&) = nullptr>
TaskExecutorBase* AddExecutor(eng::GameObject& on, const TaskRequirement& task, const EffectValues& values) {
    return on.AddComponent<T>([&](T& e) {
        // The executor keeps a pointer, not a copy, so the requirement must live as long as the
        // component does.
        e._requirement = &task;
        // With no Set the call is dropped at compile time and `values` is never read, so a kind
        // listed without a setter ignores any values its contract carries.
        if constexpr (Set != nullptr) Set(e, on, values);
    });
}

void SetBarbWire(BarbWire& e, eng::GameObject&, const EffectValues& v) {
    // All contracts of this kind share one piece template; the count and the distances come from
    // the contract, so they can differ without another template.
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
    // Damage and speed are part of the template rather than fields of the executor, so Rider() is
    // asked for the one made for this pair. It keeps its templates for the whole run, which is
    // what lets the executor hold a plain pointer.
    e._projectileTemplate = &EffectTemplates::Rider(v.Float("damage"), v.Float("speed"));
    e._projectileCount = v.Int("projectileCount");
    e._spawnDelay = v.Float("spawnDelay");
}

// An executor whose one value goes into `Field`.
template <class T, float T::*Field>
TaskExecutorBase* AddWithValue(eng::GameObject& on, const TaskRequirement& task, const EffectValues& values) {
    return on.AddComponent<T>([&](T& e) {
        e._requirement = &task;
        // Only() takes no name, so the contract's single value lands in the field chosen by the
        // table below, whatever the value is called.
        e.*Field = values.Only();
    });
}

// The crate comes down at a point of its own beside the base.
void SetChestReward(ChestRewardTask& e, eng::GameObject& on, const EffectValues& v) {
    eng::GameObject* point = eng::GameObject::Create("RewardPoint", &on);
    // x and z are offsets from the object carrying the executor, at its own height: x 4 and z -3
    // put the point at {4, 0, -3} in its local space.
    point->transform().SetLocalPosition({v.Float("x"), 0, v.Float("z")});
    e._rewardTemplate = &EffectTemplates::RewardChest();
    e._spawnPoint = point;
}

} // namespace

const ContractExecutors::Adders& ContractExecutors::All() {
    // Built on the first call and shared afterwards. Each key must be spelled exactly as the
    // contracts name the effect, and a new effect needs a row here. A setter that reads several
    // values goes with AddExecutor, a pointer to the one float field with AddWithValue.
    static const Adders adders = {
        {"DeployMinigun", AddExecutor<DeployMinigun>},
        {"DeployFlamethrower", AddExecutor<DeployFlamethrower>},
        {"DeployMortar", AddExecutor<DeployMortar>},
        {"DeployTurret", AddExecutor<DeployTurret>},
        {"BarbaraWarya", AddExecutor<BarbaraWarya>},
        {"FireWall", AddExecutor<FireWall>},
        {"BarbWire", AddExecutor<BarbWire, SetBarbWire>},
        {"TireWall", AddExecutor<TireWall, SetTireWall>},
        {"MegaBumper", AddExecutor<MegaBumper>},
        {"OilySteps", AddExecutor<OilySteps>},
        {"HellSteps", AddExecutor<HellSteps>},
        {"RushHour", AddExecutor<RushHour, SetRushHour>},
        {"HellRider", AddExecutor<HellRider, SetHellRider>},
        {"UltraMegaBumper", AddWithValue<UltraMegaBumper, &UltraMegaBumper::_plusDamage>},
        {"NeedForSpeed", AddWithValue<NeedForSpeed, &NeedForSpeed::_plusSpeed>},
        {"DinnerTime", AddWithValue<DinnerTime, &DinnerTime::_heal>},
        {"RoadRage", AddExecutor<RoadRage, SetRoadRage>},
        {"CreateCar", AddExecutor<CreateCar>},
        {"CreateWeapon", AddExecutor<CreateWeapon>},
        {"CoolGlasses", AddWithValue<CoolGlasses, &CoolGlasses::_plusRange>},
        {"FastAsBullet", AddWithValue<FastAsBullet, &FastAsBullet::_minusFireRate>},
        {"HeavyWeapons", AddWithValue<HeavyWeapons, &HeavyWeapons::_plusDamage>},
        {"ChestRewardTask", AddExecutor<ChestRewardTask, SetChestReward>},
    };
    return adders;
}

} // namespace content
