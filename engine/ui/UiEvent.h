#pragma once
#include <functional>

#include "engine/core/Event.h"

namespace eng {

// The listener list of an interface control (a button's click, a slider's value change).
// Listeners run in the order they were added; a member function of a component that is gone is
// skipped. The owner of a control may take every listener off, also those others added.
template <class... Args>
class UiEvent {
public:
    void AddListener(std::function<void(Args...)> fn) { event_.Add(nullptr, std::move(fn)); }
    template <class C, class R>
    void AddListener(C* obj, R (C::*method)(Args...)) {
        event_.Add(obj, method);
    }
    template <class C, class R>
    void RemoveListener(C* obj, R (C::*method)(Args...)) {
        event_.Remove(obj, method);
    }
    void RemoveAllListeners() { event_.Clear(); }
    void Invoke(Args... args) const { event_.Raise(args...); }
    size_t listenerCount() const { return event_.Count(); }

private:
    Event<Args...> event_;
};

} // namespace eng
