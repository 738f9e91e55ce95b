/*
 * Converts world points, interface elements and boxes into screen coordinates for state dumps.
 * World input goes through the main camera and can give null, while interface elements are
 * measured by their own screen rectangle and need no camera here.
 */
#include "game/Gameplay/Flow/ScreenJson.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

nlohmann::json ScreenJson(eng::Vec3 world) {
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return nullptr;
    eng::Vec3 p = camera->WorldToScreenPoint(world);
    // A depth of zero or less means the point is not in front of the camera, where its x and y
    // would mean nothing on the screen.
    if (p.z <= 0) return nullptr;
    return {p.x, p.y};
}

nlohmann::json ScreenJson(const eng::RectTransform& element) {
    const eng::Vec2 c = element.ScreenRect().center();
    return {c.x, c.y};
}

nlohmann::json ScreenRectJson(const eng::RectTransform& element) {
    const eng::Rect r = element.ScreenRect();
    return {r.x, r.y, r.width, r.height};
}

nlohmann::json ScreenRectJson(const eng::Transform& t, eng::Vec3 centre, eng::Vec3 size) {
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return nullptr;
    // Started beyond any expected screen position, so the first corner replaces all four.
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
    // The three bits of the number choose the side on x, y and z. For a size of (2, 4, 2) around
    // zero, corner 5 has bits 1 and 4 set and lies at (1, -2, 1).
    for (int corner = 0; corner < 8; ++corner) {
        const eng::Vec3 local{centre.x + size.x * ((corner & 1) ? 0.5f : -0.5f),
                              centre.y + size.y * ((corner & 2) ? 0.5f : -0.5f),
                              centre.z + size.z * ((corner & 4) ? 0.5f : -0.5f)};
        const eng::Vec3 p = camera->WorldToScreenPoint(t.TransformPoint(local));
        if (p.z <= 0) return nullptr;
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    return {left, bottom, right - left, top - bottom};
}
