#pragma once
#include <string>
#include <string_view>

namespace eng {

// The per-application preference store: strings, floats and ints by key, kept as prefs.json in
// the data folder. Every set is written to disk atomically before it returns. The file is read
// once per engine, on first use, so a new engine reads it again.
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
};

} // namespace eng
