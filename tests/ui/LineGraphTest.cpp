// The line graph's axis, labels and lines, read from what it records on its
// canvas (segments in canvas units, label texts), and the chart panel over the
// company histories.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LineKit.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/UiHarness.h"
#include "engine/UiSupport.h"
#include "engine/UiTree.h"
#include "ui/ChartPanel.h"
#include "ui/LineGraph.h"
#include "ui/UiFixture.h"

using engine::Color;
using engine::GameObject;
using engine::Line2D;
using engine::UiHarness;
using engine::Vector2;

namespace {

// One two-point line as drawn. The order of a and b matters to the tests: a series segment runs
// from the older point to the newer, the value axis from top to bottom.
struct Segment {
    std::string name;
    Vector2 a, b;  // canvas units, in the graph canvas's own space
    Color colour;
};

// What the graph drew, in the order it drew it.
std::vector<Segment> SegmentsOf(const LineGraph& graph) {
    // Line points are turned from world space into the canvas's own space, which makes results
    // comparable between window sizes. Children that are no lines (the labels), destroyed ones and
    // lines without exactly two points are left out. A graph without a canvas gives an empty list.
    std::vector<Segment> found;
    GameObject* canvas = graph.canvas();
    if (!canvas) return found;
    const engine::RectTransform* rt = canvas->rectTransform();
    for (int i = 0; i < canvas->transform().childCount(); ++i) {
        GameObject& o = canvas->transform().GetChild(i)->gameObject();
        const Line2D* line = o.GetComponent<Line2D>();
        if (!line || o.isDestroyed() || line->points().size() != 2) continue;
        const auto a = rt->InverseTransformPoint({line->points()[0].x, line->points()[0].y, 0});
        const auto b = rt->InverseTransformPoint({line->points()[1].x, line->points()[1].y, 0});
        found.push_back({o.name(), {a.x, a.y}, {b.x, b.y}, line->color()});
    }
    return found;
}

// Keeps the drawing order, so front() and back() of the result are the first and last segment
// drawn under that name.
std::vector<Segment> Named(const std::vector<Segment>& all, const std::string& name) {
    std::vector<Segment> out;
    std::copy_if(all.begin(), all.end(), std::back_inserter(out), [&](const Segment& s) { return s.name == name; });
    return out;
}

// A missing label becomes "?", which no test expects, so it shows as a mismatch instead of a null
// access.
std::vector<std::string> ValueTexts(const LineGraph& g) {
    std::vector<std::string> out;
    for (const engine::Text* t : g.valueLabels) out.push_back(t ? t->text() : "?");
    return out;
}

class LineGraphTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject* canvas = uitest::MakeCanvas("Screen");
        frame = uitest::MakePanel(canvas, "Frame", {0, 0}, {1000, 500}, {0.1f, 0.1f, 0.1f, 1})->rectTransform();
        // The graph reads its values from this buffer in the world state; zeroed rows leave each
        // test with only the figures it writes itself.
        for (auto& row : gm->screens.chartBuffer) row.fill(0);
    }

    // Draws a fresh graph from the chart buffer. The previous graph's canvas is destroyed first,
    // as it hangs under the frame and replacing the C++ object is not relied on to remove it. The
    // returned reference is good only until the next call, which replaces the graph.
    LineGraph& Draw(int rows, int points, int perTick = 6) {
        if (graph && graph->canvas()) GameObject::Destroy(graph->canvas());
        graph = std::make_unique<LineGraph>();
        graph->seriesCount = rows;
        graph->pointCount = points;
        graph->pointsPerTick = perTick;
        graph->seriesColor = {1, 1, 0, 1};
        graph->Draw(*gm, *frame);
        return *graph;
    }

    // Owned by the scene, not by the fixture; it is the parent area for each graph drawn.
    engine::RectTransform* frame = nullptr;
    std::unique_ptr<LineGraph> graph;
};

TEST_F(LineGraphTest, AxisTopAndValueLabelsFollowTheData) {
    constexpr int64_t B = 1'000'000'000;
    struct Case {
        const char* what;
        std::vector<int64_t> values;  // row 0, oldest first
        int64_t top, bottom;
        std::vector<std::string> labels;  // top, half, zero, below zero
    };
    // The top is the next round step strictly above the greatest value, and at least 200: 500
    // gives 600, 999 gives 1000, 3'456'000 gives 4'000'000. The bottom is the lowest value itself
    // when that is negative, else 0. Labels below zero appear only where the axis reaches them:
    // -50 shows none, -200 shows both -100 and -200.
    const Case cases[] = {
        {"all zero", std::vector<int64_t>(60, 0), 200, 0, {"200", "100", "0", "", ""}},
        {"one point", {500}, 600, 0, {"600", "300", "0", "", ""}},
        {"just below a round figure", {999, 10}, 1000, 0, {"1K", "0.5K", "0", "", ""}},
        {"a little below zero", {150, -50, 20}, 200, -50, {"200", "100", "0", "", ""}},
        {"as far below zero as above", {150, -200}, 200, -200, {"200", "100", "0", "-100", "-200"}},
        {"money past 2^31", {3 * B, 5 * B}, 6 * B, 0, {"6B", "3B", "0", "", ""}},
        {"millions", {3'456'000, 1}, 4'000'000, 0, {"4M", "2M", "0", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (size_t j = 0; j < c.values.size(); ++j) gm->screens.chartBuffer[0][j] = c.values[j];
        LineGraph& g = Draw(1, static_cast<int>(c.values.size()));
        EXPECT_EQ(g.axisTop, c.top);
        EXPECT_EQ(g.axisBottom, c.bottom);
        EXPECT_EQ(ValueTexts(g), c.labels);
        // A value label's text extends left from its anchored x, so that x minus the preferred
        // width is its left edge, which must not pass the canvas's edge. Wide figures such as
        // "0.5K" are the ones at risk.
        const float frameLeft = g.canvas()->rectTransform()->rect().xMin();
        for (const engine::Text* t : g.valueLabels)
            EXPECT_GE(t->rectTransform()->anchoredPosition().x - t->preferredWidth(), frameLeft) << t->text();

        const auto all = SegmentsOf(g);
        const auto axis = Named(all, "ValueAxis");
        ASSERT_EQ(axis.size(), 1u);
        const float topY = axis[0].a.y, bottomY = axis[0].b.y;
        const auto series = Named(all, "Series");
        // A single point gives no segment at all, so the loop below then has nothing to check.
        ASSERT_EQ(series.size(), c.values.size() - 1) << "one segment between each two months";
        // The largest value stands at its share of the top; the smallest below
        // zero lands on the bottom line.
        const float zeroY = Named(all, "ZeroLine")[0].a.y;
        // Segment j ends at value j + 1. In the case {150, -50, 20} with top 200, segment 0 ends
        // at -50, a quarter of the upper half's height below the zero line.
        for (size_t j = 0; j < series.size(); ++j) {
            const auto v = static_cast<float>(c.values[j + 1]);
            EXPECT_NEAR(series[j].b.y, zeroY + (topY - zeroY) * v / static_cast<float>(c.top), 0.01f);
            EXPECT_EQ(series[j].colour, (Color{1, 1, 0, 1}));
        }
        // The scale below zero is the same as above it, so the lowest value must land on the
        // axis's lower end: with -200 under a top of 200, the zero line lies midway.
        if (c.bottom < 0) {
            const int64_t lowest = *std::min_element(c.values.begin(), c.values.end());
            EXPECT_EQ(lowest, c.bottom);
            EXPECT_NEAR(zeroY + (topY - zeroY) * static_cast<float>(lowest) / static_cast<float>(c.top), bottomY,
                        0.01f);
        } else {
            EXPECT_FLOAT_EQ(zeroY, bottomY) << "the zero line is the bottom line";
        }
        // Cases differ in length and write only their own points, so what a longer one left behind
        // must not stay for the next.
        for (auto& row : gm->screens.chartBuffer) row.fill(0);
    }
}

TEST_F(LineGraphTest, SixtyMonthsHaveTenTicksLabelledBackFromLastMonth) {
    // Months count from January 1960 as 0, so 243 is April 1980 and the newest point, one month
    // earlier, is 242.
    gm->currentMonth = 20 * 12 + 3;  // April 1980: the newest point is March 1980
    for (int j = 0; j < 60; ++j) gm->screens.chartBuffer[0][static_cast<size_t>(j)] = 1000 + j;
    LineGraph& g = Draw(1, 60);

    const auto ticks = Named(SegmentsOf(g), "MonthTick");
    // With six points per tick, ticks stand at points 5, 11 and so on to 59. Point 5 lies 54
    // months before March 1980, which is September 1975, hence the first label "9".
    ASSERT_EQ(ticks.size(), 10u);
    const auto series = Named(SegmentsOf(g), "Series");
    ASSERT_EQ(series.size(), 59u);
    // Segment 58 joins points 58 and 59, so its end is the newest point.
    EXPECT_FLOAT_EQ(ticks[9].a.x, series[58].b.x) << "the last tick stands at the newest point";
    std::vector<std::string> months;
    for (const engine::Text* t : g.monthLabels) {
        EXPECT_TRUE(t->gameObject().activeSelf());
        months.push_back(t->text());
    }
    // Every sixth month back from March 1980; months 1 to 6 carry the year.
    EXPECT_EQ(months, (std::vector<std::string>{"9", "3/76", "9", "3/77", "9", "3/78", "9", "3/79", "9", "3/80"}));

    // Seven months: one tick, the other labels off.
    for (auto& row : gm->screens.chartBuffer) row.fill(0);
    // Seven points have room for one full group of six. Its tick belongs to point 5, while the
    // newest is point 6, so the label reads February, not March.
    LineGraph& few = Draw(1, 7);
    EXPECT_EQ(Named(SegmentsOf(few), "MonthTick").size(), 1u);
    EXPECT_EQ(few.monthLabels[0]->text(), "2/80") << "the month before the newest";
    // The labels are a fixed set; those without a tick are switched off so that no empty or stale
    // month shows.
    for (int i = 1; i < LineGraph::MonthLabelCount; ++i)
        EXPECT_FALSE(few.monthLabels[static_cast<size_t>(i)]->gameObject().activeSelf());
}

TEST_F(LineGraphTest, RowsTakeTheirOwnColoursAndStayInsideTheBuffer) {
    for (int j = 0; j < 12; ++j) {
        gm->screens.chartBuffer[0][static_cast<size_t>(j)] = 100 * j;
        gm->screens.chartBuffer[1][static_cast<size_t>(j)] = 50 * j;
    }
    // Twelve points make eleven segments in each of the two rows. Rows are drawn one after the
    // other, so the first segment belongs to row 0 and the last to row 1.
    const auto series = Named(SegmentsOf(Draw(2, 12, 3)), "Series");
    ASSERT_EQ(series.size(), 22u);
    constexpr float l = 128.0f / 255.0f;
    // With several rows the yellow seriesColor set by Draw is not used; each row has its own
    // colour.
    EXPECT_EQ(series.front().colour, (Color{l, l, 1, 1}));
    EXPECT_EQ(series.back().colour, (Color{l, 1, l, 1}));

    // Rows and points beyond the 4 x 60 buffer are left out, not read.
    LineGraph& past = Draw(6, 90, 0);
    // Six rows of 90 points shrink to 4 rows of 60, with 59 segments each. Zero points per tick
    // means no ticks, not a division by zero.
    EXPECT_EQ(Named(SegmentsOf(past), "Series").size(), 4u * 59u);
    EXPECT_TRUE(Named(SegmentsOf(past), "MonthTick").empty());
}

TEST_F(LineGraphTest, LayoutIsInCanvasUnitsWhateverTheWindowSize) {
    // The values run from -400 to 1400, so the layout is compared with an axis that also reaches
    // below zero.
    for (int j = 0; j < 60; ++j) gm->screens.chartBuffer[0][static_cast<size_t>(j)] = (j % 7) * 300 - 400;
    const auto small = SegmentsOf(Draw(1, 60));
    engine::Screen::SetSize(1920, 1080);
    // Draws the same graph again rather than calling the fixture's Draw, which would destroy the
    // canvas first and hide whether the graph clears its own old lines.
    graph->Draw(*gm, *frame);
    UiHarness::Step();
    const auto large = SegmentsOf(*graph);
    ASSERT_EQ(small.size(), large.size());
    for (size_t i = 0; i < small.size(); ++i) {
        EXPECT_NEAR(small[i].a.x, large[i].a.x, 0.01f);
        EXPECT_NEAR(small[i].b.y, large[i].b.y, 0.01f);
    }
    // Everything lies inside the frame.
    const engine::Rect r = graph->canvas()->rectTransform()->rect();
    for (const Segment& s : large)
        for (Vector2 p : {s.a, s.b})
            EXPECT_TRUE(p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax());
    // Besides the lines the canvas holds 17 children, among them five value labels and ten month
    // labels. Lines left over from the first drawing would raise the count.
    EXPECT_EQ(graph->canvas()->transform().childCount(), 2 + 5 + 10 + static_cast<int>(large.size()))
        << "drawing again replaces the lines drawn before";
}

TEST(LineGraphFigures, AutoTopAndAxisValues) {
    // The lowest possible value still gives the minimum top of 200, so a chart without positive
    // figures keeps a usable scale.
    EXPECT_EQ(LineGraph::AutoTop(std::numeric_limits<int64_t>::min()), 200);
    EXPECT_EQ(LineGraph::AutoTop(100), 200);
    EXPECT_EQ(LineGraph::AutoTop(999), 1000);
    EXPECT_EQ(LineGraph::AutoTop(3456), 4000);
    // The next step up would be ten quintillion, past what int64_t holds, so the top stops at the
    // type's maximum.
    EXPECT_EQ(LineGraph::AutoTop(9'200'000'000'000'000'000), std::numeric_limits<int64_t>::max()) << "no overflow";

    // Formatting needs no drawing: the axis top, set by hand for each case, is enough.
    LineGraph g;
    struct Case {
        int64_t top, value;
        const char* text;
    };
    for (const Case c :
         {Case{200, 100, "100"}, Case{200, -200, "-200"}, Case{1000, 500, "0.5K"}, Case{1000, -500, "-0.5K"},
          Case{3000, 1500, "1.5K"}, Case{4'000'000, -4'000'000, "-4M"}, Case{5'000'000'000, 2'500'000'000, "2.5B"},
          Case{2'000'000'000'000, 1'000'000'000'000, "1T"}}) {
        // The unit follows the axis top, not the value, so one axis does not mix units: 500 reads
        // "0.5K" under a top of 1000, while 100 under 200 stays plain.
        g.axisTop = c.top;
        EXPECT_EQ(g.FormatAxisValue(c.value), c.text) << c.top << " " << c.value;
    }

    // Money is charted in dollars: a company worth 197,760 thousand reads near
    // $200M, as its figure "$197M" does beside the chart.
    g.moneyAxis = true;
    for (const Case c : {Case{200'000'000, 200'000'000, "$200M"}, Case{200'000'000, 100'000'000, "$100M"},
                         Case{200'000'000, -100'000'000, "-$100M"}, Case{4'000'000, 2'613'000, "$2.6M"},
                         Case{3'000'000'000'000, 1'500'000'000'000, "$1.5T"}, Case{400'000, 260'000, "$260K"},
                         Case{2'000, -1'500, "-$1.5K"}, Case{200, 100, "$100"}}) {
        g.axisTop = c.top;
        EXPECT_EQ(g.FormatAxisValue(c.value), c.text) << c.top << " " << c.value;
    }
}

// ---- the chart panel ----

class ChartPanelTest : public LineGraphTest {
protected:
    // The series is chosen before the panel opens, since the panel takes it from the world state.
    // Returns null when the prefab does not open.
    ChartPanel* Open(int series) {
        gm->screens.chartSeries = series;
        GameObject* root = UiHarness::Open(ChartPanel::PrefabPath);
        UiHarness::Step(2);  // start, then the frame after
        return root ? root->GetComponent<ChartPanel>() : nullptr;
    }
};

TEST_F(ChartPanelTest, AnEmptyHistoryDrawsAnEmptyChart) {
    // A company without freight: no month of the history holds a figure.
    ChartPanel* panel = Open(2);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->graph);
    // No points is a valid chart: the axis falls back to its minimum top and no series line is
    // drawn.
    EXPECT_EQ(panel->graph->pointCount, 0);
    EXPECT_EQ(panel->graph->axisTop, 200);
    EXPECT_TRUE(Named(SegmentsOf(*panel->graph), "Series").empty());
    EXPECT_EQ(UiHarness::TextOf("ChartPanel/Card/Title"), "Freight \xe2\x80\x93 month by month");
}

TEST_F(ChartPanelTest, AYoungCompanyShowsOnlyTheMonthsItHasLived) {
    gm->selection.viewedCompany = 2;
    auto& history = gm->companies[2].valueHistory;  // newest first
    history.fill(0);
    // Entry 0 is the newest month at 3'000'000 and entry 6 the oldest at 3'006'000. The zeros
    // after it are months before the company existed and must not count as points.
    for (int i = 0; i < 7; ++i) history[static_cast<size_t>(i)] = 3'000'000 + 1000 * i;
    ChartPanel* panel = Open(0);
    ASSERT_TRUE(panel && panel->graph);
    EXPECT_EQ(panel->graph->pointCount, 7);
    // Oldest first, in thousandths: past 2^31 without loss.
    EXPECT_EQ(gm->screens.chartBuffer[0][0], 3'006'000'000);
    // The panel reverses the history and multiplies by 1000, so the newest figure ends up last, at
    // index 6.
    EXPECT_EQ(gm->screens.chartBuffer[0][6], 3'000'000'000);
    EXPECT_EQ(panel->graph->axisTop, 4'000'000'000);
    EXPECT_EQ(Named(SegmentsOf(*panel->graph), "Series").size(), 6u);
    EXPECT_EQ(Named(SegmentsOf(*panel->graph), "MonthTick").size(), 1u);
}

TEST_F(ChartPanelTest, LinesShowOverAnOpaqueFrameAndClosingLeavesOtherLines) {
    // This line lives on the shared line canvas, outside the panel, to show that closing the chart
    // clears only the chart's own lines.
    Line2D* arc = engine::LineKit::MakeLine("RouteArc", {{10, 10}, {200, 300}}, 3);
    arc->Draw();
    // A handle turns false once its object is destroyed, so it can be tested after closing, when a
    // raw pointer could dangle.
    engine::Handle<Line2D> arcHandle = arc->handle<Line2D>();
    for (int i = 0; i < 60; ++i) gm->companies[0].passengerHistory[static_cast<size_t>(i)] = 500 + i;
    ChartPanel* panel = Open(1);
    ASSERT_TRUE(panel && panel->graph);

    // The frame is opaque; the lines are drawn after it, so they stay in sight.
    const auto drawn = engine::CollectVisibleGraphics();
    // Gives the place in the drawing order; a later place is drawn on top. A graphic missing from
    // the list gets the list's size, so a frame that is not drawn fails the comparison below.
    auto order = [&](const engine::Graphic* g) {
        return std::find_if(drawn.begin(), drawn.end(), [&](const auto& v) { return v.graphic == g; }) - drawn.begin();
    };
    EXPECT_EQ(panel->frame->color().a, 1.0f);
    const auto frameAt = order(panel->frame);
    int linesAfter = 0;
    for (const auto& v : drawn)
        if (dynamic_cast<const Line2D*>(v.graphic) && v.graphic->transform().IsChildOf(&panel->frame->transform())) {
            EXPECT_GT(order(v.graphic), frameAt);
            ++linesAfter;
        }
    // Comparing the counts catches lines that were made but are not visible, which the loop alone
    // would pass over.
    EXPECT_EQ(linesAfter, static_cast<int>(SegmentsOf(*panel->graph).size()));

    // Taken before the click, because the panel and its graph are gone afterwards.
    engine::Handle<GameObject> lines = panel->graph->canvas()->handle();
    ASSERT_TRUE(UiHarness::Click("ChartPanel/Card/CloseButton"));
    UiHarness::Step();
    EXPECT_EQ(UiHarness::Find("ChartPanel"), nullptr);
    EXPECT_FALSE(lines) << "the chart's own lines go with it";
    EXPECT_TRUE(arcHandle) << "the shared line canvas and its lines stay";
    EXPECT_EQ(engine::LineKit::SharedCanvas(), &arc->transform().parent()->gameObject());
}

}  // namespace
