#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/Gameplay/GameSaveData.h"

// The one live save record and its encrypted file "save.dat" in the data folder: the AES-256-CBC
// ciphertext (PKCS#7) of the record's indented JSON text, nothing else.
class SaveManager {
public:
    // The live record. A load or reset replaces its content; read it through here when needed.
    static GameSaveData& SaveData() { return saveData_; }

    // Writes the whole record, with the upgrade store's current levels. A failed write is logged
    // ("Game not saved: ...") and the record stays in memory; so is a key or IV that cannot be
    // stored in the preferences, and the old file then stays untouched.
    static void Save();
    // Replaces the record by the file's, or by a fresh one when there is no file. A file that
    // cannot be read, decrypted or parsed, or holds a value out of range, is logged, set aside as
    // "save.dat.damaged" (numbered when that is taken), and the previous record stays. Without a
    // stored key the file is left as it is, and set aside before the next save writes its name.
    static void Load();
    // Deletes the file and writes a fresh record.
    static void Reset();
    // Moves on to the next level (the next world after a world's last level) and saves.
    static void AdvanceLevel();

    static void MarkTutorialCompleted();
    static bool IsTutorialCompleted() { return saveData_.tutorialCompleted; }
    static void MarkContractTutorialCompleted();
    static bool IsContractTutorialCompleted() { return saveData_.contractTutorialCompleted; }

    // Back to a fresh record, as at the start of a run; tests use it between runs.
    static void ResetStatics() {
        saveData_ = {};
        fileUnread_ = false;
    }

    static std::vector<unsigned char> EncryptStringToBytes_Aes(const std::string& plainText,
                                                               const std::vector<unsigned char>& Key,
                                                               const std::vector<unsigned char>& IV);
    // Nothing when the bytes are not a valid ciphertext under this key.
    static std::optional<std::string> DecryptStringFromBytes_Aes(const std::string& cipherText,
                                                                 const std::vector<unsigned char>& Key,
                                                                 const std::vector<unsigned char>& IV);
    // The record in a file's bytes under this key and IV, or nothing with the reason.
    static std::optional<GameSaveData> Decode(const std::string& bytes, const std::vector<unsigned char>& key,
                                              const std::vector<unsigned char>& iv, std::string& whyNot);

private:
    static std::filesystem::path SaveFilePath();
    static std::optional<GameSaveData> ReadFile(const std::vector<unsigned char>& key,
                                                const std::vector<unsigned char>& iv, std::string& whyNot);
    static void SetAsideDamaged(const std::string& why);
    static bool SetAsideUnread();
    static void HandUpgradesToStore();

    static GameSaveData saveData_;
    // The file at the save's name was not read this run (no stored key).
    static bool fileUnread_;
};
