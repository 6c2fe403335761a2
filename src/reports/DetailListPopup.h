#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Coroutine.h"
#include "state/TextTable.h"
#include "ui/PanelBase.h"
#include "ui/PooledRows.h"
#include "ui/ScreenPaths.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// A company holding slots at the airport, as the airport's company list shows it.
struct AirportCompanyRow {
    std::string companyName;
    int32_t slots = 0;
    int32_t weeklyFlights = 0;
};

class AirportCompanyRowView : public engine::Behaviour {
public:
    engine::Text *nameText = nullptr, *slotsText = nullptr, *flightsText = nullptr;
};

// The companies in play that hold slots at the airport of the airport view
// (GameManager::selection.airport), with their slots and weekly flights
// there; fifteen pooled rows serve them. One of the airport view's dialogs:
// the view holds still while it is open. Close only closes it; Back leaves
// the airport view for the map, on the player's own company.
class DetailListPopup : public PanelBase, public PooledRowSource {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::AirportCompanies;
    static constexpr std::string_view TablePrefix = "AirportCompanies";
    static constexpr std::string_view RowNamePrefix = "CompanyAtAirport";
    static constexpr std::string_view ListRoutineName = "ShowList";
    static constexpr int PoolSize = 15;
    static constexpr int RowGap = 4;

    // labelA the close button's (shared with many screens), labelB the title,
    // labelC and labelD the two figures' heads; then the company head and Back.
    engine::Text *labelA = nullptr, *labelB = nullptr, *labelC = nullptr, *labelD = nullptr;
    engine::Text *companyHead = nullptr, *backLabel = nullptr, *emptyText = nullptr;
    std::vector<AirportCompanyRow> records;
    PooledRows list;
    bool built = false;
    TextTable table;

    // The companies listed at an airport: those in play (active 1) that hold
    // slots there, or are taking some this month, in company order.
    static std::vector<AirportCompanyRow> Records(const GameManager& gm, int airport);

    void Start() override;
    void Update() override;
    void OnBackButton();
    void OnCloseButton();

    // ---- the records as the pool's items ----
    int ItemCount() const override { return static_cast<int>(records.size()); }
    void FillRow(engine::GameObject& row, int index) override;

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    engine::Coroutine ShowList();
    void LoadLabels();
    void BuildList();
};
