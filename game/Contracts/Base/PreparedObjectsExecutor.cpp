/*
 * Rebuilds the list of tagged objects at each hand-in and switches on the first child of each.
 */
#include "game/Contracts/Base/PreparedObjectsExecutor.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void PreparedObjectsExecutor::OnExecuted() {
    _found.clear();
    for (eng::GameObject* prepared : eng::Engine::Get().FindAllWithTag(_tag)) {
        // Recorded before the child check, so Found() also lists objects that had nothing to show.
        _found.push_back(prepared);
        if (prepared->transform().childCount() == 0) {
            eng::Log::Warning("PreparedObjectsExecutor: " + prepared->name() + " (tagged " + _tag +
                              ") has no child to show");
            continue;
        }
        prepared->transform().GetChild(0)->gameObject().SetActive(true);
    }
}
