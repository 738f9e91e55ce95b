#pragma once
#include <string>

// A value as a label shows it: at most two decimals, trailing zeros dropped (2, 2.5, 1.25).
std::string ShortNumber(float value);

// A balance as a header shows it: every digit up to 9999999, then whole and tenth millions or
// billions (12.3M, 123M, 2.1B), cut rather than rounded so it never shows more than there is.
std::string ShortAmount(long long amount);
