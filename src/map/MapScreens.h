#pragma once

// The prefabs of the map, registered under their resource paths: the globe
// with its markers and labels, the month-transition window, the company
// picker and its rows, the airport filter and the owned airport list.
class MapScreens {
public:
    MapScreens() = delete;
    static void Register();
};
