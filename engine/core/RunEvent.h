#pragma once
#include <memory>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Event.h"

namespace eng {

// Where the engine keeps the listeners of every class-wide event: a new engine starts with none.
class RunEvents final : public EngineSystem {
public:
    template <class E>
    E& Of(const void* event) {
        std::shared_ptr<void>& slot = events_[event];
        if (!slot) slot = std::make_shared<E>();
        return *static_cast<E*>(slot.get());
    }
    template <class E>
    E* Find(const void* event) const {
        auto it = events_.find(event);
        return it == events_.end() ? nullptr : static_cast<E*>(it->second.get());
    }

private:
    std::unordered_map<const void*, std::shared_ptr<void>> events_;
};

// An event of a whole class that belongs to the run, declared as a static member and used like
// an Event:
//   static const eng::RunEvent<> Opened;               // in the class Door
//   Door::Opened.Add(this, &Lamp::OnDoorOpened);
// Its listeners are kept by the running engine, so they go with it and a new run starts clean.
template <class... Args>
class RunEvent {
public:
    template <class C, class R>
    void Add(C* obj, R (C::*method)(Args...)) const {
        Listeners().Add(obj, method);
    }
    template <class C, class R>
    void Remove(C* obj, R (C::*method)(Args...)) const {
        if (auto* e = Existing()) e->Remove(obj, method);
    }
    void Add(void (*fn)(Args...)) const { Listeners().Add(fn); }
    void Remove(void (*fn)(Args...)) const {
        if (auto* e = Existing()) e->Remove(fn);
    }
    void Add(const void* key, std::function<void(Args...)> fn) const { Listeners().Add(key, std::move(fn)); }
    void Remove(const void* key) const {
        if (auto* e = Existing()) e->Remove(key);
    }

    // A class-wide event lasts as long as the program; its listeners go with the engine.
    template <class C, class R>
    std::function<void()> Remover(C* obj, R (C::*method)(Args...)) const {
        return [this, obj, method] { Remove(obj, method); };
    }

    void Raise(Args... args) const {
        if (auto* e = Existing()) e->Raise(args...);
    }
    void operator()(Args... args) const { Raise(args...); }
    size_t Count() const {
        auto* e = Existing();
        return e ? e->Count() : 0;
    }

private:
    Event<Args...>& Listeners() const { return Engine::Get().Service<RunEvents>().template Of<Event<Args...>>(this); }
    // Raising or removing never makes the list; without a running engine there is none.
    Event<Args...>* Existing() const {
        if (!Engine::Exists()) return nullptr;
        RunEvents* all = Engine::Get().FindService<RunEvents>();
        return all ? all->template Find<Event<Args...>>(this) : nullptr;
    }
};

} // namespace eng
