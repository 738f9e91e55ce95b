#pragma once
#include <string>

// A value as a label shows it: at most two decimals, trailing zeros dropped (2, 2.5, 1.25).
std::string ShortNumber(float value);
