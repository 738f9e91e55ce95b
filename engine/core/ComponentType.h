#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace eng {

class Component;

// Type tests on components without a `dynamic_cast` each time. Every component class gets a
// number the first time it is made or asked for; a component carries the number of the class it
// was made as. A lookup of that exact class is one comparison; any other answer (a base class, an
// interface a component also implements) is worked out once per pair of classes with a
// `dynamic_cast` and kept, since which class derives from which never changes while the program
// runs.
class ComponentType {
public:
    template <class T>
    static int IdOf() {
        static const int id = NextId();
        return id;
    }

    // The component as a T, or null when it is not one.
    template <class T>
    static T* Cast(Component* c);
    template <class T>
    static const T* Cast(const Component* c) {
        return Cast<T>(const_cast<Component*>(c));
    }

    // The class name without namespaces, as state dumps show it; worked out once per class.
    static std::string NameOf(const Component& c);

private:
    enum Answer : int8_t { kUnknown = 0, kNo = 1, kYes = 2 };

    static int NextId();
    static Answer Known(int wanted, int made) {
        if (made < 0 || wanted >= static_cast<int>(answers_.size())) return kUnknown;
        const std::vector<Answer>& row = answers_[wanted];
        return made < static_cast<int>(row.size()) ? row[made] : kUnknown;
    }
    static void Remember(int wanted, int made, bool is);

    // answers_[wanted class][made class]
    static std::vector<std::vector<Answer>> answers_;
    // By the class a component was made as; empty until first asked.
    static std::vector<std::string> names_;
};

} // namespace eng
