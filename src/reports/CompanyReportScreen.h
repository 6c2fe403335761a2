#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Coroutine.h"
#include "state/TextTable.h"
#include "ui/ScreenPaths.h"

namespace engine {
class Text;
}

class GameManager;

// The month's report of the viewed company: month-end cash, company value,
// passengers and freight, each against last month with an arrow, the month's
// result and the regional and overall standing. The four figures count from
// last month's value to this month's over about CountSteps frames, their
// changes counting up from 0 beside them.
class CompanyReportScreen : public engine::Behaviour {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::CompanyReport;
    static constexpr std::string_view TablePrefix = "CompanyReport";
    static constexpr int SortingOrder = 80;
    enum Arrow { Rise = 0, Fall = 1, Same = 2 };
    enum FigureIndex { Cash, Value, Passengers, Freight, FigureCount };

    // One counting figure: shown goes from before to now by step per frame,
    // change from 0 to the size of now - before.
    struct Figure {
        int64_t now = 0, before = 0;
        int64_t shown = 0, shownChange = 0, step = 0;
        bool moving = false;
    };
    static void StartCount(Figure& f, int steps);
    // One frame of the count; false once the figure has arrived (and stopped).
    static bool CountStep(Figure& f);

    int countSteps = 60;
    GameManager* manager = nullptr;
    std::array<engine::Text*, 8> captionLabels{};
    std::array<engine::Text*, FigureCount> valueLabels{}, arrowLabels{}, changeLabels{};
    engine::Text* resultLabel = nullptr;
    std::array<engine::Text*, 6> regionLabels{};
    std::array<engine::Text*, 6> regionCaptions{};
    engine::Text* overallLabel = nullptr;
    engine::Text* closeLabel = nullptr;
    std::array<Figure, FigureCount> figures{};
    std::array<int, FigureCount> arrows{};

    void Start() override;
    void Fill();
    void StartCount();
    // An operation with nothing to do, for a button that needs a target.
    void Idle() {}
    void Close();

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    engine::Coroutine CountUp();
    void ShowFigure(int i);
    TextTable table_;
};
