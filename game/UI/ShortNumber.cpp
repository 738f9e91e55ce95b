#include "game/UI/ShortNumber.h"

#include <cmath>
#include <cstdio>

std::string ShortNumber(float value) {
    if (!std::isfinite(value)) return "?";
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}
