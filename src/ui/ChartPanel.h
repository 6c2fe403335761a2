#pragma once

#include <memory>
#include <string_view>

#include "engine/Coroutine.h"
#include "state/TextTable.h"
#include "ui/LineGraph.h"
#include "ui/ScreenBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The chart window: one 60-month history, chosen by GameManager::screens.chartSeries,
// drawn as a line graph. 0 the viewed company's value, 1 its passengers, 2 its
// freight, 3 the world economy index, any other value the fuel price. Months
// before the history began (leading zeros) are left out; a history without
// any figure draws an empty chart.
class ChartPanel : public ScreenBase {
public:
    static constexpr std::string_view PrefabPath = "ui/ChartPanel";
    static constexpr std::string_view TablePrefix = "ChartPanel";
    static constexpr std::string_view DrawRoutineName = "ChartDraw";
    static constexpr std::string_view TitleSeparator = " \xe2\x80\x93 ";  // an en dash between spaces
    static constexpr int SortingOrder = 100;
    // The series of the fuel price (any number above 3 draws it).
    static constexpr int FuelPriceSeries = 4;

    int months = 60;
    engine::Image* frame = nullptr;  // the graph fills its rectangle
    engine::Text* titleLabel = nullptr;
    engine::Text* closeLabel = nullptr;
    TextTable table;
    // The graph drawn last; its lines live in the frame.
    std::unique_ptr<LineGraph> graph;

    void Start() override;
    // Copies the last `months` of a history (the numbers of chartSeries) into
    // row 0 of the chart buffer, oldest first, without the months before the
    // history began; returns how many months it holds.
    static int FillSeries(GameManager& gm, int series, int months);
    // Copies the series into row 0 of the chart buffer, oldest month first,
    // drops the leading empty months, sets the title and draws a frame later.
    void Fill();
    engine::Coroutine DrawRoutine(int count);
    void AddGraph(int count);
    void Close();

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;
};
