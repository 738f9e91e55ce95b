/*
 * Creates the object that carries the social analytics component and has the engine keep it across
 * loads. Each Init call makes another one.
 */
#include "game/Analytics/AnalyticsInitializer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/Analytics/SocialAnalytics.h"

namespace Verdane::Analytics::Helpers {

void AnalyticsInitializer::Init() {
    eng::GameObject* object = eng::GameObject::Create("[Analytics]");
    object->transform().SetPosition({0, 0, 0});
    object->AddComponent<SocialAnalytics>();
    eng::Engine::Get().KeepAcrossLoads(object);
}

} // namespace Verdane::Analytics::Helpers
