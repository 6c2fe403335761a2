#pragma once

// The prefabs of the 3D scenes, registered under their resource paths: the
// views a screen places in a frame of its own, each opened by its prefab path
// and stretched over the frame it is put in: the model view of the selected
// aircraft (AircraftModelView, and SelectedAircraftModel for the detail
// screen), the showroom model of a browsed type (ShowroomAircraftModel) and
// the 3D company badge (CompanyBadge3D). Registering them registers what they
// show as well: the aircraft models, the badge and the emblems.
class Scene3DScreens {
public:
    Scene3DScreens() = delete;
    static void Register();
};
