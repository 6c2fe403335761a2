#pragma once

// The prefabs of the company screens, registered under their resource paths:
// the new-game pages (the setup panel, the home airport picker, the airline
// setup, the emblem picker and the livery editor), the airport view with its
// slot, facility and switch screens, and the owner's airport screens (the
// purchase dialog, the owned airport screen, the acquisition dialog, the
// trade screen and the upgrade dialog).
class CompanyScreens {
public:
    CompanyScreens() = delete;
    static void Register();
};
