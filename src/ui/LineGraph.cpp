#include "ui/LineGraph.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/LineKit.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr int Rows = GameConstants::ChartSeriesCount;
constexpr int Columns = GameConstants::HistoryMonths;

// The colours of the rows when more than one is drawn, by row index.
Color RowColour(int row) {
    constexpr float l = 128.0f / 255.0f;
    switch (row) {
        case 0:
            return {l, l, 1, 1};  // light blue
        case 1:
            return {l, 1, l, 1};  // light green
        case 2:
            return {1, l, l, 1};  // light red
        case 3:
            return {1, 1, l, 1};  // light yellow
        default:
            return {l, 1, 1, 1};  // light cyan
    }
}

void PlaceLabel(engine::Text* label, Vector2 at) {
    if (label) label->rectTransform()->SetAnchoredPosition(at);
}

}  // namespace

LineGraph::LineGraph() {
    scale = (static_cast<float>(engine::Screen::width()) / 1280.0f +
             static_cast<float>(engine::Screen::height()) / 960.0f) *
            0.5f;
}

GameObject* LineGraph::canvas() const { return canvas_.get(); }

int64_t LineGraph::AutoTop(int64_t largest) {
    const int64_t m = std::max<int64_t>(largest, 100);
    int64_t unit = 100;
    while (unit <= m / 10) unit *= 10;  // the largest power of ten not above m
    const int64_t steps = m / unit + 1;
    if (steps > std::numeric_limits<int64_t>::max() / unit) return std::numeric_limits<int64_t>::max();
    return unit * steps;
}

std::string LineGraph::FormatAxisValue(int64_t value) const {
    if (!moneyAxis) return InUnits(axisTop, value);
    // The axis is in dollars, the sign before the currency as on every money figure.
    const std::string shown = InUnits(axisTop, value);
    return shown.starts_with('-') ? fmt::format("-${}", shown.substr(1)) : fmt::format("${}", shown);
}

std::string LineGraph::InUnits(int64_t top, int64_t value) {
    struct Unit {
        int64_t size;
        std::string_view suffix;
    };
    static constexpr Unit units[] = {{1'000'000'000'000, TrillionsSuffix},
                                     {1'000'000'000, BillionsSuffix},
                                     {1'000'000, MillionsSuffix},
                                     {1'000, ThousandsSuffix}};
    for (const Unit& u : units) {
        if (top < u.size) continue;
        const int64_t whole = value / u.size;
        const int64_t tenths = (value % u.size) / (u.size / 10);
        if (tenths == 0) return fmt::format("{}{}", whole, u.suffix);
        // Truncated toward zero like the whole part; the sign is written once.
        return fmt::format("{}{}.{}{}", value < 0 ? "-" : "", whole < 0 ? -whole : whole, tenths < 0 ? -tenths : tenths,
                           u.suffix);
    }
    return fmt::format("{}", value);
}

void LineGraph::MakeLabels(GameObject& canvas) {
    // Font sizes follow the window as the line widths do: `scale` is in window
    // pixels, a label's size in canvas units.
    const float fontScale = scale / engine::Canvas::ScaleFactor();
    const int size = std::max(1, static_cast<int>(static_cast<float>(Theme::SmallSize) * fontScale));
    auto make = [&](const std::string& name, Vector2 pivot, Vector2 box, engine::TextAnchor align) {
        engine::Text* t = UiKit::Label(canvas, name, "", size, Theme::OnDark, align);
        t->rectTransform()->Place({0.5f, 0.5f}, pivot, {0, 0}, box);
        t->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
        return t;
    };
    axisEndLabel = make("AxisEndLabel", {1, 0}, {240, 30}, engine::TextAnchor::LowerRight);
    cornerLabel = make("CornerLabel", {0, 0}, {400, 30}, engine::TextAnchor::LowerLeft);
    for (int k = 0; k < ValueLabelCount; ++k)
        valueLabels[static_cast<size_t>(k)] =
            make(fmt::format("ValueLabel{}", k), {1, 0.5f}, {120, 30}, engine::TextAnchor::MiddleRight);
    for (int i = 0; i < MonthLabelCount; ++i)
        monthLabels[static_cast<size_t>(i)] =
            make(fmt::format("MonthLabel{}", i), {0.5f, 1}, {80, 30}, engine::TextAnchor::UpperCenter);
}

engine::Line2D* LineGraph::AddLine(const char* name, Vector2 from, Vector2 to, Color colour, float width) {
    GameObject* c = canvas_.get();
    const engine::RectTransform* rt = c->rectTransform();
    const engine::Vector3 a = rt->TransformPoint({from.x, from.y, 0});
    const engine::Vector3 b = rt->TransformPoint({to.x, to.y, 0});
    engine::Line2D* line = engine::LineKit::MakeLine(name, {{a.x, a.y}, {b.x, b.y}}, width, c);
    line->SetColor(colour);
    lines.push_back(line);
    return line;
}

void LineGraph::Draw(const GameManager& manager, engine::RectTransform& frame) {
    GameObject* c = canvas_.get();
    if (c && !c->transform().IsChildOf(&frame)) c = nullptr;  // a new frame: a canvas of its own there
    if (!c) {
        c = GameObject::CreateUI(std::string(CanvasName), &frame.transform());
        c->AddComponent<engine::Canvas>();  // nested: stretched over the frame, drawn after it
        canvas_ = c->handle();
        MakeLabels(*c);
    } else {
        // Drawing again replaces the lines drawn before.
        for (int i = c->transform().childCount() - 1; i >= 0; --i) {
            GameObject& child = c->transform().GetChild(i)->gameObject();
            if (child.GetComponent<engine::Line2D>()) GameObject::Destroy(&child);
        }
    }
    c->transform().SetAsLastSibling();
    lines.clear();

    // The rows and points the chart buffer holds; anything past it is left out.
    const int first = std::clamp(firstSeries, 0, Rows - 1);
    const int last = std::clamp(firstSeries + seriesCount, first, Rows);
    const int points = std::clamp(pointCount, 0, Columns);
    if (first != firstSeries || last != firstSeries + seriesCount || points != pointCount)
        engine::Debug::LogWarning(fmt::format("line graph: rows {}+{} and {} points asked, rows {}..{} and {} drawn",
                                              firstSeries, seriesCount, pointCount, first, last - 1, points));
    const int perTick = pointsPerTick > 0 ? pointsPerTick : points + 1;  // none: no ticks

    // The frame, in the canvas's own units.
    const engine::Rect r = c->rectTransform()->rect();
    origin = r.min();
    const float W = r.width, H = r.height;
    const float sx = 1.0f;
    const float sy = engine::Canvas::ReferenceSize().y / 960.0f;

    // The range of the data and of the axis.
    int64_t largest = std::numeric_limits<int64_t>::min();
    int64_t smallest = std::numeric_limits<int64_t>::max();
    for (int row = first; row < last; ++row)
        for (int j = 0; j < points; ++j) {
            const int64_t v = manager.screens.chartBuffer[static_cast<size_t>(row)][static_cast<size_t>(j)];
            largest = std::max(largest, v);
            smallest = std::min(smallest, v);
        }
    axisTop = fixedTop != 0 ? fixedTop : AutoTop(largest);
    axisBottom = smallest < 1 ? smallest : 0;

    // Layout.
    const float topY = origin.y + H - 70 * sy;
    const float bottomY = origin.y + 60 * sy;
    const double share =
        static_cast<double>(axisTop) / (static_cast<double>(axisTop) - static_cast<double>(axisBottom));
    const float zeroY = topY + (bottomY - topY) * static_cast<float>(share);
    // The value labels stand left of the axis; the margin grows to hold the
    // widest of them, so that none runs out of the frame.
    auto valueText = [&](int k) {
        return k == 2 ? std::string(ZeroText) : FormatAxisValue(-static_cast<int64_t>(k - 2) * (axisTop / 2));
    };
    float widest = 0;
    if (engine::Text* probe = valueLabels[0]) {
        const std::string kept = probe->text();
        for (int k = 0; k < ValueLabelCount; ++k) {
            probe->SetText(valueText(k));
            widest = std::max(widest, probe->preferredWidth());
        }
        probe->SetText(kept);
    }
    const float leftX = origin.x + std::max(40 * sx, widest + 16 * sx);
    const float rightX = origin.x + W - 30 * sx;

    // Captions.
    if (axisEndLabel) axisEndLabel->SetText(axisEndText);
    PlaceLabel(axisEndLabel, {rightX - 30 * sx, zeroY + 16 * sy});
    if (cornerLabel) cornerLabel->SetText(cornerText);
    PlaceLabel(cornerLabel, {leftX, topY - 40 * sy + 30});

    // The value axis and the zero line.
    const float axisW = std::max(axisWidth * scale, 1.0f);
    AddLine("ValueAxis", {leftX, topY}, {leftX, bottomY}, axisColor, axisW);
    AddLine("ZeroLine", {leftX, zeroY}, {rightX + 5 * sx, zeroY}, axisColor, axisW);

    // Month ticks.
    const float dx = points > 0 ? (rightX - leftX) / static_cast<float>(points) : 0.0f;
    const int ticks = std::min(points / perTick, MonthLabelCount);
    for (int i = 0; i < ticks; ++i) {
        const float x = leftX + dx * static_cast<float>(perTick) * static_cast<float>(i + 1);
        AddLine("MonthTick", {x, zeroY}, {x, zeroY - 6 * sy}, Color::white(), 2);
        PlaceLabel(monthLabels[static_cast<size_t>(i)], {x, zeroY - 10 * sy});
    }
    for (int i = 0; i < MonthLabelCount; ++i)
        if (engine::Text* label = monthLabels[static_cast<size_t>(i)]) label->gameObject().SetActive(i < ticks);

    // Value ticks and labels: the top, half of it, zero, and as far below
    // the zero line, wherever that is still on the chart.
    const float half = (topY - zeroY) * 0.5f;
    for (int k = 0; k < ValueLabelCount; ++k) {
        engine::Text* label = valueLabels[static_cast<size_t>(k)];
        const float y = zeroY - half * static_cast<float>(k - 2);
        if (y >= bottomY - 0.01f) {
            AddLine("ValueTick", {leftX, y}, {leftX - 6 * sx, y}, Color::white(), 2);
            if (label) {
                label->SetText(valueText(k));
                PlaceLabel(label, {leftX - 10 * sx, y});
            }
        } else if (label) {
            label->SetText("");
        }
    }

    // Month labels: the newest point is the month before the current one.
    int year = manager.currentMonth / 12 + 1960;
    int month = manager.currentMonth % 12;
    if (month <= 0) {
        month += 12;
        --year;
    }
    for (int k = points; k >= 1; --k) {
        if (k % perTick == 0 && k / perTick - 1 < MonthLabelCount)
            if (engine::Text* label = monthLabels[static_cast<size_t>(k / perTick - 1)])
                label->SetText(month > perTick ? fmt::format("{}", month)
                                               : fmt::format("{}/{:02}", month, ((year % 100) + 100) % 100));
        if (--month < 1) {
            month = 12;
            --year;
        }
    }

    // One line of segments per row.
    const float seriesW = std::max(lineWidth * scale, 1.0f);
    for (int row = first; row < last; ++row) {
        const Color colour = last - first == 1 ? seriesColor : RowColour(row);
        auto at = [&](int j) {
            const auto v =
                static_cast<float>(manager.screens.chartBuffer[static_cast<size_t>(row)][static_cast<size_t>(j)]);
            return Vector2{leftX + dx * static_cast<float>(j + 1),
                           zeroY + (topY - zeroY) * v / static_cast<float>(axisTop)};
        };
        for (int j = 1; j < points; ++j) AddLine("Series", at(j - 1), at(j), colour, seriesW);
    }

    // Every line is drawn once; they stay on the canvas.
    for (engine::Line2D* line : lines) line->Draw();
    lines.clear();
}
