#pragma once

// The prefabs of the save game and online service screens, registered under
// their resource paths: the save and load screen, the record entry, the
// online entry list and menu, the shop with its sandbox payment sheet and the
// leaderboard.
class ServiceScreens {
public:
    ServiceScreens() = delete;
    static void Register();
};
