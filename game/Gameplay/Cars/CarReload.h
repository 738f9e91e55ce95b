#pragma once

// One car waiting to come back after its death: which car and guns it was, and the moment on the
// local wall clock from which it may be made again.
struct CarReload {
    bool AlreadyRespaw = false;
    // Seconds on the wall clock (eng::WallClock).
    double TimeToReload = 0;
    int CarIndex = 0;
    int WeaponIndex = 0;
    // The second gun of a two-gun car, so that it comes back with both; -1 for none.
    int SecondWeaponIndex = -1;
};
