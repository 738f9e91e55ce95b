#pragma once
#include <string>

namespace eng {
class Text;
}

// How wide a label's text is drawn on one line, in canvas units, measured with the font the
// interface draws it in; a negative number when the font cannot be opened.
float OneLineWidth(const eng::Text& label);
