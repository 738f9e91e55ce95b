#pragma once
#include <memory>

#include "content/Readers/EnemyDesign.h"

namespace eng {
struct AnimatorController;
class Template;
} // namespace eng

namespace content {

// The enemy units: a walker (a red body and a pale head, reaching forward), a brute (larger,
// darker, with shoulder plates) and a strider (lean, orange, dark-headed, sure-footed: slowing
// areas do not hold it), told apart at a glance. Each bobs as it walks, lunges as it
// attacks and falls over when it dies. Their values come from the wave that releases them.
class EnemyTemplates {
public:
    static const eng::Template& For(UnitLook look);
    // The animation every unit runs, one state per bool parameter "Idle", "Walk", "Attack" and
    // "Dead". The attack raises no animation event.
    static std::shared_ptr<const eng::AnimatorController> Controller();
};

} // namespace content
