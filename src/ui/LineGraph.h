#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Line2D;
class RectTransform;
class Text;
}  // namespace engine

class GameManager;

// A line chart of one to four monthly series of GameManager::screens.chartBuffer
// (column 0 the oldest month) inside a rectangle of the interface: a value
// axis with five value labels, a zero line with month ticks and labels, two
// captions and one polyline per series. The caller constructs it, sets the
// fields and calls Draw once.
//
// The lines and labels live on a line canvas of the graph's own, made inside
// the frame it is drawn into: they are drawn over the frame (an opaque frame
// never hides them), they go when the frame's screen is destroyed, and no
// other user's lines (the globe's route arcs on the shared canvas) are touched.
// The layout is in canvas units of that canvas, so the chart keeps its shape
// when the window changes size.
class LineGraph {
public:
    // The fixed texts of the axes.
    static constexpr std::string_view ZeroText = "0";
    static constexpr std::string_view TrillionsSuffix = "T";
    static constexpr std::string_view BillionsSuffix = "B";
    static constexpr std::string_view MillionsSuffix = "M";
    static constexpr std::string_view ThousandsSuffix = "K";
    static constexpr std::string_view CanvasName = "GraphLines";
    static constexpr int ValueLabelCount = 5;
    static constexpr int MonthLabelCount = 10;

    // ---- set by the caller ----
    int firstSeries = 0;
    int seriesCount = 1;
    int pointCount = 0;
    int pointsPerTick = 6;
    // The value at the top of the axis; 0: the next round figure above the data.
    int64_t fixedTop = 0;
    engine::Color seriesColor = engine::Color::white();
    engine::Color axisColor = engine::Color::white();
    float lineWidth = 1;  // before scaling
    float axisWidth = 1;  // before scaling
    std::string axisEndText;
    std::string cornerText;
    // The rows hold money in dollars (a thousand to each of the game's money
    // units): the value labels show it in its unit, with the sign before the
    // currency ("-$2.5K", "$300M").
    bool moneyAxis = false;

    // ---- set by the constructor ----
    // Window pixels per reference unit of a 1280 x 960 screen: line widths are scaled by it.
    float scale = 1;

    // ---- made by the first Draw ----
    engine::Text* axisEndLabel = nullptr;
    engine::Text* cornerLabel = nullptr;
    std::array<engine::Text*, ValueLabelCount> valueLabels{};
    std::array<engine::Text*, MonthLabelCount> monthLabels{};

    // ---- set by Draw ----
    std::vector<engine::Line2D*> lines;  // emptied once drawn; the lines stay on the canvas
    engine::Vector2 origin;              // lower-left corner of the frame, canvas units
    int64_t axisTop = 0;
    int64_t axisBottom = 0;

    LineGraph();

    // Draws the configured rows into the frame's rectangle. Drawing again
    // replaces what the graph drew before. Rows and points outside the chart
    // buffer are left out (logged).
    void Draw(const GameManager& manager, engine::RectTransform& frame);

    // An axis value in the unit the top of the axis calls for: trillions,
    // billions, millions or thousands with their suffix, one decimal where the
    // figure is not whole in that unit (500 on a 1,000 axis is 0.5K), or the
    // plain figure below 1,000. On a money axis the same in dollars, or with
    // cents while the top is below ten dollars.
    std::string FormatAxisValue(int64_t value) const;

    // The value at the top of the axis for data whose largest value is
    // `largest`: the next multiple of the largest power of ten not above it
    // (at least 100 is assumed), capped at the largest long.
    static int64_t AutoTop(int64_t largest);

    // The graph's line canvas (inside the frame); nullptr before the first
    // Draw and once its frame is gone.
    engine::GameObject* canvas() const;

private:
    static std::string InUnits(int64_t top, int64_t value);
    void MakeLabels(engine::GameObject& canvas);
    engine::Line2D* AddLine(const char* name, engine::Vector2 from, engine::Vector2 to, engine::Color colour,
                            float width);

    engine::Handle<engine::GameObject> canvas_;
};
