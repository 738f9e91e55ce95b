#pragma once
#include <string>
#include <string_view>

namespace eng {

// The per-application preference store: strings, floats and ints by key, kept as prefs.json in
// the data folder. Every set is written to disk atomically before it returns.
class Prefs {
public:
    static bool HasKey(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static float GetFloat(const std::string& key, float fallback = 0);
    static int GetInt(const std::string& key, int fallback = 0);
    static void SetString(const std::string& key, const std::string& value);
    static void SetFloat(const std::string& key, float value);
    static void SetInt(const std::string& key, int value);
    static void DeleteKey(const std::string& key);
    // Forgets what was read, so the next call reads the file again (a new run, in tests).
    static void Reset();
};

} // namespace eng
