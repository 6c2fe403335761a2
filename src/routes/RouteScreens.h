#pragma once

// The prefabs of the route screens, registered under their resource paths:
// the route list, the two plan checks, the aircraft assignment, the set-up of
// a leg, the route with a stop, the route information, its chart and the
// batch edit.
class RouteScreens {
public:
    RouteScreens() = delete;
    static void Register();
};
