#pragma once

namespace content {

// The start of a run, before its first scene (whichever the command line opens): the analytics
// object and service, the keepers of the whole run (the upgrade store, money, upgrade points, the
// bought contracts, the contract executor registry), then the save read from the data folder, so
// no scene ever writes a record it did not read, and the saved world and level selected, so that a
// battle opened first plays the saved level.
void StartRun();

} // namespace content
