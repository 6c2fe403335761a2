#pragma once

#include <string_view>

class ScreenBase;

// How the route planning and set-up screens hand over to each other: every
// screen of the flow opens under the HUD's root and ends the one it replaces.
namespace RouteScreenNav {

// Opens the screen registered under `path` under the HUD's root and ends
// `from`; false, with the notice "Not available yet" shown and `from` kept,
// when that screen is not built.
bool LeaveTo(ScreenBase& from, std::string_view path);
// The help notice on topic `kind`, over the screen, which stays open.
void ShowHelp(ScreenBase& from, int kind);

}  // namespace RouteScreenNav
