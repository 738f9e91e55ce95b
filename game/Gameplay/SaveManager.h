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
    // and the record stays in memory.
    static void Save();
    // Replaces the record by the file's, or by a fresh one when there is no file. A file that
    // cannot be read, decrypted or parsed is logged, set aside as "save.dat.damaged", and the
    // previous record stays.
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
    static void ResetStatics() { saveData_ = {}; }

private:
    static std::filesystem::path SaveFilePath();
    static std::vector<unsigned char> EncryptStringToBytes_Aes(const std::string& plainText,
                                                               const std::vector<unsigned char>& Key,
                                                               const std::vector<unsigned char>& IV);
    // Nothing when the bytes are not a valid ciphertext under this key.
    static std::optional<std::string> DecryptStringFromBytes_Aes(const std::string& cipherText,
                                                                 const std::vector<unsigned char>& Key,
                                                                 const std::vector<unsigned char>& IV);
    static std::optional<GameSaveData> ReadFile(std::string& whyNot);
    static void SetAsideDamaged(const std::string& why);
    static void HandUpgradesToStore();

    static GameSaveData saveData_;
};
