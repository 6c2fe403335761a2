// The globe's selection: the tapped airport's info panel, the route picks on
// their cards, stop mode and its rules, the step back and the confirm that
// opens the route screens.
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "actions/TableRoom.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TweenKit.h"
#include "map/GlobeMap.h"
#include "map/WorldMapCamera.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/MessageIds.h"
#include "state/SoundIds.h"
#include "ui/ButtonLook.h"
#include "ui/HudSwitcher.h"
#include "ui/ScreenPaths.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/TutorialHooks.h"

using engine::GameObject;

namespace {

constexpr engine::Color PickBlue{0, 0, 1, 1};
constexpr float KmToMiles = 0.621371192f;
// Card names in the scripts that run wide (language 1 and those above 3) take the smaller size.
constexpr int CardNameSize = 28;
constexpr int CardNameSizeCompact = 25;
// How far a cursor floats in front of its marker.
constexpr float CursorLift = 0.0026f;

void SetShown(const engine::Handle<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->SetText(value);
}

void ShowText(const engine::Handle<engine::Text>& text, bool shown) {
    if (engine::Text* t = text.get()) t->gameObject().SetActive(shown);
}

void SetFont(const engine::Handle<engine::Text>& text, int size) {
    if (engine::Text* t = text.get()) t->SetFontSize(size);
}

// The route of the player's, in route order, joining a and b (either way) of that kind; -1 when none.
int FindPlayerRoute(const GameManager& gm, int a, int b, int kind) {
    const int n = gm.RouteTableSize(GameConstants::PlayerCompany);
    for (int r = 0; r < n; ++r) {
        const Route& route = gm.routes[GameConstants::PlayerCompany][static_cast<size_t>(r)];
        if (route.kind != kind) continue;
        if ((route.airports[0] == a && route.airports[1] == b) || (route.airports[0] == b && route.airports[1] == a))
            return r;
    }
    return -1;
}

}  // namespace

// ---- the rules ----

int GlobeMap::Distance(int a, int b) const {
    if (!manager || a < 0 || b < 0 || a >= MarkerCount || b >= MarkerCount) return 0;
    return manager->GetDistance(a, b);
}

// Both tables must agree: the level in airportStates has to be zero or more and the airport's own
// state non-zero. The range check lets callers pass an empty pick of -1.
bool GlobeMap::Usable(int airport) const {
    if (!manager || airport < 0 || airport >= MarkerCount) return false;
    return manager->airportStates[static_cast<size_t>(airport)].level >= 0 &&
           manager->airports[static_cast<size_t>(airport)].state != 0;
}

// Answers Unusable, NoSlot when the viewed company holds no slots there, or 0. A viewed company
// out of range falls back to the player's, since it indexes the table. UpdatePickState later
// stores NoSlot as 0, so an airport without slots can still be picked.
int GlobeMap::PickValue(int airport) const {
    if (!Usable(airport)) return Unusable;
    const int viewed =
        manager->selection.viewedCompany >= 0 && manager->selection.viewedCompany < GameConstants::CompanyCapacity
            ? manager->selection.viewedCompany
            : GameConstants::PlayerCompany;
    return manager->companyAirports[viewed][airport].slots <= 0 ? NoSlot : 0;
}

// f is the first leg, g the second and h the direct distance between the outer airports. The first
// test that fails names the caption. Legs of 8000 and 7000 km that pass the total test still fail
// with h = 7500, as the direct distance must be longer than either leg.
int GlobeMap::StopCase(int f, int g, int h) {
    if (f + g <= StopTotalKm) return CaptionTooShort;
    if (h <= f || h <= g || g < MinRouteKm) return CaptionOffPath;
    if (h <= StopDirectKm) return CaptionTooNear;
    return CaptionNone;
}

std::string GlobeMap::DistanceText(int km, bool miles) {
    if (!miles) return fmt::format("{} km", km);
    // The default rounding mode takes halves to the even neighbour.
    return fmt::format("{} mi", static_cast<long>(std::nearbyint(static_cast<double>(static_cast<float>(km) * KmToMiles))));
}

// The two limits are written out as text, not taken from StopTotalKm and StopDirectKm, so a change
// to those has to be made here too. The mile figures round as DistanceText does: 13000 *
// 0.621371192 is about 8077.8, shown as 8078.
std::string GlobeMap::CaptionText(int captionCase, bool miles) {
    const std::string unit = miles ? "8078 mi" : "13000 km";
    const std::string direct = miles ? "6214 mi" : "10000 km";
    const auto text = [](std::string_view key) -> const std::string& { return ScreenTexts::InGame(LegendTablePrefix, key); };
    switch (captionCase) {
        case CaptionChooseEnd: return TextTable::Insert(text("caption_choose_end"), {unit});
        case CaptionTooShort: return TextTable::Insert(text("caption_too_short"), {unit});
        case CaptionOffPath: return text("caption_off_path");
        case CaptionTooNear: return TextTable::Insert(text("caption_too_near"), {direct});
        default: return "";
    }
}

bool GlobeMap::SecondCardShown() const {
    const GameObject* card = cards[1].object.get();
    return card && card->activeSelf();
}

bool GlobeMap::StopCardShown() const {
    const GameObject* card = stopCard.object.get();
    return card && card->activeSelf();
}

int GlobeMap::NameFontSize() const {
    return manager && (manager->language == 1 || manager->language > 3) ? CardNameSizeCompact : CardNameSize;
}

void GlobeMap::SetButtonOn(const engine::Handle<engine::Button>& button, bool on) {
    if (engine::Button* b = button.get()) ButtonLook::Set(b, on);
}

void GlobeMap::SetConfirmEnabled(bool on) { SetButtonOn(confirmButton, on); }

// ---- selecting ----

void GlobeMap::SelectAirport(int i) {
    if (!manager || i < 0 || i >= MarkerCount) return;
    if (stopMode == 1 && i == pickA) return;
    manager->selection.tappedAirport = i;
    ShowAirportInfo(i);
    // The cursor slot follows the pick about to be made, so this has to run before pickA changes:
    // 0 for a first airport, 1 for a second, 2 for the third in stop mode.
    AlignCursor(stopMode == 1 ? 2 : (pickA >= 0 ? 1 : 0), i);

    if (stopMode == 1) {
        if (pickB == -1) return;
        PickNextAirport(i);
    } else {
        if (pickA >= 0) {
            PickNextAirport(i);
            TutorialHooks::OnEvent(manager, TutorialEvent::SecondAirportPicked);
        } else {
            if (highlightedMarker >= 0) RestoreMarkerLook(highlightedMarker);
            SetLook(i, SelectedLook);
            UpdatePickState(PickValue(i));
            TutorialHooks::OnEvent(manager, TutorialEvent::FirstAirportPicked);
        }
        // With one airport selected, tapping it again passes these tests and clears it. With two,
        // tapping the first has just dropped the second in PickNextAirport; highlightedMarker
        // isn't the first airport then, so that one stays selected and gets the focus view.
        if (i == highlightedMarker && manager->screens.globeMode && !SecondCardShown() && !manager->tutorialActive) {
            // A second tap on the only selected airport lets it go.
            RestoreMarkerLook(i);
            SetShown(cursors[0], false);
            SlideInfoPanel(false);
            ClearSelection();
            ClearCard(0);
        } else {
            if (!SecondCardShown()) FocusAirport(i);
            SlideInfoPanel(true);
        }
    }
    // ClearSelection sets tappedAirport to -1, so reading it back here also empties the highlight
    // after an airport was let go; storing i would keep it marked as highlighted.
    highlightedMarker = manager->selection.tappedAirport;
}

// Where v is stored depends on stopMode and pickB, so TakePick has to set the pick before calling
// this: with pickB still -1 the second airport would overwrite the first. An unusable airport
// changes no stored pick and in stop mode blocks the confirm.
void GlobeMap::UpdatePickState(int v) {
    const int t = manager->selection.tappedAirport;
    if (t < 0 || t >= MarkerCount) return;
    if (v == Unusable) {
        if (stopMode == 1) {
            SetCaption(CaptionOffPath);
            SetConfirmEnabled(false);
        }
        return;
    }
    const int w = v == NoSlot ? 0 : v;
    if (stopMode == 0 && pickB == -1) {
        if (t == pickA) {
            ClearCard(0);
            return;
        }
        pickA = t;
        pickValueA = lastPickValue = w;
        SetPickSprite(SpriteStored, Theme::White);
        FillCard(0, t, w);
    } else if (stopMode == 0) {
        pickValueB = lastPickValue = w;
        SetPickSprite(SpriteStored, Theme::White);
        ShowOptionPanel(true, w);
    } else if (pickB != -1) {
        pickValueC = lastPickValue = w;
        SetPickSprite(SpriteStored, Theme::White);
        // These distances read pickC, which TakePick has already set. The confirm is enabled when
        // StopCase has no objection to the three airports.
        const int f = Distance(pickA, pickB), g = Distance(pickB, pickC), h = Distance(pickA, pickC);
        ShowOptionPanel(true, w);
        const int captionCase = StopCase(f, g, h);
        SetCaption(captionCase);
        SetConfirmEnabled(captionCase == CaptionNone);
    }
}

// Tapping a pick that already stands undoes the one after it: outside stop mode the first pick
// drops the second, in stop mode the second drops the third. Another airport replaces the pick
// after the kept one.
void GlobeMap::PickNextAirport(int i) {
    if (stopMode == 0) {
        if (i == pickA)
            DropPick(pickB, pickValueB, pickValueA, 1);
        else
            TakePick(pickA, i, pickB, pickValueB, 1, &GlobeMap::DrawPickHighlight);
        return;
    }
    if (i == pickA) return;
    if (i == pickB) {
        ShowOptionPanel(true, pickValueB);
        SetConfirmEnabled(false);
        DropPick(pickC, pickValueC, pickValueB, 2);
        return;
    }
    TakePick(pickB, i, pickC, pickValueC, 2, &GlobeMap::DrawStopLegHighlight);
    if (pickValueC == Unusable) SetConfirmEnabled(false);
}

// pick and value refer to the members and must be set before the rest, because the arc, the card's
// distance and UpdatePickState read the pick. UpdatePickState may turn a stored NoSlot into 0 but
// leaves Unusable standing, which the last line relies on to hide the option panel.
void GlobeMap::TakePick(int kept, int i, int& pick, int& value, int card, void (GlobeMap::*drawArc)(bool)) {
    MarkPickedMarker(kept, i);
    pick = i;
    value = PickValue(i);
    (this->*drawArc)(true);
    FillCard(card, i, value);
    UpdatePickState(value);
    if (value == Unusable) ShowOptionPanel(false, Unusable);
}

// keptValue belongs to the pick that remains and goes back to the indicator. ClearCard then also
// removes the arc that led to the dropped airport.
void GlobeMap::DropPick(int& pick, int& value, int keptValue, int card) {
    pick = value = -1;
    ResetPickIndicator(keptValue);
    ClearCard(card);
}

// The kept pick keeps its selected look. If A is kept and the last tap was B, picking C restores
// B's marker and marks C.
void GlobeMap::MarkPickedMarker(int kept, int i) {
    if (highlightedMarker != kept && highlightedMarker != -1) RestoreMarkerLook(highlightedMarker);
    SetLook(i, SelectedLook);
}

void GlobeMap::ResetPickIndicator(int v) {
    if (highlightedMarker >= 0) RestoreMarkerLook(highlightedMarker);
    if (v >= 0) {
        SetPickSprite(SpriteStored, Theme::White);
        lastPickValue = v;
    }
}

// Writes v to the newest pick: the third in stop mode, otherwise the second if there is one,
// otherwise the first, which is taken from the tapped airport when still empty. The two
// consistency checks log an error and carry on.
void GlobeMap::PickFromSearch(int v) {
    if (!manager || !TutorialHooks::Usable(manager, TutorialLock::GlobeSearch) || !manager->screens.globeMode) return;
    manager->PlaySound(SoundId::Press);
    int* pick = nullptr;
    int* value = nullptr;
    int card = 0;
    if (stopMode == 1) {
        pick = &pickC, value = &pickValueC, card = 2;
    } else if (pickB == -1) {
        if (SecondCardShown()) engine::Debug::LogError("GlobeMap: the second card is shown without a second pick");
        if (pickA == -1) pickA = manager->selection.tappedAirport;
        pick = &pickA, value = &pickValueA, card = 0;
    } else {
        if (pickA == -1) engine::Debug::LogError("GlobeMap: a second pick without a first");
        pick = &pickB, value = &pickValueB, card = 1;
    }
    if (!Usable(*pick)) return;
    // A value other than the last one shows the usable sprite in blue, the same value the stored
    // one. The test has to come before lastPickValue is overwritten below.
    if (lastPickValue >= 0 && lastPickValue != v)
        SetPickSprite(SpriteUsable, PickBlue);
    else
        SetPickSprite(SpriteStored, Theme::White);
    *value = lastPickValue = v;
    FillCard(card, *pick, v);
    if (card > 0) ShowOptionPanel(true, v);
}

// ---- cards and panels ----

void GlobeMap::FillCard(int k, int i, int /*value*/) {
    if (!manager || i < 0 || i >= MarkerCount) return;
    const int size = NameFontSize();
    const std::string& code = manager->airportStates[static_cast<size_t>(i)].textB;
    const std::string& name = manager->airports[static_cast<size_t>(i)].name;
    const bool miles = manager->optionValuePrimary != 0;
    // Outside stop mode k picks one of the two cards; in stop mode the stop card is filled,
    // whatever k is. The distances come from the pick members, not from i, so the pick must be set
    // first.
    if (stopMode == 0 && k < 2) {
        const Card& card = cards[static_cast<size_t>(k)];
        SetShown(card.object, true);
        ShowText(card.code, true);
        ShowText(card.name, true);
        SetText(card.code, code);
        SetFont(card.name, size);
        SetText(card.name, name);
        if (k == 1) {
            SetShown(distancePanel, true);
            ShowText(distanceText, true);
            SetText(distanceText, DistanceText(Distance(pickA, pickB), miles));
        }
        return;
    }
    SetFont(stopCard.name, size);
    SetText(stopCard.code, code);
    SetText(stopCard.name, name);
    SetText(stopDistanceText, DistanceText(Distance(pickB, pickC), miles));
}

// In stop mode k doesn't choose a card: the stop card and the third pick are cleared and the first
// two stay. Outside it, clearing either card also hides the distance and option panels, and
// clearing the second removes its arc. The cursor at the end follows k in both modes.
void GlobeMap::ClearCard(int k) {
    if (stopMode == 1) {
        SetText(stopCard.code, "");
        SetText(stopCard.name, "");
        SetText(stopDistanceText, "");
        pickC = pickValueC = -1;
        DrawStopLegHighlight(false);
    } else if (k < 2) {
        const Card& card = cards[static_cast<size_t>(k)];
        SetShown(card.object, false);
        ShowText(card.code, false);
        ShowText(card.name, false);
        ShowText(distanceText, false);
        SetShown(distancePanel, false);
        SetShown(optionPanel, false);
        if (k == 1) {
            pickB = pickValueB = -1;
            DrawPickHighlight(false);
        } else {
            pickA = pickValueA = -1;
        }
    }
    if (k >= 0 && k < static_cast<int>(cursors.size())) SetShown(cursors[static_cast<size_t>(k)], false);
}

// NetworkShown reads pickValueA and SetNetworkVisible reads focusMode, so both are reset before
// the network is refreshed; with focusMode still 1 the world network would stay faded out. The
// last line undoes the fade FocusAirport put on the route arcs. Cards and marker looks are left
// for the caller to clear.
void GlobeMap::ClearSelection() {
    if (!manager) return;
    focusMode = 0;
    manager->selection.tappedAirport = -1;
    pickA = pickValueA = pickB = pickValueB = pickC = pickValueC = -1;
    DestroyLines(focusRouteLines);
    DestroyLines(focusNetworkLines);
    DestroyLines(highlightLines);
    for (const auto& cursor : cursors) SetShown(cursor, false);
    SetNetworkVisible();
    SetContainersAlpha(routeContainers, 1);
}

void GlobeMap::UnlockTutorialButtons() {
    SetButtonOn(altConfirmButton, true);
    SetButtonOn(stopButton, true);
}

// In the tutorial the panel may show, but the two buttons are switched off and
// UnlockTutorialButtons turns them on again. Outside it, once the period is over, the panel is
// hidden even when asked for.
void GlobeMap::ShowOptionPanel(bool on, int /*value*/) {
    SetShown(optionPanel, on);
    if (!manager) return;
    if (manager->tutorialActive) {
        SetButtonOn(altConfirmButton, false);
        SetButtonOn(stopButton, false);
    } else if (manager->periodOver) {
        SetShown(optionPanel, false);
    }
}

void GlobeMap::SetPickSprite(int sprite, engine::Color colour) {
    pickSprite = sprite;
    static constexpr const char* Glyphs[] = {"\u2715", "\u25CB", "\u2713"};
    static constexpr engine::Color Faces[] = {Theme::DisabledFace, Theme::SkyBlue, Theme::Good};
    if (engine::Image* face = pickIndicator.get()) face->SetColor(Faces[sprite]);
    if (engine::Text* glyph = pickIndicatorGlyph.get()) glyph->SetText(Glyphs[sprite]);
    if (engine::Image* graphic = pickGraphic.get()) graphic->SetColor(colour);
}

// globeMode changes at once, not when the slide ends, and even if the panel or anchor is missing.
// SelectAirport, PickFromSearch and OpenAirportView test it.
void GlobeMap::SlideInfoPanel(bool in) {
    if (manager) manager->screens.globeMode = in;
    GameObject* panel = infoPanel.get();
    GameObject* anchor = infoAnchors[in ? 1 : 0].get();
    if (!panel || !anchor) return;
    engine::HashTween::MoveTo(panel, engine::TweenKit::ArgsToHashtable({"x", anchor->transform().position().x, "time",
                                                                         InfoSlideSeconds, "easetype", "easeOutQuad",
                                                                         "islocal", false}));
}

void GlobeMap::AlignCursor(int k, int i) {
    GameObject* cursor = cursors[static_cast<size_t>(k)].get();
    GameObject* marker = Marker(i);
    if (!cursor || !marker) return;
    cursor->SetActive(true);
    engine::Transform& t = cursor->transform();
    t.SetPosition(marker->transform().position());
    // Turning half round points the cursor's own z against the marker's, so moving by -CursorLift
    // goes out along the marker's forward axis. The rotation has to be set before the move.
    t.SetRotation(marker->transform().rotation() * engine::Quaternion::AngleAxis(180, engine::Vector3::up()));
    t.TranslateSelf({0, 0, -CursorLift});
}

// The case number is also kept as the name of the caption's object, and UpdateAirportCaption reads
// it back to write the caption again. Renaming that object elsewhere would break this.
void GlobeMap::SetCaption(int captionCase) {
    engine::Text* caption = captionText.get();
    if (!caption) return;
    caption->SetText(CaptionText(captionCase, manager && manager->optionValuePrimary != 0));
    caption->gameObject().SetName(captionCase == CaptionNone ? std::string(CaptionNoneName) : std::to_string(captionCase));
}

// ---- stop mode and the step back ----

void GlobeMap::ToggleStopMode() {
    if (!manager || pickA < 0 || pickB < 0 || pickValueA == Unusable || pickValueB == Unusable) return;
    if (Distance(pickA, pickB) < MinRouteKm) {
        ShowMessage(2, MessageId::AirportsTooClose);
        return;
    }
    if (stopMode == 1) {
        LeaveStopMode();
        return;
    }
    PlaceCards(true);
    stopPlanOpen = false;
    stopMode = 1;
    SetShown(stopCard.object, true);
    SetShown(stopDistancePanel, true);
    if (engine::Text* caption = captionText.get()) caption->gameObject().SetActive(true);
    SetCaption(CaptionChooseEnd);
    SetText(stopButtonCaption, ScreenTexts::InGame(LegendTablePrefix, "no_stop"));
    SetButtonOn(altConfirmButton, false);
    // Confirming stays off until a third pick passes StopCase in UpdatePickState.
    SetConfirmEnabled(false);
    // The last leg starts at the second pick, so the focus moves there; RefreshRoutes makes the
    // same choice.
    FocusAirport(pickB);
}

void GlobeMap::PlaceCards(bool stop) {
    for (const auto& object : cardGroup)
        if (GameObject* o = object.get()) {
            engine::RectTransform* rect = o->rectTransform();
            if (rect) rect->SetAnchoredPosition({rect->anchoredPosition().x, stop ? StopModeCardsY : CardsY});
        }
}

// stopMode goes back to 0 early because the SelectAirport call at the end must take the path for
// two picks. The third marker's look is restored while pickC still names it.
void GlobeMap::LeaveStopMode() {
    if (!manager || stopMode != 1) return;
    PlaceCards(false);
    stopMode = 0;
    stopPlanOpen = false;
    if (pickC >= 0) RestoreMarkerLook(pickC);
    DrawStopLegHighlight(false);
    pickC = pickValueC = -1;
    SetText(stopCard.code, "");
    SetText(stopCard.name, "");
    SetText(stopDistanceText, "");
    SetShown(stopCard.object, false);
    SetShown(stopDistancePanel, false);
    if (engine::Text* caption = captionText.get()) {
        caption->SetText("");
        caption->gameObject().SetActive(false);
    }
    SetText(stopButtonCaption, ScreenTexts::InGame(LegendTablePrefix, "add_stop"));
    SetButtonOn(altConfirmButton, true);
    SetConfirmEnabled(true);
    SetShown(cursors[2], false);
    // Back to the two picks, when they are still there.
    if (pickA < 0 || pickB < 0) return;
    // SelectAirport doesn't move the focus while the second card shows, so it is put on the first
    // pick by hand. Selecting pickB again then redraws the arc, the second card and the option
    // panel.
    FocusAirport(pickA);
    SelectAirport(pickB);
}

void GlobeMap::Update() {
    // A plan with a stop ends (opened, discarded or closed) with the globe
    // back at its two picks: stop mode belongs to that plan.
    if (stopPlanOpen && manager && !manager->routePlan.planning) LeaveStopMode();
}

// Kind 2 leaves stop mode, kind 1 drops the second pick, and kind 0 takes the step that fits the
// cards shown. Stop mode has to end first, since SelectAirport ignores the first pick while it
// lasts. The first pick is then replayed as a tap.
void GlobeMap::ShowPanel(int kind) {
    if (!manager || !TutorialHooks::Usable(manager, TutorialLock::GlobeStepBack)) return;
    switch (kind) {
        case 2:
            if (stopMode == 1) ToggleStopMode();
            break;
        case 1:
            if (StopCardShown()) ShowPanel(2);
            SelectAirport(pickA);
            break;
        // An unusable airport is highlighted without becoming pickA, so the highlight stands in
        // for it here.
        case 0:
            // From two picks the step back drops the second; from one it lets the airport go.
            if (pickA == -1) pickA = highlightedMarker;
            if (SecondCardShown())
                ShowPanel(1);
            else
                SelectAirport(pickA);
            break;
        default: break;
    }
}

// ---- confirm ----

void GlobeMap::ConfirmPick(int m) {
    // m is the kind of route to plan or to look up; in stop mode it isn't used and the kind is 0.
    // Room in the route table is tested before the picks, so a full table is refused even with
    // picks missing.
    if (!manager) return;
    GameManager& gm = *manager;
    if (stopMode == 0) {
        if (const actions::Verdict room = actions::RouteRoom(gm, GameConstants::PlayerCompany); !room.ok()) {
            ShowRefusal(2, room);
            return;
        }
        if (pickA == -1 || pickB == -1 || pickValueA == -1 || pickValueB == -1) return;
        if (Distance(pickA, pickB) < MinRouteKm) {
            ShowMessage(2, MessageId::AirportsTooClose);
            return;
        }
        gm.PlaySound(SoundId::Select);
        gm.routePlan.airports = {pickA, pickB, -1};
        gm.routePlan.airportPicks = {pickValueA, pickValueB, -1};
        gm.routePlan.kind = m;
        const int r = FindPlayerRoute(gm, pickA, pickB, m);
        gm.screens.routePlanClosed = false;
        if (r >= 0) {
            gm.selection.route = r;
            gm.screens.routeInfoFromAircraft = false;
            gm.screens.routeInfoFromGlobe = true;
            engine::Behaviour* hud = GlobalRegistry::hudRoot.get();
            OpenScreen(ScreenPaths::RouteInfo, hud ? &hud->transform() : nullptr);
            return;
        }
        gm.routePlan.planning = true;
        OpenScreen(ScreenPaths::RoutePlan);
        TutorialHooks::OnEvent(manager, TutorialEvent::RouteAirportsConfirmed);
        return;
    }
    // A route through a stop takes two places in the route table.
    if (const actions::Verdict room = actions::RouteRoom(gm, GameConstants::PlayerCompany, 2); !room.ok()) {
        ShowRefusal(2, room);
        return;
    }
    if (pickA == -1 || pickB == -1 || pickC == -1 || pickValueA == -1 || pickValueB == -1 || pickValueC == -1) return;
    if (Distance(pickB, pickC) < MinRouteKm) {
        ShowMessage(2, MessageId::AirportsTooClose);
        return;
    }
    gm.PlaySound(SoundId::Select);
    gm.routePlan.airports = {pickA, pickB, pickC};
    gm.routePlan.airportPicks = {pickValueA, pickValueB, pickValueC};
    gm.routePlan.kind = 0;
    gm.routePlan.leg = 0;
    // One leg already served by a player's route of kind 0 is enough to refuse. The plan's
    // airports are filled in by then, but planning isn't set on that path.
    const bool legServed = FindPlayerRoute(gm, pickA, pickB, 0) >= 0 || FindPlayerRoute(gm, pickB, pickC, 0) >= 0;
    gm.screens.routePlanClosed = false;
    if (legServed) {
        // Only the message opens: the route information flag stays as it was,
        // or the next information screen would think it came from the map.
        ShowMessage(2, MessageId::PassengerRouteOnLeg);
        return;
    }
    // planning must be true before stopPlanOpen is, because Update leaves stop mode as soon as it
    // finds an open plan without it. If the screen didn't open, stopPlanOpen stays false and the
    // picks remain in stop mode.
    gm.routePlan.planning = true;
    stopPlanOpen = OpenScreen(ScreenPaths::RoutePlanB) != nullptr;
}

// ---- the info panel ----

void GlobeMap::ShowAirportInfo(int i) {
    if (!manager || i < 0 || i >= MarkerCount) return;
    const Airport& airport = manager->airports[static_cast<size_t>(i)];
    const AirportState& state = manager->airportStates[static_cast<size_t>(i)];
    const int country = airport.country;
    SetText(countryText, country >= 0 && country < GameConstants::CountryCount
                             ? manager->countryNames[static_cast<size_t>(country)]
                             : std::string());
    SetText(demandAText, std::to_string(static_cast<long>(airport.demandAScaled)));
    SetText(demandBText, std::to_string(static_cast<long>(airport.demandBScaled)));
    engine::Button* button = airportButton.get();
    if (Usable(i)) {
        SetPickSprite(SpriteUsable, PickBlue);
        if (engine::Image* graphic = pickGraphic.get()) graphic->SetEnabled(true);
        SetText(codeText, state.textB);
        // Levels count from 0 in the state and from 1 on the panel: level 0 shows as Level 1.
        SetText(levelText, fmt::format("Level {}", state.level + 1));
        SetText(capacityText, fmt::format("{} slots", state.capacity));
        SetText(inUseText, fmt::format("{} in use", state.slotsHeld));
        if (button) button->gameObject().SetActive(!manager->periodOver);
    } else {
        SetPickSprite(SpriteUnusable, Theme::White);
        if (engine::Image* graphic = pickGraphic.get()) graphic->SetEnabled(false);
        SetText(codeText, state.level == -1 || state.level == -2 ? "Closed" : "Not open yet");
        SetText(levelText, "");
        SetText(capacityText, "");
        SetText(inUseText, "");
        if (button) button->gameObject().SetActive(false);
    }
}

void GlobeMap::OpenAirportView(int value) {
    if (!manager || !manager->screens.globeMode || manager->tutorialActive || manager->screens.hudLocked) return;
    if (auto* camera = GlobalRegistry::Get<WorldMapCamera>(GlobalRegistry::mapCamera); camera && camera->GetMode()) return;
    const int t = manager->selection.tappedAirport;
    if (t < 0 || t >= MarkerCount) return;
    manager->selection.airport = t;
    manager->selection.airportPick = value;
    // An unusable airport opens no view. It gets a message if its owner is the player, stored as
    // the company index plus one.
    if (Usable(t)) {
        manager->screens.airportViewOpen = true;
        if (HudSwitcher* hud = HudSwitcher::instance()) hud->SetVisible(false, false);
        GlobalRegistry::Send(GlobalRegistry::mapView, "SetVisible", 1);
    } else if (manager->airportStates[static_cast<size_t>(t)].owner == GameConstants::PlayerCompany + 1) {
        ShowMessage(2, MessageId::AirportNotOpenYet);
    }
}

// The airport's details are a panel of its airport view.
void GlobeMap::OpenAirportDetail() { OpenAirportView(0); }

void GlobeMap::UpdateAirportCaption() {
    if (!manager) return;
    const int size = NameFontSize();
    const int t = manager->selection.tappedAirport;
    if (manager->screens.globeMode && t >= 0 && t < MarkerCount) {
        const int country = manager->airports[static_cast<size_t>(t)].country;
        if (country >= 0 && country < GameConstants::CountryCount)
            SetText(countryText, manager->countryNames[static_cast<size_t>(country)]);
        SetFont(countryText, size);
    }
    const int picks[] = {pickA, pickB};
    for (int k = 0; k < 2; ++k)
        if (picks[k] >= 0 && picks[k] < MarkerCount) {
            SetFont(cards[static_cast<size_t>(k)].name, size);
            SetText(cards[static_cast<size_t>(k)].name, manager->airports[static_cast<size_t>(picks[k])].name);
        }
    if (pickC >= 0 && pickC < MarkerCount) {
        SetFont(stopCard.name, size);
        SetText(stopCard.name, manager->airports[static_cast<size_t>(pickC)].name);
    }
    engine::Text* caption = captionText.get();
    if (!caption) return;
    const std::string& name = caption->gameObject().name();
    int captionCase = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), captionCase);
    // The whole name must be a number: "3b" would parse as 3 but stop short of the end, so it
    // counts as no case and the text is emptied.
    if (error != std::errc() || end != name.data() + name.size())
        caption->SetText("");
    else if (captionCase >= CaptionChooseEnd && captionCase <= CaptionTooNear)
        caption->SetText(CaptionText(captionCase, manager->optionValuePrimary != 0));
}
