#pragma once
#include <string>
#include <string_view>

namespace eng {

// The per-application preference store: strings, floats and ints by key, kept as prefs.json in
// the data folder. Every set is written to disk atomically before it returns; a set that cannot
// be written is logged, returns false and leaves the store as it was, so what the store holds
// is always what the file holds. The file is read once per engine, on first use, so a new engine
// reads it again.
//
// Reading is strict per entry: a value the store cannot hold (not text, a whole number beyond an
// int, a number beyond a float) is dropped with a warning and the good entries stay. Whenever
// anything is dropped the file as it was is kept as "prefs.json.damaged" (numbered when that is
// taken) and the good entries are written back.
class Prefs {
public:
    static bool HasKey(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static float GetFloat(const std::string& key, float fallback = 0);
    static int GetInt(const std::string& key, int fallback = 0);
    static bool SetString(const std::string& key, const std::string& value);
    // A value that is not finite is refused.
    static bool SetFloat(const std::string& key, float value);
    static bool SetInt(const std::string& key, int value);
    static bool DeleteKey(const std::string& key);
    // Keeps the file as it is now as a damaged copy, before a caller replaces a value it found
    // unusable. False (logged) when no copy could be made.
    static bool KeepDamagedCopy(const std::string& why);
};

} // namespace eng
