/*
 * Moves the live save record between memory and an AES-encrypted file. Load reads the bytes,
 * decrypts and parses them, and hands the upgrade levels to the upgrade store; Save takes the
 * levels back from the store, checks and encrypts the record, then writes the file. Two flags in
 * GameRunState link them: saveRead blocks saving until a load or reset has happened, and
 * saveFileUnread makes the next save move the existing file aside first. Failures are logged and
 * not thrown on, and a file that cannot be read leaves the current progress in place.
 */
#include "game/Gameplay/Save/SaveManager.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

#include "engine/core/Log.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/DamagedCopy.h"
#include "engine/prefs/DataFolder.h"
#include "game/Gameplay/Save/EncryptionKeys.h"
#include "game/Levels/LevelConfig.h"
#include "game/Levels/WorldConfig.h"
#include "game/Upgrades/UpgradeManager.h"

namespace {
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The context frees itself on every way out, throws included. It may be null when allocation
// fails, so both users test it first.
CipherContext NewContext() {
    return CipherContext(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
}

// A null world counts as having no levels.
int NumberOfLevels(const WorldConfig* world) {
    return world ? static_cast<int>(world->levelsLists.size()) : 0;
}
} // namespace

std::filesystem::path SaveManager::SaveFilePath() {
    return eng::DataFolder::File("save.dat");
}

void SaveManager::Save() {
    // Before a load the record holds only fresh values, and writing them would replace progress
    // nobody has read.
    if (!GameRunState::Get().saveRead) {
        eng::Log::Error("Game not saved: the save file has not been read in this run; it stays as it is",
                        eng::LogAudience::Player);
        return;
    }
    if (UpgradeManager* store = UpgradeManager::Instance())
        SaveData().upgrades = store->GetSaveData();
    else
        eng::Log::Error("Save: no upgrade store; the record keeps the upgrade levels it had");

    // Checked after the store's levels were taken over, since those are the values about to be
    // written.
    if (std::string why = SaveData().WriteRefusal(); !why.empty()) {
        eng::Log::Error("Game not saved: " + why, eng::LogAudience::Player);
        return;
    }
    // Everything that can fail in preparing the bytes happens before the file is touched, so a
    // failure up to here leaves the old save in place.
    std::vector<unsigned char> cipher;
    try {
        // Replacing bad UTF-8 keeps a save from failing over one odd contract name.
        std::string text = SaveData().ToJson().dump(4, ' ', false, nlohmann::json::error_handler_t::replace);
        // A key or IV that cannot be stored throws here, before anything is encrypted under it.
        auto key = EncryptionKeys::GetKey();
        auto iv = EncryptionKeys::GetIV();
        cipher = EncryptStringToBytes_Aes(text, key, iv);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Game not saved: ") + e.what(), eng::LogAudience::Player);
        return;
    }
    auto path = SaveFilePath();
    // Done only once the ciphertext is ready, so the unread file is not moved for a save that
    // could not be encrypted. If it cannot be moved, nothing is written over it.
    if (GameRunState::Get().saveFileUnread && !SetAsideUnread()) return;
    std::string_view bytes(reinterpret_cast<const char*>(cipher.data()), cipher.size());
    if (auto err = eng::AtomicFile::Write(path, bytes)) {
        eng::Log::Error("Game not saved: " + *err, eng::LogAudience::Player);
        return;
    }
    eng::Log::Info("Game Saved: " + path.string());
}

// Each way out sets saveRead, so later saves are allowed, and hands the record's levels to the
// store. The record itself is replaced in two cases only: by a fresh one when there is no file,
// and by the file's when that can be read.
void SaveManager::Load() {
    auto path = SaveFilePath();
    GameRunState& run = GameRunState::Get();
    if (!eng::AtomicFile::Exists(path)) {
        SaveData() = GameSaveData{};
        run.saveRead = true;
        run.saveFileUnread = false;
        HandUpgradesToStore();
        return;
    }
    // The keys are fetched apart from reading the file, so that a key failure is not taken for a
    // damaged file and the file is not moved aside now.
    std::vector<unsigned char> key, iv;
    try {
        key = EncryptionKeys::GetKey();
        iv = EncryptionKeys::GetIV();
    } catch (const std::exception& e) {
        // Without a stored key the file can be neither read nor judged: it stays as it is until a
        // save of this run can be written, which keeps it aside first.
        run.saveRead = true;
        run.saveFileUnread = true;
        eng::Log::Error("Save file " + path.string() + " not read: " + e.what() +
                            "; it is left as it is and the current progress stays",
                        eng::LogAudience::Player);
        HandUpgradesToStore();
        return;
    }
    std::string whyNot;
    if (auto record = ReadFile(key, iv, whyNot))
        SaveData() = std::move(*record);
    else
        SetAsideDamaged(whyNot);
    run.saveRead = true;
    run.saveFileUnread = false;
    HandUpgradesToStore();
}

// For callers that need the record but must not drop changes made since the first load of this
// run.
void SaveManager::LoadOnce() {
    if (!GameRunState::Get().saveRead) Load();
}

// The result is empty on failure, and whyNot then goes into the player's log message through
// SetAsideDamaged.
std::optional<GameSaveData> SaveManager::ReadFile(const std::vector<unsigned char>& key,
                                                  const std::vector<unsigned char>& iv, std::string& whyNot) {
    auto bytes = eng::AtomicFile::Read(SaveFilePath(), &whyNot);
    if (!bytes) return std::nullopt;
    return Decode(*bytes, key, iv, whyNot);
}

// Three failures end the same way, with a reason and no record: the cipher could not be set up,
// the bytes did not decrypt, or the text is no save record. No exception from these steps reaches
// Load.
std::optional<GameSaveData> SaveManager::Decode(const std::string& bytes, const std::vector<unsigned char>& key,
                                                const std::vector<unsigned char>& iv, std::string& whyNot) {
    std::optional<std::string> text;
    try {
        text = DecryptStringFromBytes_Aes(bytes, key, iv);
    } catch (const std::exception& e) {
        whyNot = e.what();
        return std::nullopt;
    }
    if (!text) {
        whyNot = "it cannot be decrypted with this installation's key";
        return std::nullopt;
    }
    // The padding is no integrity check: a wrong key or damaged bytes can still decrypt, and
    // only the parse tells.
    try {
        return GameSaveData::Parse(*text);
    } catch (const std::exception& e) {
        whyNot = std::string("its content is not a save record (") + e.what() + ")";
        return std::nullopt;
    }
}

// Moves the file and logs; the live record is not changed, whether the move works or not.
void SaveManager::SetAsideDamaged(const std::string& why) {
    auto path = SaveFilePath();
    std::string moveWhy;
    auto aside = eng::DamagedCopy::MoveAside(path, moveWhy);
    if (!aside) {
        eng::Log::Error("Save file " + path.string() + " is damaged: " + why + "; it could not be set aside (" +
                            moveWhy + "); the current progress stays",
                        eng::LogAudience::Player);
        return;
    }
    eng::Log::Error("Save file " + path.string() + " is damaged: " + why + "; kept as " + aside->string() +
                        "; the current progress stays",
                    eng::LogAudience::Player);
}

// A file this run could not read was made under a key the preferences no longer hold: it is
// kept before a save under the new key takes its name.
bool SaveManager::SetAsideUnread() {
    auto path = SaveFilePath();
    // If the file has gone in the meantime there is nothing to keep, and the save may go ahead.
    if (eng::AtomicFile::Exists(path)) {
        std::string why;
        auto aside = eng::DamagedCopy::MoveAside(path, why);
        if (!aside) {
            eng::Log::Error("Game not saved: " + path.string() + " was not read this run and cannot be set aside (" +
                                why + ")",
                            eng::LogAudience::Player);
            return false;
        }
        eng::Log::Error("Save file " + path.string() + " was made under a key no longer stored; kept as " +
                            aside->string(),
                        eng::LogAudience::Player);
    }
    // Cleared so that the next save does not move aside the file this run is about to write.
    GameRunState::Get().saveFileUnread = false;
    return true;
}

// The counterpart of the first step in Save. Without it the store would keep its old levels, and
// the next Save would copy those over the ones just loaded.
void SaveManager::HandUpgradesToStore() {
    if (UpgradeManager* store = UpgradeManager::Instance())
        store->LoadFromSaveData(&SaveData().upgrades);
    else
        eng::Log::Error("Load: no upgrade store to hand the upgrade levels to");
}

void SaveManager::Reset() {
    std::error_code ec;
    // The error code form does not throw, so a missing file is no obstacle to a reset.
    std::filesystem::remove(SaveFilePath(), ec);
    SaveData() = GameSaveData{};
    GameRunState::Get().saveRead = true;
    GameRunState::Get().saveFileUnread = false;
    // Must come before Save, which takes the levels from the store: the other way round, the old
    // upgrades would be written into the fresh record.
    HandUpgradesToStore();
    Save();
}

// Moves the saved indices on by one level and writes the record. In a world of 3 levels, level
// index 1 becomes 2, and 2 becomes level 0 of the next world.
void SaveManager::AdvanceLevel() {
    const auto& worlds = GameRunState::Get().worlds;
    const WorldConfig* world = GameRunState::Get().selectedWorld;
    if (!world) {
        eng::Log::Error("AdvanceLevel: no world has been selected; the saved level stays");
        return;
    }
    auto& d = SaveData();
    // Counted wide: the next of the largest index the record can hold still wraps, never overflows.
    long long nextLevel = d.levelIndex + 1LL, nextWorld = d.worldIndex;
    if (nextLevel >= NumberOfLevels(world)) {
        nextLevel = 0;
        nextWorld += 1;
    }
    d.levelIndex = static_cast<int>(nextLevel);
    // Capped before it is narrowed: a world index of 2147483647 plus 1 no longer fits an int, but
    // the number of worlds does. The capped value then meets the test below and wraps.
    d.worldIndex = static_cast<int>(std::min<long long>(nextWorld, static_cast<long long>(worlds.size())));
    if (d.worldIndex >= static_cast<int>(worlds.size())) {
        // After the last world the game goes on from the first world's second level; a first
        // world of a single level has no second one, so its last level is taken instead.
        d.worldIndex = 0;
        int firstWorldLevels = worlds.empty() ? 0 : NumberOfLevels(worlds.front());
        // A first world of 3 levels gives clamp(1, 0, 2) = 1, one of a single level gives clamp(1,
        // 0, 0) = 0. The inner max keeps the upper bound from going below the lower one when there
        // are no levels, which clamp does not allow.
        d.levelIndex = std::clamp(1, 0, std::max(firstWorldLevels - 1, 0));
    }
    Save();
}

// Saved at once, so the flag does not depend on a later save. If that save is refused, the flag
// still holds in memory for this run.
void SaveManager::MarkTutorialCompleted() {
    SaveData().tutorialCompleted = true;
    Save();
}

void SaveManager::MarkContractTutorialCompleted() {
    SaveData().contractTutorialCompleted = true;
    Save();
}

// The cipher takes bare pointers with no lengths, so Key must hold 32 bytes and IV 16, the sizes
// EncryptionKeys returns.
std::vector<unsigned char> SaveManager::EncryptStringToBytes_Aes(const std::string& plainText,
                                                                 const std::vector<unsigned char>& Key,
                                                                 const std::vector<unsigned char>& IV) {
    auto ctx = NewContext();
    // Padding always adds 1 to 16 bytes, so the output is longer than the text: 20 bytes become
    // 32, and 16 also become 32. The spare block leaves room for that.
    std::vector<unsigned char> out(plainText.size() + EVP_MAX_BLOCK_LENGTH);
    int n = 0, tail = 0;
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, Key.data(), IV.data()) != 1 ||
        EVP_EncryptUpdate(ctx.get(), out.data(), &n, reinterpret_cast<const unsigned char*>(plainText.data()),
                          static_cast<int>(plainText.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), out.data() + n, &tail) != 1)
        throw std::runtime_error("the cipher failed");
    // Both counts are needed: for 20 bytes the update writes the first 16 and the final call the
    // padded last 16.
    out.resize(static_cast<size_t>(n + tail));
    return out;
}

// Tells two failures apart: a cipher that cannot be set up throws, while bytes that do not decrypt
// give an empty result. An empty file, or one whose length is no multiple of 16, ends in the
// second.
std::optional<std::string> SaveManager::DecryptStringFromBytes_Aes(const std::string& cipherText,
                                                                   const std::vector<unsigned char>& Key,
                                                                   const std::vector<unsigned char>& IV) {
    auto ctx = NewContext();
    std::string out(cipherText.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    int n = 0, tail = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, Key.data(), IV.data()) != 1)
        throw std::runtime_error("the cipher failed");
    if (EVP_DecryptUpdate(ctx.get(), dst, &n, reinterpret_cast<const unsigned char*>(cipherText.data()),
                          static_cast<int>(cipherText.size())) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), dst + n, &tail) != 1)
        return std::nullopt;
    // Cuts off the spare room and the padding: 32 bytes of ciphertext made from 20 bytes of text
    // come back as 16 + 4 = 20.
    out.resize(static_cast<size_t>(n + tail));
    return out;
}
