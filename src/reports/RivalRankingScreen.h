#pragma once

#include <array>
#include <string_view>

#include "engine/Coroutine.h"
#include "engine/Handle.h"
#include "reports/RankingRules.h"
#include "state/TextTable.h"
#include "ui/PanelBase.h"
#include "ui/PooledRows.h"
#include "ui/ScreenPaths.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// One row of the ranking: the company's place and its movement since the
// last month end, its emblem and name, the figure it is ranked by, its route
// and aircraft counts, and, on a rival's row, the mark that a tap views it.
class RankingRowView : public engine::Behaviour {
public:
    engine::Text *rankText = nullptr, *arrowText = nullptr, *changeText = nullptr;
    engine::Image* logoImage = nullptr;
    engine::Text *nameText = nullptr, *valueText = nullptr, *routeCountText = nullptr, *aircraftCountText = nullptr;
    engine::GameObject* selectButton = nullptr;
    engine::Text* selectLabel = nullptr;
    engine::Image* face = nullptr;
};

// Every company in play ranked in one of three categories (company value,
// passengers, freight), best first, with the player's own rank and movement
// at the top. The ranks are worked out anew as the screen opens (UpdateRanks)
// and compared with those of the last month end. A tap on a rival's row makes
// it the rival the HUD views and switches the view, and the screen closes.
// Sixteen pooled rows serve every company. While open it plays its own music.
class RivalRankingScreen : public PanelBase, public PooledRowSource {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::RivalRanking;
    static constexpr std::string_view TablePrefix = "RivalRanking";
    static constexpr std::string_view RowNamePrefix = "RankingRow";
    static constexpr std::string_view ListRoutineName = "BeginList";
    static constexpr int SortingOrder = 80;
    static constexpr int PoolSize = 16;
    static constexpr int RowGap = 4;
    // The marks of a movement and of a company without one.
    static constexpr std::string_view UpMark = "\xe2\x96\xb2";        // a triangle pointing up
    static constexpr std::string_view DownMark = "\xe2\x96\xbc";      // a triangle pointing down
    static constexpr std::string_view NoChangeMark = "\xe2\x80\x93";  // an en dash

    int category = RankingRules::Value;
    int activeCount = 0;
    RankingRules::Counts counts;
    PooledRows list;
    bool rowsCreated = false;

    std::array<engine::Text*, 6> captionTexts{};  // title, your rank, rank, airline, routes, aircraft
    engine::Text* monthsLeftText = nullptr;
    engine::Text* categoryTitleText = nullptr;
    engine::Text* closeLabel = nullptr;
    std::array<engine::Button*, RankingRules::Categories> categoryButtons{};
    engine::Text *playerRankText = nullptr, *playerArrowText = nullptr, *playerChangeText = nullptr;
    // The podium beside the first three places: the second and third show
    // only with a rival to stand on them.
    std::array<engine::GameObject*, 3> placeMarkers{};
    engine::AudioSource* music = nullptr;
    TextTable table;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnCategoryButton(const engine::GameObject& button);
    void Close();

    // ---- the list positions as the pool's items ----
    int ItemCount() const override { return activeCount; }
    void FillRow(engine::GameObject& row, int position) override;

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    engine::Coroutine BeginList();
    void RefreshHeader();
    void SetCaptions();
    void LayoutRows();
    void SelectTappedRow(const engine::GameObject& row);
    void ViewAndClose();
    bool playingOwnMusic_ = false;
};
