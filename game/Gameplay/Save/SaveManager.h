#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/Gameplay/Save/GameRunState.h"
#include "game/Gameplay/Save/GameSaveData.h"

// The one live save record of the run and its encrypted file "save.dat" in the data folder: the
// AES-256-CBC ciphertext (PKCS#7) of the record's indented JSON text, nothing else. The game
// reads the file at the start of every run, whatever scene opens first.
class SaveManager {
public:
    // The live record, kept by the run. A load or reset replaces its content; read it through
    // here when needed.
    static GameSaveData& SaveData() { return GameRunState::Get().save; }

    // Writes the whole record, with the upgrade store's current levels. A failed write is logged
    // ("Game not saved: ...") and the record stays in memory. Refused (logged, the file untouched)
    // while the file has not been read in this run: a record that was never read must not replace
    // the player's. So is a save whose key or IV cannot be stored in the preferences.
    static void Save();
    // Replaces the record by the file's, or by a fresh one when there is no file. A file that
    // cannot be read, decrypted or parsed, or holds a value out of range, is logged, set aside as
    // "save.dat.damaged" (numbered when that is taken), and the previous record stays. Without a
    // stored key the file is left as it is, and set aside before the next save writes its name.
    static void Load();
    // Load, the first time in a run; later calls (the menu entered again, the tutorial gate) keep
    // the run's record, so an edited file is judged and reported once.
    static void LoadOnce();
    // Deletes the file and writes a fresh record.
    static void Reset();
    // Moves on to the next level (the next world after a world's last level) and saves.
    static void AdvanceLevel();

    static void MarkTutorialCompleted();
    static bool IsTutorialCompleted() { return SaveData().tutorialCompleted; }
    static void MarkContractTutorialCompleted();
    static bool IsContractTutorialCompleted() { return SaveData().contractTutorialCompleted; }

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
};
