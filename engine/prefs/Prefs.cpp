#include "engine/prefs/Prefs.h"

#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/DataFolder.h"

namespace eng {

namespace {
using json = nlohmann::ordered_json;

// What the running engine has read of the file.
struct Store final : EngineSystem {
    std::optional<json> values;
};

std::optional<json>& store() {
    return Engine::Get().Service<Store>().values;
}

std::filesystem::path FilePath() {
    return DataFolder::File("prefs.json");
}

// A damaged file is kept aside for a person to look at; the store starts empty.
void SetAsideDamaged(const std::filesystem::path& file, const std::string& why) {
    auto aside = file;
    aside += ".damaged";
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    Log::Error("Preferences file " + file.string() + " is damaged (" + why + "); kept as " + aside.string() +
               ", starting with empty preferences");
}

json& Load() {
    auto& s = store();
    if (s) return *s;
    s = json::object();
    auto file = FilePath();
    if (!std::filesystem::exists(file)) return *s;
    auto text = AtomicFile::Read(file);
    if (!text) {
        SetAsideDamaged(file, "unreadable");
        return *s;
    }
    try {
        json parsed = json::parse(*text);
        if (!parsed.is_object()) throw std::runtime_error("not a JSON object");
        for (auto& [k, v] : parsed.items())
            if (!v.is_string() && !v.is_number())
                throw std::runtime_error("value of '" + k + "' is neither text nor a number");
        *s = std::move(parsed);
    } catch (const std::exception& e) {
        SetAsideDamaged(file, e.what());
    }
    return *s;
}

void Save() {
    if (auto err = AtomicFile::Write(FilePath(), Load().dump(2) + "\n")) Log::Error("Preferences not saved: " + *err);
}
} // namespace

bool Prefs::HasKey(const std::string& key) {
    return Load().contains(key);
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    auto& s = Load();
    auto it = s.find(key);
    return it != s.end() && it->is_string() ? it->get<std::string>() : fallback;
}

float Prefs::GetFloat(const std::string& key, float fallback) {
    auto& s = Load();
    auto it = s.find(key);
    return it != s.end() && it->is_number() ? it->get<float>() : fallback;
}

int Prefs::GetInt(const std::string& key, int fallback) {
    auto& s = Load();
    auto it = s.find(key);
    return it != s.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    Load()[key] = value;
    Save();
}

void Prefs::SetFloat(const std::string& key, float value) {
    Load()[key] = static_cast<double>(value);
    Save();
}

void Prefs::SetInt(const std::string& key, int value) {
    Load()[key] = value;
    Save();
}

void Prefs::DeleteKey(const std::string& key) {
    if (Load().erase(key) > 0) Save();
}

} // namespace eng
