#include "tests/support/EngineFixture.h"

#include "engine/core/AppFocus.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"

namespace {
// Input, the screen, the pointer and the tweens are process-wide; each test starts them clean.
void ResetInterfaceState() {
    eng::Tweens::Reset();
    eng::Input::Reset();
    eng::Screen::Reset();
    eng::EventSystem::current().Reset();
}
} // namespace

EngineFixture::EngineFixture() {
    eng::Log::SetEchoToStderr(false);
    eng::DataFolder::Set(dataDir_.path());
    eng::Prefs::Reset();
    eng::Layers::Reset();
    eng::AppFocus::Reset();
    eng::Random::Seed(12345);
    eng::WallClock::SetSimulated(1'000'000.0);
    ResetInterfaceState();
    engine_ = std::make_unique<eng::Engine>();
}

EngineFixture::~EngineFixture() {
    engine_.reset();
    ResetInterfaceState();
    eng::Prefs::Reset();
    eng::DataFolder::Reset();
    eng::WallClock::UseSystemClock();
    eng::Log::SetEchoToStderr(true);
}

void EngineFixture::Restart() {
    engine_.reset();
    eng::Prefs::Reset();
    ResetInterfaceState();
    engine_ = std::make_unique<eng::Engine>();
}
