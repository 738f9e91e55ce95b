#include "game/Gameplay/Save/EncryptionKeys.h"

#include <optional>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace {
std::string EncodeBase64(const std::vector<unsigned char>& bytes) {
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

// Standard Base64 only; the decoder counts '=' padding as data, so it is taken off again.
std::optional<std::vector<unsigned char>> DecodeBase64(const std::string& text) {
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    std::vector<unsigned char> out(text.size() / 4 * 3);
    int n =
        EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    size_t padding = text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0;
    out.resize(static_cast<size_t>(n) - padding);
    return out;
}
} // namespace

std::vector<unsigned char> EncryptionKeys::GetKey() {
    return GetOrCreate(KeyPref, 32);
}

std::vector<unsigned char> EncryptionKeys::GetIV() {
    return GetOrCreate(IVPref, 16);
}

std::vector<unsigned char> EncryptionKeys::GetOrCreate(const char* pref, std::size_t length) {
    if (eng::Prefs::HasKey(pref)) {
        auto bytes = DecodeBase64(eng::Prefs::GetString(pref));
        if (bytes && bytes->size() == length) return *bytes;
        // Without a usable value no save can be read or written; a new one at least lets the
        // game save again, and the unreadable file is set aside by the loader. The old value is
        // kept first: it may still open a save set aside.
        std::string why =
            std::string("preference '") + pref + "' does not hold " + std::to_string(length) + " Base64 bytes";
        eng::Log::Error("The " + why + "; a new value is made", eng::LogAudience::Player);
        if (!eng::Prefs::KeepDamagedCopy(why))
            throw std::runtime_error("the unusable '" + std::string(pref) +
                                     "' could not be kept before its replacement");
    }
    auto made = GenerateRandomBytes(length);
    // The value is used only once it is on disk: a save under a key that was never stored could
    // never be read again.
    if (!eng::Prefs::SetString(pref, EncodeBase64(made)))
        throw std::runtime_error("a new '" + std::string(pref) + "' cannot be stored in the preferences");
    return made;
}

std::vector<unsigned char> EncryptionKeys::GenerateRandomBytes(std::size_t length) {
    std::vector<unsigned char> bytes(length);
    if (RAND_bytes(bytes.data(), static_cast<int>(length)) != 1)
        throw std::runtime_error("the cryptographic random source failed");
    return bytes;
}
