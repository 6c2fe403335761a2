/*
 * Builds the pieces the route prefabs share and carries a screen's closing, hand-over and help
 * call. The builders make a node or button through UiKit, place it from the parent's upper-left or
 * lower edge and return the text or button, so the caller sets the caption later. The last three
 * work on a live screen: LeaveTo replaces it, ShowHelp adds a notice over it and CloseScreen
 * removes it together with its root.
 */
#include "routes/RouteScreenKit.h"

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Selectable.h"
#include "state/GameManager.h"
#include "state/SoundIds.h"
#include "ui/ScreenBase.h"
#include "ui/ScreenPaths.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;

engine::Text* RouteScreenKit::TextAt(GameObject& parent, const std::string& name, engine::Vector2 at,
                                     engine::Vector2 size, int fontSize, engine::Color colour,
                                     engine::TextAnchor align) {
    GameObject* o = UiKit::Node(parent, name);
    o->rectTransform()->Place({0, 1}, {0, 1}, at, size);
    engine::Text* t = UiKit::Label(*o, "Text", "", fontSize, colour, align);
    // `fontSize` is also the upper limit of the fit, so a short text never grows past it.
    t->SetBestFit(true, Theme::SmallestSize, fontSize);
    return t;
}

engine::Text* RouteScreenKit::BadgeAt(GameObject& parent, const std::string& name, engine::Vector2 at,
                                      engine::Vector2 size, engine::Color face, engine::Color ink) {
    GameObject* o = UiKit::Node(parent, name);
    o->rectTransform()->Place({0, 1}, {0, 1}, at, size);
    UiKit::Face(*o, face, Theme::RadiusSmall);
    engine::Text* t = UiKit::Label(*o, "Text", "", Theme::SmallSize, ink);
    t->SetFontStyle(engine::FontStyle::Bold);
    return t;
}

engine::Button* RouteScreenKit::ButtonAt(GameObject& parent, const std::string& name, const std::string& caption,
                                         engine::Vector2 at, engine::Vector2 size, engine::Color face, int fontSize) {
    // The choice hangs on an exact match with Theme::White; a nearly white face gets the coloured
    // look.
    engine::Button* b = face == Theme::White ? UiKit::Button(parent, name, caption, fontSize)
                                             : UiKit::ColouredButton(parent, name, caption, fontSize, face);
    b->gameObject().rectTransform()->Place({0, 1}, {0, 1}, at, size);
    // The unchecked cast needs a button whose target graphic is an Image, so both UiKit builders
    // used above have to keep giving one.
    static_cast<engine::Image*>(b->targetGraphic())->SetCornerRadius(Theme::RadiusSmall);
    if (engine::Text* t = UiKit::Caption(*b)) t->SetBestFit(true, Theme::SmallestSize, fontSize);
    return b;
}

engine::Button* RouteScreenKit::BottomButton(GameObject& sheet, const std::string& name, float x, float width,
                                             engine::Color face, float anchorX) {
    engine::Button* b = UiKit::ColouredButton(sheet, name, "", Theme::BodySize, face);
    b->gameObject().rectTransform()->Place({anchorX, 0}, {anchorX, 0}, {x, Theme::Margin},
                                           {width, Theme::ButtonHeight});
    return b;
}

void RouteScreenKit::CloseScreen(engine::Behaviour& screen) {
    // Destroying only the screen's own object would leave its root behind; a screen without a
    // parent is its own root.
    if (engine::Transform* parent = screen.transform().parent())
        GameObject::Destroy(&parent->gameObject());
    else
        GameObject::Destroy(&screen.gameObject());
}

bool RouteScreenKit::LeaveTo(ScreenBase& from, std::string_view path) {
    // Each route screen is a window of its own, drawn at its own order above
    // the HUD, the globe's pick cards and the status bar: a canvas parented
    // under the HUD would be drawn as part of the HUD, beneath them.
    if (!from.OpenScreen(path)) return false;
    // Ended only after the open succeeded, so a failed open leaves the player on the old screen.
    GameObject::Destroy(&from.gameObject());
    return true;
}

void RouteScreenKit::ShowHelp(ScreenBase& from, int kind) {
    if (!from.manager) return;
    from.manager->PlaySound(SoundId::SubPanel);
    // The topic is stored before the open, so it is in place when the notice starts.
    from.manager->screens.helpTopic = kind;
    from.OpenScreen(ScreenPaths::HelpNotice);
}
