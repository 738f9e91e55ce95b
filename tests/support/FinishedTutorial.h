#pragma once
#include <filesystem>

// Runs that are about something after the first-run tutorial start with it done, as a returning
// player's would: the menu's gate would otherwise send a fresh save to "Tutorial".
namespace finished_tutorial {

// The running engine's record says the tutorial is done, and its save file too.
void Mark();
// Prepares a data folder for a convoy process: a save that says the tutorial is done, under keys
// added to the folder's preferences (the ones there are kept).
void WriteSave(const std::filesystem::path& dataDir);

} // namespace finished_tutorial
