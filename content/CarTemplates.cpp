/*
 * Turns the tuned cars into templates made of plain shapes. All() builds its list on the first
 * call, matching each car of the tuning to a look by name; Looks() indexes that same table of
 * looks.
 */
#include "content/CarTemplates.h"

#include "content/BattleTuning.h"
#include "content/Primitives.h"

#include <deque>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/scene3d/PrimitiveRenderer.h"

namespace content {

namespace {
using eng::PrimitiveShape;

struct CarLook {
    const char* name;
    eng::Vec3 body;
    eng::Color paint;
};

// A body, a cabin and four wheels in the player's blue; guns are mounted by the cars' own code.
eng::Template::Build CarRecipe(const CarLook& look) {
    return [look](eng::GameObject& root) {
        const eng::Vec3 b = look.body;
        // For the Jeep, 0.45 + 0.7 / 2 puts the centre at 0.8, so the body spans 0.45 to 1.15 and
        // the cabin rests on it.
        AddPrimitive("Body", &root, {0, 0.45f + b.y / 2, 0}, PrimitiveShape::Box, b, look.paint);
        AddPrimitive("Cabin", &root, {0, 0.45f + b.y + 0.3f, -b.z * 0.15f}, PrimitiveShape::Box,
                     {b.x * 0.8f, 0.6f, b.z * 0.45f}, {0.85f, 0.9f, 1.0f});
        for (float sx : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f})
                AddPrimitive("Wheel", &root, {sx * b.x / 2, 0.4f, sz * b.z * 0.32f}, PrimitiveShape::Sphere,
                             {0.5f, 0.8f, 0.8f}, {0.12f, 0.12f, 0.14f});
    };
}

const CarLook kCars[] = {
    {"Jeep", {1.6f, 0.7f, 2.6f}, {0.2f, 0.45f, 0.95f}},
    {"Truck", {1.9f, 1.0f, 3.4f}, {0.15f, 0.35f, 0.8f}},
    {"Van", {1.8f, 1.1f, 3.0f}, {0.3f, 0.55f, 1.0f}},
};

// One template per car of the tuning, in car index order, wearing the look it names.
struct Cars {
    // A deque, because `all` points at its elements and emplace_back must not move them.
    std::deque<eng::Template> templates;
    std::vector<const eng::Template*> all;
    Cars() {
        // all[i] belongs to car i only while every car names a look in kCars; one without a match
        // adds no entry.
        for (const CarTuning& car : Tuning().cars)
            for (const CarLook& look : kCars)
                if (car.look == look.name) all.push_back(&templates.emplace_back(look.name, CarRecipe(look)));
    }
};
} // namespace

const std::map<std::string, int, std::less<>>& CarTemplates::Looks() {
    static const std::map<std::string, int, std::less<>> looks = [] {
        std::map<std::string, int, std::less<>> m;
        // The value is the place in kCars (Jeep 0, Truck 1, Van 2), not a car index.
        for (int i = 0; i < static_cast<int>(std::size(kCars)); ++i) m[kCars[i].name] = i;
        return m;
    }();
    return looks;
}

const std::vector<const eng::Template*>& CarTemplates::All() {
    static const Cars cars;
    return cars.all;
}

} // namespace content
