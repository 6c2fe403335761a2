#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/Coroutine.h"
#include "state/TextTable.h"
#include "ui/LineGraph.h"
#include "ui/ScreenBase.h"
#include "ui/ScreenPaths.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

struct Route;
struct RouteDetail;

// The selected route's last 13 months over the route information screen:
// three line graphs (the monthly result, the load factor on a scale that
// always reaches 100 %, the passengers or freight carried) and beside them
// this month's three figures, each with its change against an earlier month,
// and the load factor of each seat class the route's aircraft offer. Nothing
// updates it while it is open; closing it leaves the screen below as it was.
class RouteChartScreen : public ScreenBase {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::RouteChart;
    static constexpr std::string_view TablePrefix = "RouteChart";
    static constexpr std::string_view DrawRoutineName = "DrawChartLater";
    static constexpr int SortingOrder = 110;
    static constexpr int Months = 13;
    static constexpr int GraphCount = 3;  // result, load factor, passengers
    static constexpr int ClassCount = 3;

    engine::Text* titleLabel = nullptr;
    engine::Text* closeLabel = nullptr;
    std::array<engine::Text*, GraphCount> captions{};
    std::array<engine::Text*, GraphCount> values{};
    std::array<engine::Text*, GraphCount> arrows{};
    std::array<engine::Text*, GraphCount> changes{};
    std::array<engine::Image*, GraphCount> chartAreas{};
    engine::Text* classCaption = nullptr;
    std::array<engine::GameObject*, ClassCount> classRows{};
    std::array<engine::Text*, ClassCount> classNames{};
    std::array<engine::Text*, ClassCount> classLoadFactorTexts{};
    TextTable table;
    std::array<std::unique_ptr<LineGraph>, GraphCount> graphs;

    void Start() override;
    void ShowLabels();
    void ShowFigures();
    engine::Coroutine DrawChartLater();
    // Writes the route's months into rows 0 to 2 of the chart buffer (this
    // month last) and draws the three graphs.
    void BuildChart();
    void Close();

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    const Route* ShownRoute() const;
    const RouteDetail* ShownDetail() const;  // the shown route's, or null
};
