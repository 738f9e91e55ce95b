/*
 * Puts the finished-tutorial flag into a save, either through the running game's SaveManager or by
 * writing the files directly. The direct way reads or creates the key and IV in prefs.json, then
 * encrypts a small JSON record with them into save.dat.
 */
#include "tests/support/FinishedTutorial.h"

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include "game/Gameplay/Save/SaveManager.h"

namespace finished_tutorial {

namespace {
std::string Base64(const std::vector<unsigned char>& bytes) {
    // Four characters for every three bytes begun: 32 bytes give 44, 16 give 24. The closing NUL
    // of EVP_EncodeBlock lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    return out;
}

std::vector<unsigned char> Base64Bytes(const std::string& text, size_t length) {
    std::vector<unsigned char> out(text.size());
    EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    // EVP_DecodeBlock counts padding as zero bytes, so 44 characters decode to 33; the cut
    // restores the 32 that were encoded.
    out.resize(length);
    return out;
}

std::vector<unsigned char> Encrypt(const std::string& plain, const std::vector<unsigned char>& key,
                                   const std::vector<unsigned char>& iv) {
    // CBC padding adds 1 to 16 bytes, so the spare 32 are enough: the 27-byte record becomes 32.
    std::vector<unsigned char> out(plain.size() + 32);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n = 0, tail = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key.data(), iv.data());
    EVP_EncryptUpdate(ctx, out.data(), &n, reinterpret_cast<const unsigned char*>(plain.data()),
                      static_cast<int>(plain.size()));
    EVP_EncryptFinal_ex(ctx, out.data() + n, &tail);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(static_cast<size_t>(n + tail));
    return out;
}

// The folder's key or IV, added when missing.
std::vector<unsigned char> Pref(nlohmann::json& prefs, const char* name, size_t length) {
    if (!prefs.contains(name))
        prefs[name] = Base64(std::vector<unsigned char>(length, static_cast<unsigned char>(length)));
    return Base64Bytes(prefs[name].get<std::string>(), length);
}
} // namespace

void Mark() {
    SaveManager::SaveData().tutorialCompleted = true;
    SaveManager::Save();
}

void WriteSave(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    const auto prefsPath = dataDir / "prefs.json";
    nlohmann::json prefs = nlohmann::json::object();
    if (std::ifstream in(prefsPath); in) prefs = nlohmann::json::parse(in);
    const auto key = Pref(prefs, "aes_key", 32);
    const auto iv = Pref(prefs, "aes_iv", 16);
    // The keys are stored with the preferences already there, since save.dat can only be decrypted
    // with the same pair.
    std::ofstream(prefsPath) << prefs.dump(4);
    const auto bytes = Encrypt(R"({"tutorialCompleted": true})", key, iv);
    std::ofstream(dataDir / "save.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace finished_tutorial
