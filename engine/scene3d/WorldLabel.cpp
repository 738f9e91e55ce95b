/*
 * Lists the label in the active set while it is active and adds its text to state dumps.
 */
#include "engine/scene3d/WorldLabel.h"

#include <nlohmann/json.hpp>

#include "engine/scene3d/ActiveSet.h"

namespace eng {

void WorldLabel::DumpState(nlohmann::json& self) const {
    self["text"] = text_;
}

void WorldLabel::OnActivate() {
    ActiveSet<WorldLabel>::Add(this);
}

void WorldLabel::OnDeactivate() {
    ActiveSet<WorldLabel>::Remove(this);
}

} // namespace eng
