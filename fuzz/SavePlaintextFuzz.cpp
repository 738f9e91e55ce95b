// The save record's text, as the game finds it after decrypting save.dat. Whatever the reader
// takes, the writer writes back to the same record, and the record survives its own ciphertext.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "game/Gameplay/Save/GameSaveData.h"
#include "game/Gameplay/Save/SaveManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    GameSaveData record;
    try {
        record = GameSaveData::Parse(text);
    } catch (const std::exception&) {
        return 0; // refused, with a reason: what the loader sets aside
    }
    if (std::string why = record.WriteRefusal(); !why.empty())
        fuzz::Broken("a record the reader took cannot be written: " + why);
    std::string written = record.ToJson().dump(4, ' ', false, nlohmann::json::error_handler_t::replace);
    auto bytes = SaveManager::EncryptStringToBytes_Aes(written, fuzz::Key(), fuzz::Iv());
    std::string why;
    auto again = SaveManager::Decode(std::string(bytes.begin(), bytes.end()), fuzz::Key(), fuzz::Iv(), why);
    if (!again) fuzz::Broken("the game's own save does not load: " + why);
    if (!(*again == record)) fuzz::Broken("the record read back differs from the one written");
    return 0;
}
