/*
 * Moves a component through its life by guarded steps: each Run method tests and sets its flag
 * before it calls the hook, so a repeated or nested call does nothing. Activation queues the first
 * frame with the engine; deactivation ends the listeners and then tells the component.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"

namespace eng {

// The engine deactivates a component before it goes; this only guards against a path that
// did not, so no event keeps a listener that points here.
Component::~Component() {
    EndListening();
}

Transform& Component::transform() const {
    return owner_->transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before creation only the flag changes; RunActivate reads it when the time comes.
    if (!owner_ || !owner_->activeInHierarchy() || !created_) return;
    if (enabled)
        RunActivate();
    else
        RunDeactivate();
}

std::string Component::TypeName() const {
    return ComponentType::NameOf(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner_ || !owner_->activeInHierarchy()) {
        Log::Warning("StartRoutine on inactive object '" + (owner_ ? owner_->name() : std::string("?")) + "' ignored");
        return {};
    }
    return RoutineScheduler::Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    RoutineScheduler::Stop(handle);
}

void Component::StopAllRoutines() {
    RoutineScheduler::StopAllOf(*this);
}

void Component::RunCreate() {
    if (created_) return;
    created_ = true;
    OnCreate();
}

void Component::RunActivate() {
    if (active_ || destroyPending_ || !enabled_ || !owner_->activeInHierarchy()) return;
    active_ = true;
    OnActivate();
    // OnActivate may have switched the component off again, hence the second look at active_. One
    // switched off and on before its first frame is queued twice, and RunFirstFrames skips the
    // second entry by started_.
    if (!started_ && active_) Engine::Get().ScheduleFirstFrame(this);
}

void Component::RunDeactivate() {
    if (!active_) return;
    active_ = false;
    EndListening();
    OnDeactivate();
}

bool Component::MayListen() const {
    if (active_) return true;
    Log::Warning("ListenWhileActive on inactive " + TypeName() + " of '" +
                 (owner_ ? owner_->name() : std::string("?")) + "' ignored");
    return false;
}

void Component::EndListening() {
    // Moved out first, so nothing an ending call does to listening_ can disturb the loop.
    std::vector<std::function<void()>> ending = std::move(listening_);
    listening_.clear();
    for (auto& end : ending) end();
}

} // namespace eng
