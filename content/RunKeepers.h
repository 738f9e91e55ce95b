#pragma once

namespace content {

// The keepers of the whole run: money, upgrade points, the upgrade store and the bought contracts. Every scene a run
// can open with holds them; the copies of later scenes remove themselves.
void AddRunKeepers();

// Start-up: the analytics object and the analytics service, before the first scene.
void StartAnalytics();

} // namespace content
