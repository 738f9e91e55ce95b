#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

// A multicast callback. Listeners run synchronously in the order they were attached; attaching
// the same listener twice makes it run twice, and Remove takes away one occurrence (the latest).
// A raise works on the list as it stood when it began: a listener added during it waits for the
// next raise, and one removed during it (its component deactivated by an earlier listener, say)
// is not called by it. A listener whose component is gone is skipped, never called.
template <class... Args>
class Event {
public:
    // A member function of an object: `OnHit.Add(this, &Bar::OnHit)`.
    template <class C, class R>
    void Add(C* obj, R (C::*method)(Args...)) {
        listeners_.push_back(std::make_shared<Member<C, R>>(obj, method));
    }
    template <class C, class R>
    void Remove(C* obj, R (C::*method)(Args...)) {
        RemoveMatching([&](const Listener& l) {
            auto* m = dynamic_cast<const Member<C, R>*>(&l);
            return m && m->obj == obj && m->method == method;
        });
    }
    // A free function.
    void Add(void (*fn)(Args...)) { listeners_.push_back(std::make_shared<Free>(fn)); }
    void Remove(void (*fn)(Args...)) {
        RemoveMatching([&](const Listener& l) {
            auto* f = dynamic_cast<const Free*>(&l);
            return f && f->fn == fn;
        });
    }
    // Any callable, known by a key of the caller's choosing (usually `this`).
    void Add(const void* key, std::function<void(Args...)> fn) {
        listeners_.push_back(std::make_shared<Keyed>(key, std::move(fn)));
    }
    void Remove(const void* key) {
        RemoveMatching([&](const Listener& l) {
            auto* k = dynamic_cast<const Keyed*>(&l);
            return k && k->key == key;
        });
    }

    // Takes the listener away later, when asked; does nothing once this event is gone. What a
    // component's ListenWhileActive keeps.
    template <class C, class R>
    std::function<void()> Remover(C* obj, R (C::*method)(Args...)) {
        if (!life_.token) life_.token = std::make_shared<Event*>(this);
        return [alive = std::weak_ptr<Event*>(life_.token), obj, method] {
            if (auto event = alive.lock()) (*event)->Remove(obj, method);
        };
    }

    void Raise(Args... args) const {
        auto snapshot = listeners_;
        for (auto& l : snapshot)
            if (!l->ended && l->Alive()) l->Call(args...);
    }
    void operator()(Args... args) const { Raise(args...); }
    size_t Count() const { return listeners_.size(); }
    void Clear() {
        for (auto& l : listeners_) l->ended = true;
        listeners_.clear();
    }

private:
    struct Listener {
        virtual ~Listener() = default;
        virtual void Call(Args... args) = 0;
        virtual bool Alive() const { return true; }
        // Taken off the list: a raise under way passes it by.
        bool ended = false;
    };

    template <class C, class R>
    struct Member : Listener {
        C* obj;
        R (C::*method)(Args...);
        ObjectId guard;
        Member(C* o, R (C::*m)(Args...)) : obj(o), method(m) {
            if constexpr (std::is_base_of_v<Object, C>) guard = static_cast<const Object*>(o)->Id();
        }
        void Call(Args... args) override { (obj->*method)(args...); }
        bool Alive() const override {
            if constexpr (std::is_base_of_v<Object, C>) return Object::Resolve(guard) != nullptr;
            return true;
        }
    };

    struct Free : Listener {
        void (*fn)(Args...);
        explicit Free(void (*f)(Args...)) : fn(f) {}
        void Call(Args... args) override { fn(args...); }
    };

    struct Keyed : Listener {
        const void* key;
        std::function<void(Args...)> fn;
        Keyed(const void* k, std::function<void(Args...)> f) : key(k), fn(std::move(f)) {}
        void Call(Args... args) override { fn(args...); }
    };

    template <class Pred>
    void RemoveMatching(Pred pred) {
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it)
            if (pred(**it)) {
                (*it)->ended = true;
                listeners_.erase(std::next(it).base());
                return;
            }
    }

    // Lives as long as this event and no longer: a copy starts without one.
    struct Life {
        std::shared_ptr<Event*> token;
        Life() = default;
        Life(const Life&) {}
        Life& operator=(const Life&) { return *this; }
    };

    std::vector<std::shared_ptr<Listener>> listeners_;
    Life life_;
};

} // namespace eng
