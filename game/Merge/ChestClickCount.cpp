/*
 * Copies a chest's tap count into a label on activation and at each OnClickUpdate; the refresh on
 * activation catches up with taps made while the label was inactive and unsubscribed.
 */
#include "game/Merge/ChestClickCount.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/Merge/MergeSpawner.h"

void ChestClickCount::OnActivate() {
    if (MergeSpawner* chest = _mergeSpawner.Get()) chest->OnClickUpdate.Add(this, &ChestClickCount::Refresh);
    Refresh();
}

void ChestClickCount::OnDeactivate() {
    if (MergeSpawner* chest = _mergeSpawner.Get()) chest->OnClickUpdate.Remove(this, &ChestClickCount::Refresh);
}

void ChestClickCount::Refresh() {
    MergeSpawner* chest = _mergeSpawner.Get();
    eng::Text* label = _clickCount.Get();
    if (chest && label) label->text = std::to_string(chest->ClickCount());
}
