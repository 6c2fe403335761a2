#pragma once

// The prefabs of the aircraft acquisition screens, registered under their
// resource paths (fleet/AircraftPurchaseScreen, fleet/AircraftShopScreen,
// fleet/AircraftOptionsScreen, fleet/CabinLayoutScreen,
// fleet/AircraftOrderPanel, fleet/SceneLinkScreen and their parts), and the
// seat pictures they draw.
class FleetScreens {
public:
    FleetScreens() = delete;
    static void Register();
};
