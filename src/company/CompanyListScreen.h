#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "company/CompanyListRules.h"
#include "state/TextTable.h"
#include "ui/ScreenBase.h"
#include "ui/ScreenPaths.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

// The figures of one row of the company list.
class CompanyListRowView : public engine::Behaviour {
public:
    engine::Image* emblem = nullptr;
    engine::Text *nameText = nullptr, *aircraftText = nullptr, *routesText = nullptr, *passengersText = nullptr,
                 *freightText = nullptr, *profitText = nullptr, *priceText = nullptr;
};

// The rivals open to a take-over (those the month turn marked as weak), with
// their fleets, routes, last month's traffic and result and the price of
// taking them over: 1.1 times their fleet's book value. A row's View makes
// that rival the one the HUD views and closes the list; its Take over checks
// the cash and the player's tables, asks, and takes the rival over.
class CompanyListScreen : public ScreenBase {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::CompanyList;
    static constexpr std::string_view TablePrefix = "CompanyList";
    static constexpr std::string_view RowNamePrefix = "CompanyRow";
    static constexpr std::string_view TakeOverButtonName = "TakeOverButton";
    static constexpr std::string_view ViewButtonName = "ViewButton";
    static constexpr std::string_view Separator = " / ";
    static constexpr int SortingOrder = 100;
    static constexpr int HelpTopic = 13;
    static constexpr int RowCount = CompanyListRules::MaxRows;
    // Row i stands at y = FirstRowY - RowPitch x i in the rows' parent.
    static constexpr float FirstRowY = 242;
    static constexpr float RowPitch = 60;
    // What the next Refresh does.
    enum Mode { FillList = 0, ViewRival = 1, TakeOver = 2 };

    std::array<engine::Text*, 8> headerTexts{};  // the title and the seven column heads
    engine::Text *emptyText = nullptr, *closeLabel = nullptr;
    engine::Transform* rowParent = nullptr;
    std::array<engine::GameObject*, RowCount> rows{};
    int rowCount = 0;
    int selectedRow = 0;
    std::vector<CompanyListRow> rowInfos;
    int mode = FillList;
    TextTable table;

    void Awake() override;
    void Start() override;
    void ShowList();
    void OnTakeOverButton(int row);
    void OnViewButton(int row);
    void OnHelpButton();
    void Close();
    void OnMessageYes() override;
    void OnMessageClosed() override;

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    void BuildRows();
    void FillTexts();
    void Refresh();
    void ShowRows();
};
