#pragma once
#include <cstddef>
#include <string>
#include <vector>

// The save file's AES key and IV, made once per installation and kept in the preference store
// as Base64 text. The store writes every set to disk before returning, so a key is durable
// before any ciphertext that needs it exists.
class EncryptionKeys {
public:
    // 32 bytes; made and stored on first need.
    static std::vector<unsigned char> GetKey();
    // 16 bytes; made and stored on first need.
    static std::vector<unsigned char> GetIV();

private:
    static constexpr const char* KeyPref = "aes_key";
    static constexpr const char* IVPref = "aes_iv";

    static std::vector<unsigned char> GetOrCreate(const char* pref, std::size_t length);
    static std::vector<unsigned char> GenerateRandomBytes(std::size_t length);
};
