#pragma once

// The owner's airport screens: the purchase dialog, the owned airport
// screen, the acquisition dialog, the trade screen and the upgrade dialog.
class AirportOwnerScreens {
public:
    AirportOwnerScreens() = delete;
    static void RegisterPrefabs();
};
