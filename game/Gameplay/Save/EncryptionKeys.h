#pragma once
#include <cstddef>
#include <string>
#include <vector>

// The save file's AES key and IV, made once per installation and kept in the preference store
// as Base64 text. A new value is handed out only once the store has it on disk, so a key is
// durable before any ciphertext that needs it exists. A stored value that does not decode is
// kept in a damaged copy of the store before it is replaced.
class EncryptionKeys {
public:
    // 32 bytes; made and stored on first need. Throws std::runtime_error when a new key is needed
    // and cannot be stored (nor the unusable old one kept).
    static std::vector<unsigned char> GetKey();
    // 16 bytes; as GetKey.
    static std::vector<unsigned char> GetIV();

private:
    static constexpr const char* KeyPref = "aes_key";
    static constexpr const char* IVPref = "aes_iv";

    static std::vector<unsigned char> GetOrCreate(const char* pref, std::size_t length);
    static std::vector<unsigned char> GenerateRandomBytes(std::size_t length);
};
