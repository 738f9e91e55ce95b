// The bytes of save.dat as they stand on disk: decrypted under the installation's key, then read.
// Any answer is fine but a crash; what the reader takes must also be writable.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/Gameplay/Save/SaveManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string why;
    auto record = SaveManager::Decode(bytes, fuzz::Key(), fuzz::Iv(), why);
    if (!record) {
        if (why.empty()) fuzz::Broken("a refused save without a reason");
        return 0;
    }
    if (std::string refusal = record->WriteRefusal(); !refusal.empty())
        fuzz::Broken("a record the reader took cannot be written: " + refusal);
    return 0;
}
