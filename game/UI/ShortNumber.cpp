/*
 * Turns numbers into short label texts, one function for fractional values and one for large whole
 * balances.
 */
#include "game/UI/ShortNumber.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/GccFalseWarnings.h"

std::string ShortNumber(float value) {
    if (!std::isfinite(value)) return "?";
    // The longest finite float takes 39 digits, a sign and ".00", 43 characters, so it fits.
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    // 2.50 has become 2.5 by now, and 2.00 has become "2." and loses its point here. The point
    // also stops the loop before it eats the zeros of 100.
    if (s.back() == '.') s.pop_back();
    // -0.001 prints as "-0.00" and is trimmed to "-0".
    if (s == "-0") s = "0";
    return s;
}

std::string ShortAmount(long long amount) {
    CONVOY_STRING_SUM_BEGIN
    if (amount < 0) return "-" + ShortAmount(-amount);
    CONVOY_STRING_SUM_END
    if (amount < 10'000'000) return std::to_string(amount);
    const bool billions = amount >= 1'000'000'000;
    const long long unit = billions ? 1'000'000'000 : 1'000'000;
    const long long whole = amount / unit;
    // 12345678 gives 12 whole millions and 123 tenths, whose last digit 3 makes 12.3M.
    const long long tenth = amount / (unit / 10) % 10;
    std::string s = std::to_string(whole);
    // A tenth is worth its width only while the whole part is short.
    CONVOY_STRING_SUM_BEGIN
    if (whole < 100 && tenth != 0) s += "." + std::to_string(tenth);
    CONVOY_STRING_SUM_END
    return s + (billions ? "B" : "M");
}
