/*
 * Spreads the walls evenly over a full circle at the executor's height. The room check only warns;
 * a missing template or a count of zero or less stops the build.
 */
#include "game/Contracts/Base/TireWall.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"

namespace {
// The shortest text that reads back as the same float: 1 as "1", 6.2831855 as "6.2831855".
std::string Shown(float value) {
    char text[32];
    // to_chars writes no terminating zero, so the string is built up to the returned end.
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::string("?");
}
} // namespace

std::string TireWall::CrowdedWarning(int count, float spacing, float distance, float most) {
    return "Количество стенок (" + std::to_string(count) + ") слишком большое для заданного spacing (" +
           Shown(spacing) + ") и радиуса (" + Shown(distance) + "). Максимум: " + Shown(most);
}

void TireWall::OnExecuted() {
    if (wallCount <= 0 || !wallTemplate) {
        eng::Log::Warning("TireWall: неверные параметры для спавна");
        return;
    }
    const eng::Vec3 centre = transform().position();
    // Whole spacings that fit the circumference: distance 5 and spacing 2 give 31.4 / 2 = 15.7, so
    // 15, and a 16th wall brings the warning.
    const float most = std::floor(2 * std::numbers::pi_v<float> * wallDistance / wallSpacing);
    if (most < static_cast<float>(wallCount))
        eng::Log::Warning(CrowdedWarning(wallCount, wallSpacing, wallDistance, most));
    for (int i = 0; i < wallCount; ++i) {
        // Four walls stand at 0, 90, 180 and 270 degrees; dividing by the count keeps the last off
        // the first.
        const float angle = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / static_cast<float>(wallCount);
        const eng::Vec3 at{centre.x + std::cos(angle) * wallDistance, centre.y,
                           centre.z + std::sin(angle) * wallDistance};
        // Turned before it is placed, so its cut in the navmesh is turned from the start.
        const eng::Vec3 toCentre{centre.x - at.x, 0, centre.z - at.z};
        // At distance 0 the wall stands on the centre and has no direction to normalise.
        const eng::Quat facing = toCentre.Length() < 1e-5f
                                     ? eng::Quat::Identity()
                                     : eng::Quat::LookRotation(toCentre.Normalized(), eng::Vec3::Up());
        wallTemplate->Instantiate(at, facing);
    }
}
