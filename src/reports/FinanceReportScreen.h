#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/Math.h"
#include "reports/ReportLayout.h"
#include "state/MonthResult.h"
#include "state/TextTable.h"
#include "ui/ScreenBase.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

// The company's monthly statement, of the viewed company: cash and assets,
// counts of routes and aircraft, passengers and freight, the fuel price and
// economy index (page 0), and the profit-and-loss account with each line's
// change from the month before (page 1). Built once when it starts; it is not
// refreshed while open. Registered in slot 9 while open.
class FinanceReportScreen : public ScreenBase {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::FinanceReport;
    static constexpr std::string_view TablePrefix = "FinanceReport";
    static constexpr int SortingOrder = 80;
    static constexpr int HelpTopic = 17;
    // The change pictures: 0 a good rise, 1 a bad fall, 2 a good fall, 3 a bad rise, 4 unchanged.
    enum Picture { GoodRise = 0, BadFall = 1, GoodFall = 2, BadRise = 3, Unchanged = 4 };
    // The widest a change text may be; the profit's change and value have their own limits.
    static constexpr float MaxChangeWidth = 70;
    static constexpr float ProfitChangeWidth = 140;
    static constexpr float ProfitValueWidth = 120;

    // The sums over the company's airports, fleet, routes and accounts. All in
    // 64 bits: a fleet of thousands of aircraft is worth more than an int holds.
    struct Totals {
        int64_t facilityDTotal = 0, maintenanceBaseCount = 0, fleetBookValue = 0, businessAssetValue = 0;
        int64_t freighterCount = 0, passengerAircraftCount = 0, freightRouteCount = 0, passengerRouteCount = 0;
        MonthResult month;
    };
    static Totals ComputeTotals(const GameManager& gm, int company);

    // How a change is shown: its picture, its magnitude (empty when unchanged)
    // and whether it takes the good colour, the loss colour or keeps its own.
    enum class Tint { Untouched, Good, Loss };
    struct ChangeLook {
        int picture = Unchanged;
        std::string text;
        Tint tint = Tint::Untouched;
    };
    static ChangeLook IncomeRule(int64_t x);
    static ChangeLook CostRule(int64_t x);
    // The statement's date: the month whose accounts were just closed; empty in month 0.
    static std::string DateText(const TextTable& table, int currentMonth);
    static float ClampedWidth(float preferred, float limit) { return preferred < limit ? preferred : limit; }

    // ---- wired in the prefab ----
    engine::RectTransform* contentRect = nullptr;
    engine::GameObject *pageZeroObjectA = nullptr, *pageZeroObjectB = nullptr;
    engine::GameObject *pageOneObjectA = nullptr, *pageOneObjectB = nullptr;
    std::array<engine::RectTransform*, 2> tabRects{};
    std::array<engine::Button*, 2> tabButtons{};
    // The tab faces: [0] the tab shown, [1] the other.
    engine::Text* dateLabel = nullptr;
    // Every caption of the screen with its key in the screen's string table.
    std::vector<std::pair<engine::Text*, std::string>> captions;

    // The lines, in the order the statement fills them.
    enum SummaryLine {
        Cash, FleetValue, BusinessAssets, OwnedAirports, FuelStock, CompanyValue, FacilitiesD, FuelSaving,
        MaintenanceBases, MaintenanceSaving, Passengers, PassengerRoutes, PassengerAircraft, Freight, FreightRoutes,
        Freighters, FuelPrice, EconomyIndex, SummaryLineCount
    };
    enum ProfitLine {
        Profit, ProfitTax, PassengerIncome, FreightIncome, BusinessIncome, OwnedAirportIncome, TotalIncome,
        AircraftSales, AircraftPurchases, Depreciation, ItemCost, FuelCost, StaffCost, FleetValueFee, SlotFees,
        FacilityCostA, FacilityCostB, MaintenanceCost, LeaseCost, TotalCosts, ProfitLineCount
    };
    std::array<ReportLayout::Line, SummaryLineCount> summary{};
    std::array<ReportLayout::Line, ProfitLineCount> profitAndLoss{};

    // ---- set by the screen ----
    TextTable captionTable;
    engine::Vector2 tabSizeZero{}, tabSizeOne{};
    int currentPage = -1;
    bool initialised = false;
    Totals totals;
    engine::Color lossColor{};
    engine::Color totalGainColor{};
    engine::Color lineGainColor{};

    void Start() override;
    void SetCaptions();
    void Refresh();
    void ShowPage(int page);
    // Charts one 60-month history: 0 company value, 1 passengers, 2 freight,
    // 3 the world economy index, any other the fuel price.
    void OpenChart(int series);
    void ShowHelp();
    void Close();
    // A figure with two decimals between a prefix and a suffix.
    static std::string FormatFloat(std::string_view prefix, std::string_view suffix, float value);

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    engine::Coroutine ResetScroll();
    void ShowChange(const ReportLayout::Line& line, const ChangeLook& look, engine::Color good, float limit);
};
