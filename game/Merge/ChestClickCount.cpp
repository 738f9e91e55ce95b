/*
 * Writes the chest's remaining taps as a plain number on its label, on activation and again
 * whenever the chest raises OnClickUpdate.
 */
#include "game/Merge/ChestClickCount.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/Merge/MergeSpawner.h"

void ChestClickCount::OnActivate() {
    if (MergeSpawner* chest = _mergeSpawner.Get()) ListenWhileActive(chest->OnClickUpdate, &ChestClickCount::Refresh);
    Refresh();
}

void ChestClickCount::Refresh() {
    MergeSpawner* chest = _mergeSpawner.Get();
    eng::Text* label = _clickCount.Get();
    if (chest && label) label->text = std::to_string(chest->ClickCount());
}
