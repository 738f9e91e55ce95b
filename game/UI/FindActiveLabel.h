#pragma once
#include <string_view>

namespace eng {
class Text;
}

// The text label on the active scene object named `name`; null when there is none.
eng::Text* FindActiveLabel(std::string_view name);
