/*
 * Builds the globe map's overlay in code: cards for the picked airports, an info panel that starts
 * off the right edge, a search box, the arcs' legend and the root of the airport view.
 * GlobePickPanel::Build creates one canvas and passes it to a builder for each area. The builders
 * leave handles in GlobeMap's fields, and through those the map fills, shows and hides what was
 * laid out here. Clicks run the other way, through listeners that call into GlobeMap or, for the
 * search, AirportListView. One component on the canvas hides the whole overlay while the map is
 * locked.
 */
#include "map/GlobePickPanel.h"

#include <string>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "map/AirportListView.h"
#include "map/AirportSearchResultList.h"
#include "map/GlobeMap.h"
#include "map/MapViewRoot.h"
#include "state/GameManager.h"
#include "ui/DialogFrame.h"
#include "ui/LocalisedText.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::Button;
using engine::GameObject;
using engine::Text;
using engine::TextAnchor;
using engine::Vector2;

namespace {

constexpr float RightInset = 16;
constexpr float SearchTop = 136;
constexpr float SearchHeight = 52;
constexpr Vector2 InfoSize{300, 320};
// The search box ends at 136 + 52 = 188, so the info panel starts one gap below that. Moving or
// resizing the box carries the panel along.
constexpr float InfoTop = SearchTop + SearchHeight + Theme::Gap;
constexpr Vector2 CardSize{260, 76};
constexpr Vector2 DistanceSize{120, 40};
// Two cards with the distance plate between them: 2 * 260 + 120 = 640, plus a gap on either side
// of the plate. The x offsets in BuildCards must add up to the same width.
constexpr float RowWidth = 2 * CardSize.x + DistanceSize.x + 2 * Theme::Gap;
constexpr float OptionHeight = 48;
// The cards' row sits left of the centre, clear of the info panel on the right.
constexpr float RowX = -50;
constexpr float ModeWidth = 72;
// The airport summary: above the rows of the airport view, under the status
// bar (the view's own layout keeps this place free).
constexpr float SummaryInset = 16;
constexpr float SummaryTop = 72;
constexpr Vector2 SummarySize{802, 110};

// While the map is locked (the month-transition window is over it) its panels
// step out of sight and out of reach.
class HideWhileMapLocked : public engine::Behaviour {
public:
    // Polls the lock on each update, so no one has to tell the panels when it changes. Only the
    // group's values are written; the panels' own active flags stay untouched, and after unlocking
    // each one is shown or hidden as it was before.
    void Update() override {
        const GameManager* gm = GameManager::instance();
        auto* group = GetComponent<engine::CanvasGroup>();
        // Without a game manager, or without a CanvasGroup on this same object, the group keeps
        // its last state.
        if (!gm || !group) return;
        group->SetAlpha(gm->screens.mapInputLock ? 0.0f : 1.0f);
        group->SetInteractable(!gm->screens.mapInputLock);
        group->SetBlocksRaycasts(!gm->screens.mapInputLock);
    }
};

// Creates a child and places it in one step. Anchor and pivot are fractions with {0, 0} at the
// bottom left and {1, 1} at the top right, and y grows upwards, which is why offsets down from a
// top edge are passed as negative numbers.
GameObject* Placed(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 pivot, Vector2 position,
                   Vector2 size) {
    GameObject* o = UiKit::Node(parent, name);
    o->rectTransform()->Place(anchor, pivot, position, size);
    return o;
}

// One text row of the info panel, given by its distance from the panel's top. The width comes from
// InfoSize, so the parent has to be as wide as that panel.
Text* Line(GameObject& parent, const std::string& name, float top, float height, int size, engine::Color colour,
           TextAnchor align = TextAnchor::MiddleLeft) {
    GameObject* o = Placed(parent, name, {0, 1}, {0, 1}, {Theme::Margin, -top}, {InfoSize.x - 2 * Theme::Margin, height});
    return UiKit::Label(*o, "Text", "", size, colour, align);
}

// Builds a card with its code above its name, both empty, and returns the handles in the order
// object, code, name. The card comes back inactive, so whoever wants it visible has to switch it
// on.
GlobeMap::Card MakeCard(GameObject& parent, const std::string& name, Vector2 position) {
    GameObject* card = Placed(parent, name, {0, 0.5f}, {0, 0.5f}, position, CardSize);
    UiKit::Face(*card, Theme::Plate, Theme::RadiusMedium);
    GameObject* code = Placed(*card, "Code", {0, 1}, {0, 1}, {Theme::Gap, -6}, {CardSize.x - 2 * Theme::Gap, 34});
    Text* codeText = UiKit::Label(*code, "Text", "", Theme::ButtonSize, Theme::Yellow, TextAnchor::MiddleLeft);
    codeText->SetFontStyle(engine::FontStyle::Bold);
    GameObject* label = Placed(*card, "Name", {0, 0}, {0, 0}, {Theme::Gap, 6}, {CardSize.x - 2 * Theme::Gap, 32});
    Text* nameText = UiKit::Label(*label, "Text", "", 28, Theme::OnDark, TextAnchor::MiddleLeft);
    // Long airport names shrink to stay within the card, from 28 down to the theme's smallest
    // size.
    nameText->SetBestFit(true, Theme::SmallestSize, 28);
    card->SetActive(false);
    return {card->handle(), codeText->handle<Text>(), nameText->handle<Text>()};
}

// Gives back two things: the text as the return value and the plate's handle through the
// reference. The caller needs both, since the text is filled separately from switching the plate
// on; it starts inactive.
Text* DistancePlate(GameObject& parent, const std::string& name, Vector2 position, engine::Handle<GameObject>& plate) {
    GameObject* o = Placed(parent, name, {0, 0.5f}, {0, 0.5f}, position, DistanceSize);
    UiKit::Face(*o, Theme::Yellow, Theme::RadiusSmall);
    Text* text = UiKit::Label(*o, "Text", "", Theme::BodySize, Theme::Ink);
    text->SetFontStyle(engine::FontStyle::Bold);
    o->SetActive(false);
    plate = o->handle();
    return text;
}

void BuildInfoPanel(GameObject& root, GlobeMap& globe) {
    // Anchor 0 just past the right edge, anchor 1 where the panel shows.
    GameObject* out = Placed(root, "InfoAnchor0", {1, 1}, {0, 1}, {RightInset, -InfoTop}, {1, 1});
    // With an inset of 16 and a width of 300, the left edge lands at -316 from the screen's right
    // edge, so the panel's right edge stops 16 inside it.
    GameObject* in = Placed(root, "InfoAnchor1", {1, 1}, {0, 1}, {-RightInset - InfoSize.x, -InfoTop}, {1, 1});
    globe.infoAnchors = {out->handle(), in->handle()};
    // Starts at the same place as anchor 0, out of view. Its position, pivot and top must match
    // the two anchors, or it would jump when moved between them.
    GameObject* panel = Placed(root, "InfoPanel", {1, 1}, {0, 1}, {RightInset, -InfoTop}, InfoSize);
    // As a raycast target the face takes pointer hits itself, so they do not fall through to what
    // lies behind the panel.
    UiKit::Face(*panel, Theme::Plate, Theme::RadiusLarge)->SetRaycastTarget(true);
    globe.infoPanel = panel->handle();

    Text* code = Line(*panel, "Code", 18, 48, Theme::HeadingSize, Theme::OnDark);
    code->SetFontStyle(engine::FontStyle::Bold);
    globe.codeText = code->handle<Text>();
    // Centred on the code's line: 22 + 40 / 2 = 42 from the top, the same as 18 + 48 / 2. The
    // radius of 20 is half the side, which makes the face a circle.
    GameObject* indicator = Placed(*panel, "PickIndicator", {1, 1}, {1, 1}, {-Theme::Margin, -22}, {40, 40});
    engine::Image* face = UiKit::Face(*indicator, Theme::DisabledFace, 20);
    Text* glyph = UiKit::Label(*indicator, "Glyph", "", Theme::BodySize, Theme::Ink);
    glyph->SetFontStyle(engine::FontStyle::Bold);
    globe.pickIndicator = face->handle<engine::Image>();
    globe.pickIndicatorGlyph = glyph->handle<Text>();
    GameObject* rule = Placed(*panel, "PickGraphic", {0, 1}, {0, 1}, {Theme::Margin, -70}, {InfoSize.x - 2 * Theme::Margin, 4});
    globe.pickGraphic = UiKit::Face(*rule, Theme::White, 2)->handle<engine::Image>();

    globe.countryText = Line(*panel, "Country", 80, 32, Theme::BodySize, Theme::OnDark)->handle<Text>();
    globe.levelText = Line(*panel, "Level", 116, 26, Theme::SmallSize, Theme::Yellow)->handle<Text>();
    globe.capacityText = Line(*panel, "Capacity", 144, 26, Theme::SmallSize, Theme::OnDark)->handle<Text>();
    // Shares its rectangle with the capacity line: one text is aligned left, the other right. The
    // demand captions and their values are paired in the same way, so a change to one top must be
    // made to its partner too.
    globe.inUseText = Line(*panel, "InUse", 144, 26, Theme::SmallSize, Theme::OnDark, TextAnchor::MiddleRight)->handle<Text>();
    LocalisedText::Attach(Line(*panel, "DemandACaption", 178, 26, Theme::SmallSize, Theme::OnDark), GlobeMap::LegendTablePrefix,
                          "passenger_demand");
    globe.demandAText = Line(*panel, "DemandA", 178, 26, Theme::SmallSize, Theme::OnDark, TextAnchor::MiddleRight)->handle<Text>();
    LocalisedText::Attach(Line(*panel, "DemandBCaption", 206, 26, Theme::SmallSize, Theme::OnDark), GlobeMap::LegendTablePrefix,
                          "freight_demand");
    globe.demandBText = Line(*panel, "DemandB", 206, 26, Theme::SmallSize, Theme::OnDark, TextAnchor::MiddleRight)->handle<Text>();

    // Two buttons and the gap between them fill the width inside the margins.
    const float buttonWidth = (InfoSize.x - 2 * Theme::Margin - Theme::Gap) / 2;
    Button* view = UiKit::ColouredButton(*panel, "AirportButton", "", Theme::BodySize, Theme::SkyBlue);
    LocalisedText::Attach(UiKit::Caption(*view), GlobeMap::LegendTablePrefix, "airport");
    view->gameObject().rectTransform()->Place({0, 0}, {0, 0}, {Theme::Margin, Theme::Margin}, {buttonWidth, OptionHeight});
    // The pick is read at the click, not now, because the lambda holds globe by reference. A
    // negative value becomes 0, so -1 opens 0 while 1 opens 1. The reference also means that globe
    // has to be alive whenever a button is clicked.
    view->onClick.AddListener(globe, [&globe] { globe.OpenAirportView(globe.lastPickValue < 0 ? 0 : globe.lastPickValue); });
    globe.airportButton = view->handle<Button>();
    Button* detail = UiKit::Button(*panel, "DetailButton", "", Theme::BodySize);
    LocalisedText::Attach(UiKit::Caption(*detail), GlobeMap::LegendTablePrefix, "details");
    detail->gameObject().rectTransform()->Place({1, 0}, {1, 0}, {-Theme::Margin, Theme::Margin}, {buttonWidth, OptionHeight});
    detail->onClick.AddListener(globe, [&globe] { globe.OpenAirportDetail(); });
}

void BuildCards(GameObject& root, GlobeMap& globe) {
    GameObject* row = Placed(root, "PickCards", {0.5f, 0.5f}, {0.5f, 0.5f}, {RowX, GlobeMap::CardsY}, {RowWidth, CardSize.y});
    // The group's object is the row, which is also the parent of the option buttons, so hiding the
    // row hides them as well.
    globe.cardGroup = {row->handle()};
    globe.cards[0] = MakeCard(*row, "Card0", {0, 0});
    globe.distanceText =
        DistancePlate(*row, "Distance", {CardSize.x + Theme::Gap, 0}, globe.distancePanel)->handle<Text>();
    // Starts at 260 + 120 = 380 plus two gaps and so ends exactly at RowWidth.
    globe.cards[1] = MakeCard(*row, "Card1", {CardSize.x + 2 * Theme::Gap + DistanceSize.x, 0});

    GameObject* options = Placed(*row, "OptionPanel", {0.5f, 0}, {0.5f, 1}, {0, -Theme::Gap}, {RowWidth, OptionHeight});
    // The gaps cancel out: each of the three buttons is 640 / 3, about 213 wide, and the third one
    // ends flush with the second card.
    const float width = (RowWidth - 2 * Theme::Gap) / 3;
    auto option = [&](const char* name, const char* key, int column, engine::Color face) {
        Button* b = UiKit::ColouredButton(*options, name, "", Theme::BodySize, face);
        LocalisedText::Attach(UiKit::Caption(*b), GlobeMap::LegendTablePrefix, key);
        b->gameObject().rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {column * (width + Theme::Gap), 0}, {width, OptionHeight});
        return b;
    };
    Button* confirm = option("ConfirmButton", "passengers", 0, Theme::SkyBlue);
    Button* freight = option("AltConfirmButton", "freight", 1, Theme::Orange);
    // Made without the helper, since its caption is a plain string read once here instead of an
    // attached LocalisedText. The caption's handle is kept below so that the map can reach the
    // text.
    Button* stop = UiKit::ColouredButton(*options, "StopButton", ScreenTexts::InGame(GlobeMap::LegendTablePrefix, "add_stop"),
                                         Theme::BodySize, Theme::Teal);
    stop->gameObject().rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {2 * (width + Theme::Gap), 0}, {width, OptionHeight});
    // The argument tells the two confirmations apart: 0 for the passengers button, 1 for the
    // freight button.
    confirm->onClick.AddListener(globe, [&globe] { globe.ConfirmPick(0); });
    freight->onClick.AddListener(globe, [&globe] { globe.ConfirmPick(1); });
    stop->onClick.AddListener(globe, [&globe] { globe.ToggleStopMode(); });
    globe.confirmButton = confirm->handle<Button>();
    globe.altConfirmButton = freight->handle<Button>();
    globe.stopButton = stop->handle<Button>();
    globe.stopButtonCaption = UiKit::Caption(*stop)->handle<Text>();
    options->SetActive(false);
    globe.optionPanel = options->handle();

    // Stop mode: the airport beyond the stop and its leg, above the two ends, with the caption under them.
    GameObject* stopSet = Placed(root, "StopSet", {0.5f, 0.5f}, {0.5f, 0.5f}, {RowX, GlobeMap::CardsY}, {RowWidth, CardSize.y});
    engine::Handle<GameObject> stopDistance;
    globe.stopDistanceText =
        DistancePlate(*stopSet, "StopDistance", {CardSize.x + Theme::Gap, 0}, stopDistance)->handle<Text>();
    globe.stopDistancePanel = stopDistance;
    GlobeMap::Card third = MakeCard(*stopSet, "StopCard", {CardSize.x + 2 * Theme::Gap + DistanceSize.x, 0});
    // MakeCard leaves the card off. It is switched on here for good, and its visibility then
    // depends on the enclosing set.
    third.object->SetActive(true);
    // The object stored is the whole set, not the card, so switching stopCard's object takes the
    // card, the leg's plate and the caption together. The plate is also inactive by itself and
    // needs its own handle switched on as well.
    globe.stopCard = {stopSet->handle(), third.code, third.name};
    GameObject* caption = Placed(*stopSet, "CaptionPlate", {0.5f, 0}, {0.5f, 1}, {0, -Theme::Gap}, {RowWidth, 40});
    UiKit::Face(*caption, Theme::Shade, Theme::RadiusSmall);
    Text* captionText = UiKit::Label(*caption, "1", "", Theme::SmallSize, Theme::OnDark);
    captionText->SetBestFit(true, Theme::SmallestSize, Theme::SmallSize);
    globe.captionText = captionText->handle<Text>();
    stopSet->SetActive(false);
}

// Takes no GlobeMap: the search is wired entirely to the AirportListView on its own box. That
// component is added first and its fields are filled at the end, so they are still unset while it
// is being added.
void BuildSearch(GameObject& root) {
    GameObject* box = Placed(root, "AirportSearch", {1, 1}, {1, 1}, {-RightInset, -SearchTop}, {InfoSize.x, SearchHeight});
    auto* view = box->AddComponent<AirportListView>();
    // The field takes what the mode button leaves: 300 - 72 - 6 = 222, with 6 between them.
    engine::InputField* field = DialogFrame::Entry(*box, "SearchField", {0, 0}, {InfoSize.x - ModeWidth - 6, SearchHeight},
                                                   "");
    // The placeholder has to be a Text, since the cast yields null for any other type.
    LocalisedText::Attach(dynamic_cast<Text*>(field->placeholder()), GlobeMap::LegendTablePrefix, "find_airport");
    GameObject* mode = Placed(*box, "ModeButton", {1, 1}, {1, 1}, {0, 0}, {ModeWidth, SearchHeight});
    engine::Image* face = UiKit::Face(*mode, Theme::Teal, Theme::RadiusSmall);
    face->SetRaycastTarget(true);
    auto* button = mode->AddComponent<Button>();
    button->SetTargetGraphic(face);
    Text* glyph = UiKit::Label(*mode, "Label", ScreenTexts::InGame(GlobeMap::LegendTablePrefix, "by_name"), Theme::SmallSize,
                               Theme::OnDark);
    glyph->SetFontStyle(engine::FontStyle::Bold);
    button->onClick.AddListener(*view, [view] { view->ToggleMode(); });
    // Hangs 4 below the box by its top left corner. The height of 1 is nominal; only the position
    // and the width carry meaning here.
    GameObject* below = Placed(*box, "Results", {0, 0}, {0, 1}, {0, -4}, {InfoSize.x, 1});
    view->searchField = field->handle<engine::InputField>();
    view->resultList = AirportSearchResultList::Build(*below)->handle<AirportSearchResultList>();
    view->modeButtonImage = face->handle<engine::Image>();
    view->modeButtonGlyph = glyph->handle<Text>();
}

// The arcs' legend, upper right under the status bar and over the search:
// a swatch and a name an entry, two entries a row, clear of the panels that
// come and go below it. It only reads; the pointer passes through it.
constexpr float LegendTop = 70;

void BuildLegend(GameObject& root, GlobeMap& globe) {
    const float width = 2 * GlobeMap::LegendColumnWidth + 2 * GlobeMap::LegendPadding;
    // From 70 down, a height of 60 ends at 130, which leaves 6 above the search box at 136. The
    // width holds two columns plus padding on both sides.
    GameObject* plate = Placed(root, "ArcLegend", {1, 1}, {1, 1}, {-RightInset, -LegendTop}, {width, 60});
    UiKit::Face(*plate, Theme::Plate, Theme::RadiusSmall);
    globe.legend = plate->handle();
    for (size_t i = 0; i < globe.legendRows.size(); ++i) {
        // Every row is created at the plate's top left corner with an empty name, so this loop
        // settles only the sizes and what is inside a row. The number of rows is fixed by
        // legendRows.
        GameObject* row = Placed(*plate, "Row" + std::to_string(i), {0, 1}, {0, 1}, {0, 0},
                                 {GlobeMap::LegendColumnWidth, GlobeMap::LegendRowHeight});
        GameObject* swatch = Placed(*row, "Swatch", {0, 0.5f}, {0, 0.5f}, {4, 0}, {24, 6});
        // The swatch covers 4 to 28, so the name begins at 34, and its width of the column less 38
        // leaves 4 free at the right.
        GameObject* name = Placed(*row, "Name", {0, 0.5f}, {0, 0.5f}, {34, 0},
                                  {GlobeMap::LegendColumnWidth - 38, GlobeMap::LegendRowHeight});
        Text* text = UiKit::Label(*name, "Text", "", Theme::SmallSize, Theme::OnDark, TextAnchor::MiddleLeft);
        text->SetBestFit(true, Theme::SmallestSize, Theme::SmallSize);
        globe.legendRows[i] = {row->handle(), UiKit::Face(*swatch, Theme::White, 3)->handle<engine::Image>(),
                               text->handle<Text>()};
    }
}

// Puts the summary under the content node instead of the root, so it is shown and hidden together
// with that node. The node's handle goes to MapViewRoot.
void BuildMapView(GameObject& root) {
    GameObject* viewRoot = UiKit::Node(root, "MapViewRoot");
    auto* mapView = viewRoot->AddComponent<MapViewRoot>();
    GameObject* content = UiKit::Node(*viewRoot, "View");
    mapView->content = content->handle();
    // The summary stands above the airport view's rows, right of its detail panel.
    GameObject* plate = Placed(*content, "AirportSummary", {1, 1}, {1, 1}, {-SummaryInset, -SummaryTop}, SummarySize);
    UiKit::Face(*plate, Theme::Plate, Theme::RadiusLarge)->SetRaycastTarget(true);
    auto* summary = plate->AddComponent<AirportSummaryPanel>();
    GameObject* title = Placed(*plate, "Title", {0, 1}, {0, 1}, {Theme::Margin, -6}, {SummarySize.x - 2 * Theme::Margin, 44});
    Text* titleText = UiKit::Label(*title, "Text", "", Theme::ButtonSize, Theme::OnDark, TextAnchor::MiddleLeft);
    titleText->SetFontStyle(engine::FontStyle::Bold);
    titleText->SetBestFit(true, Theme::SmallSize, Theme::ButtonSize);
    // Builds a caption over a value and returns only the value's text, as the caption is fixed.
    // The heights 24 + 34 fill the block's 58 exactly.
    auto figure = [&](const char* name, const char* caption, float x) {
        GameObject* o = Placed(*plate, name, {0, 0}, {0, 0}, {x, 6}, {240, 58});
        GameObject* c = Placed(*o, "Caption", {0, 1}, {0, 1}, {0, 0}, {240, 24});
        UiKit::Label(*c, "Text", caption, Theme::SmallSize, Theme::Yellow, TextAnchor::MiddleLeft);
        GameObject* v = Placed(*o, "Value", {0, 0}, {0, 0}, {0, 0}, {240, 34});
        return UiKit::Label(*v, "Text", "", Theme::BodySize, Theme::OnDark, TextAnchor::MiddleLeft)->handle<Text>();
    };
    summary->titleText = titleText->handle<Text>();
    summary->demandAText = figure("DemandA", "Passenger demand", Theme::Margin);
    // The first figure is 240 wide, so a step of 260 leaves 20 between the two.
    summary->demandBText = figure("DemandB", "Freight demand", Theme::Margin + 260);
    // The airport view itself comes from its prefab, when the root starts.
}

}  // namespace

// Does not look for an existing root: a second call for the same globe would build another set and
// point the globe's handles at it.
void GlobePickPanel::Build(GlobeMap& globe) {
    GameObject* root = GameObject::CreateUI(std::string(ObjectName));
    root->AddComponent<engine::Canvas>()->SetSortingOrder(SortingOrder);
    // HideWhileMapLocked looks for this group on its own object, so both belong on the root. The
    // airport view hangs under the same root and is therefore hidden by the lock too.
    root->AddComponent<engine::CanvasGroup>();
    root->AddComponent<HideWhileMapLocked>();
    BuildCards(*root, globe);
    BuildInfoPanel(*root, globe);
    BuildSearch(*root);
    BuildLegend(*root, globe);
    BuildMapView(*root);
    // Has to follow BuildLegend, which fills the plate and row handles that the legend is reached
    // through.
    globe.RefreshLegend();
}
