#pragma once

// The prefabs of the interface's own screens, registered under their resource
// paths: the title and its covers, the HUD with the status bar and the level
// window, the message window and the dialogs, the settings and their panels,
// the information window, the chart window, the pooled list, the notice plate
// and the wind arrow.
class UiScreens {
public:
    UiScreens() = delete;
    static void Register();
};
