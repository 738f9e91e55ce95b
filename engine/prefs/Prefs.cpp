/*
 * Keeps the settings as one JSON object in memory for the running engine and writes the whole
 * object out on a change. Getters go through Find and setters through Change; both start at Load,
 * which reads the file on first use and sets aside or repairs what it cannot use. Change edits
 * memory first, then writes, and restores the earlier entries if the write fails. The static
 * methods share one store, held by a service of the current engine.
 */
#include "engine/prefs/Prefs.h"

#include <cmath>
#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/DamagedCopy.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/PrefsFile.h"

namespace eng {

namespace {
using json = nlohmann::ordered_json;

struct Store {
    json entries = json::object();
    // False when the file could be neither read nor moved aside: writing would destroy it.
    bool writable = true;
};

// What the running engine has read of the file.
struct StoreService final : EngineSystem {
    // Empty until the first Load; once set, the file is not read into it again.
    std::optional<Store> store;
};

std::optional<Store>& store() {
    return Engine::Get().Service<StoreService>().store;
}

std::filesystem::path FilePath() {
    return DataFolder::File("prefs.json");
}

std::optional<std::string> WriteFile(const json& entries) {
    // The indent of 2 puts each entry on its own line, which lets PrefsFile::Parse find the next
    // entry after a damaged one.
    return AtomicFile::Write(FilePath(), entries.dump(2) + "\n");
}

// A file that cannot even be read is moved aside whole; the store then starts empty.
void MoveAsideUnreadable(Store& s, const std::filesystem::path& file, const std::string& why) {
    std::string moveWhy;
    // Once the file is out of the way `writable` stays true, so the next set can create a new one.
    if (auto aside = DamagedCopy::MoveAside(file, moveWhy)) {
        Log::Error("Preferences file " + file.string() + " cannot be read (" + why + "); kept as " + aside->string() +
                       ", starting with empty preferences",
                   LogAudience::Player);
        return;
    }
    s.writable = false;
    Log::Error("Preferences file " + file.string() + " cannot be read (" + why + ") nor set aside (" + moveWhy +
                   "); preferences are not saved this run",
               LogAudience::Player);
}

// Keeps the text as it was, then writes back what was good, so the loss is reported once.
void KeepAndRepair(const Store& s, const std::filesystem::path& file, const std::string& text,
                   const PrefsFile::Reading& r) {
    for (const auto& d : r.dropped)
        Log::Warning("Preferences file " + file.string() + ": entry " + d + " dropped", LogAudience::Player);
    std::string why;
    // The copy has to come before WriteFile below, which replaces the only text that still holds
    // the dropped entries.
    auto copy = DamagedCopy::Keep(file, text, why);
    std::string kept =
        copy ? "the file as it was is kept as " + copy->string() : "the file as it was could not be kept (" + why + ")";
    if (!r.damage.empty())
        Log::Error("Preferences file " + file.string() + " is damaged (" + r.damage + "); " + kept + "; " +
                       std::to_string(s.entries.size()) + " entries read before the damage stay",
                   LogAudience::Player);
    else
        Log::Warning("Preferences file " + file.string() + ": " + kept, LogAudience::Player);
    if (!copy) return; // without a copy the original stays as it is, to be looked at
    if (auto err = WriteFile(s.entries)) Log::Error("Preferences not repaired: " + *err, LogAudience::Player);
}

Store& Load() {
    auto& s = store();
    if (s) return *s;
    // Filled before the file is touched, so each early return below leaves a usable empty store
    // and later calls do not repeat the read or its messages.
    s.emplace();
    auto file = FilePath();
    if (!AtomicFile::Exists(file)) return *s;
    std::string why;
    auto text = AtomicFile::Read(file, &why);
    if (!text) {
        MoveAsideUnreadable(*s, file, why);
        return *s;
    }
    PrefsFile::Reading r = PrefsFile::Parse(*text);
    // Moved in before the repair, because KeepAndRepair counts and writes the store's entries;
    // from `r` it needs only `dropped` and `damage`.
    s->entries = std::move(r.entries);
    if (!r.clean()) KeepAndRepair(*s, file, *text, r);
    return *s;
}

// Writes the store with `key` changed; on failure the store is put back as it was.
bool Change(const std::string& key, std::optional<json> value) {
    Store& s = Load();
    if (!s.writable) {
        Log::Error("Preferences not saved: " + FilePath().string() + " could not be read and is left untouched",
                   LogAudience::Player);
        return false;
    }
    // A full copy, so a failed write also brings back the order of the entries and a deleted key.
    json before = s.entries;
    // Deleting a key that is not there succeeds without writing the file, since nothing changed.
    if (value)
        s.entries[key] = std::move(*value);
    else if (s.entries.erase(key) == 0)
        return true;
    if (auto err = WriteFile(s.entries)) {
        s.entries = std::move(before);
        Log::Error("Preferences not saved: " + *err, LogAudience::Player);
        return false;
    }
    return true;
}

// The pointer leads into the store's own entries, so it must not be kept across a Change, which
// may move or replace them.
const json* Find(const std::string& key) {
    auto& e = Load().entries;
    auto it = e.find(key);
    return it == e.end() ? nullptr : &*it;
}
} // namespace

bool Prefs::HasKey(const std::string& key) {
    return Find(key) != nullptr;
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    const json* v = Find(key);
    // A number under this key is not turned into text; the caller gets the fallback.
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

// Every number in the store fits a float and every whole number an int: reading checked them.
float Prefs::GetFloat(const std::string& key, float fallback) {
    const json* v = Find(key);
    // Whole numbers count too: a key set with SetInt to 3 reads here as 3.0f.
    return v && v->is_number() ? static_cast<float>(v->get<double>()) : fallback;
}

int Prefs::GetInt(const std::string& key, int fallback) {
    const json* v = Find(key);
    // Not the reverse of GetFloat: a key set with SetFloat to 3 is stored as 3.0, a floating-point
    // number, and gives the fallback here.
    return v && v->is_number_integer() ? static_cast<int>(v->get<int64_t>()) : fallback;
}

bool Prefs::SetString(const std::string& key, const std::string& value) {
    return Change(key, json(value));
}

bool Prefs::SetFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity; the library would write null, which PrefsFile::Refusal rejects
    // at the next read.
    if (!std::isfinite(value)) {
        Log::Error("Preference '" + key + "' not set: " + std::to_string(value) + " is not a finite number");
        return false;
    }
    return Change(key, json(static_cast<double>(value)));
}

bool Prefs::SetInt(const std::string& key, int value) {
    return Change(key, json(value));
}

bool Prefs::DeleteKey(const std::string& key) {
    return Change(key, std::nullopt);
}

bool Prefs::KeepDamagedCopy(const std::string& why) {
    // Loading first lets a pending repair or move happen before the copy, so the text read below
    // is the file as Load left it.
    Load();
    auto file = FilePath();
    std::string readWhy, copyWhy;
    auto text = AtomicFile::Read(file, &readWhy);
    // Without text there is nothing to copy, and the message below then gives the read error
    // instead of the copy error.
    auto copy = text ? DamagedCopy::Keep(file, *text, copyWhy) : std::nullopt;
    if (!copy) {
        Log::Error("Preferences file " + file.string() + " (" + why +
                       ") could not be kept: " + (text ? copyWhy : readWhy),
                   LogAudience::Player);
        return false;
    }
    Log::Warning("Preferences file " + file.string() + " (" + why + ") kept as " + copy->string(), LogAudience::Player);
    return true;
}

} // namespace eng
