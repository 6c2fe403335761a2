#pragma once

#include <array>
#include <string>
#include <string_view>

#include "state/TextTable.h"
#include "ui/ScreenBase.h"

namespace engine {
class Text;
}

// The window that greets the player after a month end: the new month, the
// world economy index and the fuel price, each with its change since last
// month and a trend picture. Showing it marks the month's events as read;
// closing it stores the month as seen (PrefKey::ReportMonth) so that it does
// not come back when the HUD is rebuilt. Registered in slot 10 while open.
class MonthReportScreen : public ScreenBase {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::MonthReport;
    static constexpr std::string_view TablePrefix = "MonthReport";
    static constexpr int SortingOrder = 90;
    // The trend pictures: [0] fuel rose, [1] fuel fell, [2] unchanged, [3] economy rose, [4] economy fell.
    enum Trend { FuelRose = 0, FuelFell = 1, Unchanged = 2, EconomyRose = 3, EconomyFell = 4 };

    engine::Text* dateLabel = nullptr;
    engine::Text* economyValueLabel = nullptr;
    engine::Text* economyChangeLabel = nullptr;
    engine::Text* fuelValueLabel = nullptr;
    engine::Text* fuelChangeLabel = nullptr;
    engine::Text* economyTrendImage = nullptr;
    engine::Text* fuelTrendImage = nullptr;
    std::array<engine::Text*, 3> captionLabels{};
    engine::Text* closeLabel = nullptr;
    // The picture each line shows now (a Trend), for whoever reads the screen.
    int economyTrend = -1, fuelTrend = -1;

    void Start() override;
    void SetCaptions();
    void FillReport();
    // Closes the report: the status bar is told, the month is stored as seen,
    // the registry forgets the report and the window goes at the end of the frame.
    void SaveMonth();

    // "Month m, yyyy" of a game month, the HUD's date.
    static std::string DateText(const TextTable& table, int month);
    // The picture of a change d for a line whose rise and fall pictures are given.
    static int TrendOf(float d, int rose, int fell) { return d > 0 ? rose : d < 0 ? fell : Unchanged; }

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    TextTable table_;
    bool closed_ = false;
};
