/*
 * Shows the history of one selected route as three line graphs, each with its latest figure and
 * the change against an earlier month. Start fills the captions and figures at once and leaves the
 * graphs to a coroutine one frame later. What is shown comes from the manager's current selection
 * through ShownRoute and ShownDetail, which give null when there is no route to show. Result, load
 * factor and traffic keep the indices 0, 1 and 2 throughout, in the widget arrays as well as in
 * the shared chart buffer.
 */
#include "routes/RouteChartScreen.h"

#include <string>

#include <fmt/format.h>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "routes/RouteInfoRules.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/NumberFormat.h"
#include "state/SoundIds.h"
#include "ui/ScreenTexts.h"
#include "ui/DialogFrame.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Text;
using engine::TextAnchor;

namespace {

constexpr float FigureWidth = 330;
constexpr std::string_view Percent = "%";
// The glyphs are spelled out as UTF-8 bytes, so they do not depend on the encoding of the source
// file.
constexpr std::string_view RiseGlyph = "\xe2\x96\xb2";
constexpr std::string_view FallGlyph = "\xe2\x96\xbc";
constexpr std::string_view TitleSeparator = " \xe2\x80\x93 ";
// The load-factor line: cyan, which reads on the dark plate beside the yellow and the lime.
constexpr engine::Color LoadFactorLine{0.0f, 1.0f, 1.0f, 1.0f};

// The order fixes what each graph index means. The captions' keys, the rows of the chart buffer
// and the tests for g == 1 rely on it.
const char* const GraphNames[RouteChartScreen::GraphCount] = {"Result", "LoadFactor", "Passengers"};

// Makes a text line stretched across the top of its parent, with y as its upper edge, counted
// downwards as negative. A caption at -8 with height 28 ends at -36, just where the value line
// starts. The text returned is the label inside the node, so offsets set by the caller inset the
// label and leave the line in place.
Text* Line(GameObject& parent, const std::string& name, float y, float height, int size, engine::Color colour,
           TextAnchor align = TextAnchor::MiddleLeft) {
    GameObject* o = UiKit::Node(parent, name);
    o->rectTransform()->SetAnchors({0, 1}, {1, 1});
    o->rectTransform()->SetPivot({0.5f, 1});
    o->rectTransform()->SetOffsetMin({0, y - height});
    o->rectTransform()->SetOffsetMax({0, y});
    Text* t = UiKit::Label(*o, "Text", "", size, colour, align);
    t->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    t->SetBestFit(true, Theme::SmallestSize, size);
    return t;
}

GameObject* BuildChartScreen() {
    GameObject* root = GameObject::CreateUI("RouteChartScreen");
    root->AddComponent<engine::Canvas>()->SetSortingOrder(RouteChartScreen::SortingOrder);
    // The shade takes the presses that miss the card, so they do not fall through to what lies
    // behind.
    UiKit::Face(*UiKit::Node(*root, "Shade"), Theme::Shade, 0)->SetRaycastTarget(true);
    GameObject* card = UiKit::Node(*root, "Card");
    card->rectTransform()->Stretch(2 * Theme::Margin);
    UiKit::Face(*card, Theme::Paper, Theme::RadiusLarge);
    auto* s = root->AddComponent<RouteChartScreen>();

    GameObject* title = UiKit::Node(*card, "Title");
    title->rectTransform()->SetAnchors({0, 1}, {1, 1});
    title->rectTransform()->SetPivot({0.5f, 1});
    title->rectTransform()->SetOffsetMin({Theme::Margin, -72});
    title->rectTransform()->SetOffsetMax({-Theme::Margin, -Theme::Gap});
    s->titleLabel = UiKit::Label(*title, "Text", "", Theme::HeadingSize - 6, Theme::Ink);
    s->titleLabel->SetFontStyle(engine::FontStyle::Bold);
    s->titleLabel->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    s->titleLabel->SetBestFit(true, Theme::BodySize, Theme::HeadingSize - 6);

    // Three graphs one above the other, each with its figures on the right.
    GameObject* load = nullptr;
    GameObject* graphs = UiKit::Node(*card, "Graphs");
    // The bottom inset leaves room for the close button, which sits one Gap above the card's edge,
    // with another Gap over it. The top inset of 80 clears the title, which ends at 72.
    graphs->rectTransform()->SetOffsetMin({Theme::Margin, Theme::ButtonHeight + 2 * Theme::Gap});
    graphs->rectTransform()->SetOffsetMax({-Theme::Margin, -80});
    for (int g = 0; g < RouteChartScreen::GraphCount; ++g) {
        GameObject* band = UiKit::Node(*graphs, GraphNames[g]);
        // The bands share the height in thirds from the top down: graph 1 runs from 2/3 to 1/3.
        // Half a Gap is taken off each edge, which leaves a whole Gap between neighbours.
        const float top = 1.0f - static_cast<float>(g) / 3.0f;
        const float bottom = 1.0f - static_cast<float>(g + 1) / 3.0f;
        band->rectTransform()->SetAnchors({0, bottom}, {1, top});
        band->rectTransform()->SetOffsetMin({0, Theme::Gap / 2});
        band->rectTransform()->SetOffsetMax({0, -Theme::Gap / 2});

        GameObject* area = UiKit::Node(*band, "Area");
        area->rectTransform()->SetOffsetMax({-FigureWidth - Theme::Gap, 0});
        s->chartAreas[g] = UiKit::Face(*area, Theme::Plate.WithAlpha(1), Theme::RadiusMedium);

        GameObject* figures = UiKit::Node(*band, "Figures");
        figures->rectTransform()->SetAnchors({1, 0}, {1, 1});
        figures->rectTransform()->SetPivot({1, 0.5f});
        figures->rectTransform()->SetOffsetMin({-FigureWidth, 0});
        figures->rectTransform()->SetOffsetMax({0, 0});
        UiKit::Face(*figures, Theme::Well, Theme::RadiusMedium);
        // The load-factor figures are remembered because the seat classes are added to them after
        // the loop.
        if (g == 1) load = figures;
        s->captions[g] = Line(*figures, "Caption", -8, 28, Theme::SmallSize, Theme::DarkGray);
        s->captions[g]->rectTransform()->SetOffsetMin({16, 0});
        s->values[g] = Line(*figures, "Value", -36, 40, Theme::HeadingSize - 10, Theme::Ink);
        s->values[g]->SetFontStyle(engine::FontStyle::Bold);
        s->values[g]->rectTransform()->SetOffsetMin({16, 0});
        s->arrows[g] = Line(*figures, "Arrow", -78, 28, Theme::SmallSize, Theme::Ink);
        s->arrows[g]->rectTransform()->SetOffsetMin({16, 0});
        // Arrow and change share one line. In a box 330 wide the arrow's label runs from 16 to 44,
        // and the change starts at 46.
        s->arrows[g]->rectTransform()->SetOffsetMax({-FigureWidth + 44, 0});
        s->changes[g] = Line(*figures, "Change", -78, 28, Theme::SmallSize, Theme::Ink);
        s->changes[g]->rectTransform()->SetOffsetMin({46, 0});
    }

    // The seat classes' load factors, in the load-factor band beside its change.
    if (load) {
        GameObject* classes = UiKit::Node(*load, "Classes");
        classes->rectTransform()->SetAnchors({0.55f, 0}, {1, 1});
        classes->rectTransform()->SetOffsetMin({0, 8});
        classes->rectTransform()->SetOffsetMax({-12, -8});
        s->classCaption = Line(*classes, "Caption", 0, 24, Theme::SmallSize, Theme::DarkGray, TextAnchor::MiddleRight);
        for (int c = 0; c < RouteChartScreen::ClassCount; ++c) {
            GameObject* row = UiKit::Node(*classes, fmt::format("Class{}", c));
            row->rectTransform()->SetAnchors({0, 1}, {1, 1});
            row->rectTransform()->SetPivot({0.5f, 1});
            // The rows follow below the caption, each 26 high: class 0 lies from -26 to -52 and
            // class 2 from -78 to -104.
            row->rectTransform()->SetOffsetMin({0, -26 - 26.0f * static_cast<float>(c + 1)});
            row->rectTransform()->SetOffsetMax({0, -26 - 26.0f * static_cast<float>(c)});
            s->classRows[c] = row;
            s->classNames[c] = Line(*row, "Name", 0, 26, Theme::SmallSize, Theme::DarkGray);
            s->classLoadFactorTexts[c] = Line(*row, "Value", 0, 26, Theme::SmallSize, Theme::Ink, TextAnchor::MiddleRight);
            s->classLoadFactorTexts[c]->SetFontStyle(engine::FontStyle::Bold);
        }
    }

    engine::Button* close = UiKit::Secondary(*card, "CloseButton", "");
    DialogFrame::Answers(*card, {}, {close});
    close->gameObject().rectTransform()->Place({0.5f, 0}, {0.5f, 0}, {0, Theme::Gap}, {280, Theme::ButtonHeight});
    s->closeLabel = UiKit::Caption(*close);
    close->onClick.AddListener(*s, [s] { s->Close(); });
    return root;
}

// A money change is a total in the money unit; the other changes are counts with their suffix.
void ShowChange(Text* arrow, Text* change, const RouteInfoRules::Change& c, std::string_view suffix, bool money = false) {
    const int d = c.direction();
    // Unchanged: no arrow and no difference.
    arrow->gameObject().SetActive(d != 0);
    change->gameObject().SetActive(d != 0);
    if (d == 0) return;
    arrow->SetText(std::string(d > 0 ? RiseGlyph : FallGlyph));
    arrow->SetColor(d > 0 ? Theme::Good : Theme::Bad);
    change->SetText(money ? NumberFormat::FormatMoney(c.difference())
                          : fmt::format("{}{}", NumberFormat::FormatLong(c.difference()), suffix));
    change->SetColor(d > 0 ? Theme::Good : Theme::Bad);
}

}  // namespace

void RouteChartScreen::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildChartScreen); }

// Gives the selected route of the viewed company, or null without a manager or when the selection
// is not a route. A result other than null therefore also tells the caller that the manager is
// there.
const Route* RouteChartScreen::ShownRoute() const {
    if (!manager) return nullptr;
    const int company = manager->selection.viewedCompany;
    if (!RouteInfoRules::IsRoute(*manager, company, manager->selection.route)) return nullptr;
    return &manager->routes[company][manager->selection.route];
}

// The details are stored under the same company and index as the routes, so the check in
// ShownRoute covers this lookup too.
const RouteDetail* RouteChartScreen::ShownDetail() const {
    if (!ShownRoute()) return nullptr;
    return &manager->routeDetails[manager->selection.viewedCompany][manager->selection.route];
}

// The manager has to be found first, since the labels, the figures and the graphs read from it.
void RouteChartScreen::Start() {
    FindManager();
    ShowLabels();
    ShowFigures();
    StartCoroutine(DrawChartLater(), std::string(DrawRoutineName));
}

void RouteChartScreen::ShowLabels() {
    if (!manager) return;
    table = ScreenTexts::Load(TablePrefix, manager->language);
    if (closeLabel) closeLabel->SetText(table.Get("close"));
    const Route* r = ShownRoute();
    const bool freight = r && r->kind == 1;
    const char* keys[GraphCount] = {"result", "load", freight ? "freight" : "passengers"};
    for (int g = 0; g < GraphCount; ++g)
        if (captions[g]) captions[g]->SetText(table.Get(keys[g]));
    if (classCaption) classCaption->SetText(table.Get(freight ? "hold" : "classes"));
    // For freight all three names get the same text, but ShowFigures leaves only the first row
    // visible.
    for (int c = 0; c < ClassCount; ++c)
        if (classNames[c]) classNames[c]->SetText(table.Get(freight ? std::string("class_freight") : fmt::format("class_{}", c)));
    std::string name = table.Get("title");
    // With a route the title names both airports before the general title; without one the general
    // title stands alone.
    if (r) {
        const auto& a = manager->airports;
        name = fmt::format("{}{}{}{}{}", a[r->airports[0]].name, TitleSeparator, a[r->airports[1]].name, TitleSeparator,
                           table.Get("title"));
    }
    if (titleLabel) titleLabel->SetText(name);
}

// Fills in the numbers beside the graphs. Without a route it returns early and the texts stay as
// built. Entry 0 of each history is the figure shown in large type, and the changes compare over
// the same number of months k, so the three arrows speak of the same span.
void RouteChartScreen::ShowFigures() {
    const Route* r = ShownRoute();
    if (!r) return;
    const RouteDetail& d = *ShownDetail();
    const GameManager& gm = *manager;
    const bool freight = r->kind == 1;
    // The classes the aircraft offer (the information screen below worked them out).
    for (int c = 0; c < ClassCount; ++c)
        if (classRows[c]) classRows[c]->SetActive(freight ? c == 0 : gm.screens.routeChartClasses[c] != 0);
    const int k = RouteInfoRules::ComparisonMonths(gm);
    // Each traffic entry packs two numbers: unpacking with true gives the load factor, with false
    // the amount carried.
    const auto loads = RouteInfoRules::Unpacked(d.trafficHistory, true);
    const auto carried = RouteInfoRules::Unpacked(d.trafficHistory, false);
    values[0]->SetText(NumberFormat::FormatMoney(d.resultHistory[0]));
    values[1]->SetText(fmt::format("{}{}", loads[0], Percent));
    values[2]->SetText(NumberFormat::FormatInt(carried[0]));
    ShowChange(arrows[0], changes[0], RouteInfoRules::Compare(d.resultHistory, k), "", true);
    ShowChange(arrows[1], changes[1], RouteInfoRules::Compare(loads, k), Percent);
    ShowChange(arrows[2], changes[2], RouteInfoRules::Compare(carried, k), "");
    for (int c = 0; c < ClassCount; ++c)
        if (classLoadFactorTexts[c]) classLoadFactorTexts[c]->SetText(fmt::format("{}{}", r->loadFactor[c], Percent));
}

engine::Coroutine RouteChartScreen::DrawChartLater() {
    co_await engine::NextFrame{};  // the layout is in place by then
    BuildChart();
}

// Copies the three histories into the manager's chart buffer and draws one graph per area. The
// buffer is shared state and has to be filled before Draw is called, since each graph is only told
// which row to show.
void RouteChartScreen::BuildChart() {
    const RouteDetail* d = ShownDetail();
    if (!d) return;
    GameManager& gm = *manager;
    const auto loads = RouteInfoRules::Unpacked(d->trafficHistory, true);
    const auto carried = RouteInfoRules::Unpacked(d->trafficHistory, false);
    for (int i = 0; i < Months; ++i) {
        // The histories are turned round, so entry 0 lands on the last point and the line ends at
        // the figure shown beside it.
        const auto at = static_cast<size_t>(Months - 1 - i);
        // Widening comes before the multiplication: a result of 3000000 becomes 3000000000, which
        // no longer fits in 32 bits.
        gm.screens.chartBuffer[0][at] = int64_t{d->resultHistory[i]} * 1000;  // money is charted in dollars
        gm.screens.chartBuffer[1][at] = loads[i];
        gm.screens.chartBuffer[2][at] = carried[i];
    }
    const engine::Color colours[GraphCount] = {Theme::Of(gm.colorYellow), LoadFactorLine, Theme::Of(gm.colorLime)};
    for (int g = 0; g < GraphCount; ++g) {
        if (!chartAreas[g]) continue;
        auto graph = std::make_unique<LineGraph>();
        // One series per graph, beginning at row g, ties each area to its own row of the buffer.
        graph->firstSeries = g;
        graph->seriesCount = 1;
        graph->pointCount = Months;
        graph->pointsPerTick = 2;
        // The load factor is a percentage, hence its top of 100; the other two pass 0.
        graph->fixedTop = g == 1 ? 100 : 0;
        graph->moneyAxis = g == 0;  // the result, in dollars
        graph->seriesColor = colours[g];
        graph->lineWidth = 2.5f;
        graph->axisColor = engine::Color::white();
        graph->axisWidth = 2.5f;
        graph->Draw(gm, *chartAreas[g]->rectTransform());
        // The screen keeps the graph object beyond this call. Drawing again would replace it and
        // destroy the one held before.
        graphs[g] = std::move(graph);
    }
}

// Reached from the close button and, through the entry in Messages, by name. A missing manager
// costs only the sound; the screen is destroyed either way.
void RouteChartScreen::Close() {
    // The graphs' lines sit in this screen's areas and go with it.
    if (manager) manager->PlaySound(SoundId::Close);
    GameObject::Destroy(&gameObject());
}

const engine::MessageTable& RouteChartScreen::Messages() const {
    static const engine::MessageTable table =
        engine::MessageTable::For<RouteChartScreen>().Include(ScreenBase::Messages()).On("Close", &RouteChartScreen::Close);
    return table;
}
