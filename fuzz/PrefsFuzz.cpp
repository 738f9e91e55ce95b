// prefs.json as the preference store finds it, read through the real store in a private folder.
// The store keeps only values it can hold, never throws, and what it keeps survives a new run.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/prefs/PrefsFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    eng::PrefsFile::Reading reading = eng::PrefsFile::Parse(text);
    for (const auto& [key, value] : reading.entries.items())
        if (!eng::PrefsFile::Refusal(value).empty()) fuzz::Broken("the reading kept '" + key + "', which it refuses");
    // What the store writes back is read back whole and clean.
    eng::PrefsFile::Reading again = eng::PrefsFile::Parse(reading.entries.dump(2));
    if (!again.clean() || again.entries != reading.entries) fuzz::Broken("the written entries do not read back");

    fuzz::EmptyFolder();
    fuzz::NewRun();
    std::ofstream(fuzz::Folder() / "prefs.json", std::ios::binary) << text;
    for (const auto& [key, value] : reading.entries.items()) {
        if (!eng::Prefs::HasKey(key)) fuzz::Broken("the store lost '" + key + "'");
        (void)eng::Prefs::GetString(key);
        (void)eng::Prefs::GetFloat(key);
        (void)eng::Prefs::GetInt(key);
    }
    if (!eng::Prefs::SetInt("fuzz", 1)) fuzz::Broken("the store cannot be written after reading");
    fuzz::NewRun();
    if (eng::Prefs::GetInt("fuzz") != 1) fuzz::Broken("a set did not survive a new run");
    return 0;
}
