/*
 * Builds the rows, marks and foot buttons of the airport view's panels and answers which airport a
 * panel acts on. The builders place a part on the sheet, style it from the theme and return it,
 * leaving its text or click handler to the caller where none is given. The two lookups only read
 * the game manager, and the refresh goes out as a message to the map view.
 */
#include "company/AirportPanelKit.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "ui/DialogFrame.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Vector2;

engine::Text* AirportPanelKit::Caption(GameObject& sheet, const std::string& name, Vector2 topLeft, float width) {
    engine::Text* t = DialogFrame::Label(sheet, name, topLeft, {width, Theme::RowHeight}, Theme::BodySize, Theme::Ink);
    // Long text shrinks down to SmallSize to stay inside the given width.
    t->SetBestFit(true, Theme::SmallSize, Theme::BodySize);
    return t;
}

// Takes the same corner and width as the row's Caption: the right alignment keeps the two texts
// apart, so a long caption and a wide figure share one line's space.
engine::Text* AirportPanelKit::Figure(GameObject& sheet, const std::string& name, Vector2 topLeft, float width) {
    engine::Text* t = Caption(sheet, name, topLeft, width);
    t->SetFontStyle(engine::FontStyle::Bold);
    t->SetAlignment(engine::TextAnchor::MiddleRight);
    return t;
}

engine::Button* AirportPanelKit::StepButton(GameObject& sheet, const std::string& name, const char* glyph,
                                            Vector2 topLeft) {
    engine::Button* b = DialogFrame::Action(sheet, name, topLeft, {StepWidth, Theme::RowHeight}, Theme::Teal);
    UiKit::Caption(*b)->SetText(glyph);
    static_cast<engine::Image*>(b->targetGraphic())->SetCornerRadius(Theme::RadiusSmall);
    return b;
}

engine::Text* AirportPanelKit::Mark(GameObject& sheet, const std::string& name, Vector2 topLeft, float size,
                                    int glyphSize, engine::Image** face) {
    GameObject* mark = UiKit::Node(sheet, name);
    // Callers measure y downwards from the sheet's top, while the layout counts upwards from the
    // anchor, hence the minus sign.
    mark->rectTransform()->Place({0, 1}, {0, 1}, {topLeft.x, -topLeft.y}, {size, size});
    // A corner radius of half the side turns the square into a circle: size 40 gives radius 20.
    engine::Image* image = UiKit::Face(*mark, Theme::Teal, size / 2);
    if (face) *face = image;
    // The glyph starts empty; the returned text is what the caller fills in.
    return UiKit::Label(*mark, "Glyph", "", glyphSize, Theme::OnDark);
}

engine::Button* AirportPanelKit::CloseButton(GameObject& sheet) {
    engine::Button* b =
        DialogFrame::WayOut(sheet, "CloseButton", ActionWidth);
    DialogFrame::Answers(sheet, {}, {b});
    return b;
}

engine::Button* AirportPanelKit::ConfirmButton(GameObject& sheet, Vector2 sheetSize) {
    engine::Button* b = DialogFrame::Action(
        sheet, "ConfirmButton",
        {sheetSize.x - Theme::Margin - ActionWidth, sheetSize.y - Theme::Margin - Theme::ButtonHeight},
        {ActionWidth, Theme::ButtonHeight}, Theme::Teal);
    DialogFrame::Answers(sheet, {b}, {});
    return b;
}

int AirportPanelKit::SelectedAirport(const GameManager& gm) {
    const int a = gm.selection.airport;
    // Valid indices run from 0 to AirportSlots - 1, so callers need to test for just one bad
    // value, -1.
    return a >= 0 && a < GameConstants::AirportSlots ? a : -1;
}

std::string AirportPanelKit::AirportLine(const GameManager& gm, int airport) {
    if (airport < 0 || !gm.airports.Contains(airport)) return {};
    const Airport& a = gm.airports[airport];
    const int country = a.country;
    // An airport whose country index is out of range still gets a heading, its bare name, and
    // countryNames is not indexed.
    if (country < 0 || country >= GameConstants::CountryCount) return a.name;
    return fmt::format("{}, {}", a.name, gm.countryNames[country]);
}

void AirportPanelKit::RefreshAirportView() { GlobalRegistry::Send(GlobalRegistry::mapView, "RefreshAll"); }
