#include "game/Gameplay/Flow/ScreenJson.h"

#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"

nlohmann::json ScreenJson(eng::Vec3 world) {
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return nullptr;
    eng::Vec3 p = camera->WorldToScreenPoint(world);
    if (p.z <= 0) return nullptr;
    return {p.x, p.y};
}

nlohmann::json ScreenJson(const eng::RectTransform& element) {
    const eng::Vec2 c = element.ScreenRect().center();
    return {c.x, c.y};
}
