/*
 * Holds the tables behind component type tests: answers by wanted and made class, and printable
 * names by made class. Both grow on demand to fit the number being stored.
 */
#include "engine/core/ComponentType.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Component.h"

namespace eng {

std::vector<std::vector<ComponentType::Answer>> ComponentType::answers_;
std::vector<std::string> ComponentType::names_;

namespace {
std::string Demangled(const std::type_info& type) {
    int status = 0;
    const char* mangled = type.name();
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && d ? d.get() : mangled;
    // The text after the last :: is kept, so eng::Transform becomes Transform.
    auto pos = name.rfind("::");
    return pos == std::string::npos ? name : name.substr(pos + 2);
}
} // namespace

std::string ComponentType::NameOf(const Component& c) {
    const int made = c.typeId_;
    // Without a class number there is no slot to keep the name in.
    if (made < 0) return Demangled(typeid(c));
    if (static_cast<int>(names_.size()) <= made) names_.resize(made + 1);
    if (names_[made].empty()) names_[made] = Demangled(typeid(c));
    return names_[made];
}

int ComponentType::NextId() {
    static int next = 0;
    return next++;
}

void ComponentType::Remember(int wanted, int made, bool is) {
    if (wanted < 0 || made < 0) return;
    if (static_cast<int>(answers_.size()) <= wanted) answers_.resize(wanted + 1);
    std::vector<Answer>& row = answers_[wanted];
    // Gaps become kUnknown, so untested pairs still reach dynamic_cast: storing made 5 in an empty
    // row leaves 0 to 4 unknown.
    if (static_cast<int>(row.size()) <= made) row.resize(made + 1, kUnknown);
    row[made] = is ? kYes : kNo;
}

} // namespace eng
