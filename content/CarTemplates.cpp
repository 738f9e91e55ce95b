#include "content/CarTemplates.h"

#include <deque>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

namespace content {

namespace {
struct Cars {
    std::deque<eng::Template> templates;
    std::vector<const eng::Template*> all;
    Cars() {
        for (const char* name : {"Jeep", "Truck", "Van"}) all.push_back(&templates.emplace_back(name, eng::Template::Build{}));
    }
};
} // namespace

const std::vector<const eng::Template*>& CarTemplates::All() {
    static const Cars cars;
    return cars.all;
}

} // namespace content
