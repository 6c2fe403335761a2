/*
 * Opens a route screen under the HUD's root, ending the old one only after the open succeeded, and
 * raises the help notice over a screen that stays.
 */
#include "routes/RouteScreenNav.h"

#include "engine/GameObject.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "ui/ScreenBase.h"
#include "ui/ScreenPaths.h"

namespace RouteScreenNav {

bool LeaveTo(ScreenBase& from, std::string_view path) {
    engine::Behaviour* hud = GlobalRegistry::hudRoot.get();
    // Without a HUD the parent passed is null.
    if (!from.OpenScreen(path, hud ? &hud->transform() : nullptr)) return false;
    engine::GameObject::Destroy(&from.gameObject());
    return true;
}

void ShowHelp(ScreenBase& from, int kind) {
    if (!from.manager) return;
    from.manager->PlaySound(10);
    from.manager->panelKind = kind;
    from.OpenScreen(ScreenPaths::HelpNotice);
}

}  // namespace RouteScreenNav
