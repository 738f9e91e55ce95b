/*
 * Holds the running level's counters in one engine service. Game code reaches it through Get and
 * raises the public counters directly or through the two helpers, Reset clears them at level
 * start, and DumpSections copies them into the state dump without changing them.
 */
#include "game/Gameplay/Flow/LevelTally.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

namespace {
// Sums of frame times, to the millisecond, so that two runs compare as text.
double Rounded(double seconds) {
    // For example, 1.23456 becomes 1235 whole milliseconds and comes back as 1.235.
    return std::round(seconds * 1000.0) / 1000.0;
}
} // namespace

LevelTally& LevelTally::Get() {
    return eng::Engine::Get().Service<LevelTally>();
}

void LevelTally::Reset() {
    *this = LevelTally();
}

void LevelTally::AddMergeTime(double seconds, bool boardFull) {
    mergeSeconds += seconds;
    // Full-board time is part of the merge time and never stands beside it, so the two are not to
    // be added up.
    if (boardFull) boardFullSeconds += seconds;
}

void LevelTally::NoteItemsWaiting(int count) {
    itemsWaitingMax = std::max(itemsWaitingMax, count);
}

// Outside a level there is no battle to add to.
void LevelTally::DumpSections(nlohmann::json& root) const {
    // The "battle" section must be in the dump before this runs; it is not created here.
    if (!root.contains("battle")) return;
    root["battle"]["tally"] = {{"carsMade", carsMade},
                               {"merges", merges},
                               {"chestsOpened", chestsOpened},
                               {"contractsHandedIn", contractsHandedIn},
                               {"enemiesKilled", enemiesKilled},
                               {"mergeSeconds", Rounded(mergeSeconds)},
                               {"boardFullSeconds", Rounded(boardFullSeconds)},
                               {"itemsWaitingMax", itemsWaitingMax},
                               {"chestTapsRefused", chestTapsRefused}};
}
