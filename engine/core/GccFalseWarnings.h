#pragma once

// GCC 12's optimiser reports overlapping copies inside std::string's own operator+ when a
// character string is added to a temporary string ("." + std::to_string(n)): a known false
// report (GCC bug 105651) at -O2 and above. The lines that meet it sit between these two, so the
// warning stays on everywhere else.
#if defined(__GNUC__) && !defined(__clang__)
#define CONVOY_STRING_SUM_BEGIN _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wrestrict\"")
#define CONVOY_STRING_SUM_END _Pragma("GCC diagnostic pop")
#else
#define CONVOY_STRING_SUM_BEGIN
#define CONVOY_STRING_SUM_END
#endif
