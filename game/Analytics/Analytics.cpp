/*
 * Writes an event to the engine log as one green line of key and value.
 */
#include "game/Analytics/Analytics.h"

#include "engine/core/Log.h"

namespace Verdane::Analytics {

void Analytics::Log(const std::string& key, const std::string& value) {
    eng::Log::Info("<color=green>[Analytics] >> " + key + " : " + value + "</color>");
}

} // namespace Verdane::Analytics
