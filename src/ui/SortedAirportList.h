#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Coroutine.h"
#include "engine/Math.h"
#include "state/TextTable.h"
#include "ui/PooledRows.h"
#include "ui/ScreenBase.h"
#include "ui/Theme.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

// A screen that lists airports in pooled rows under column heads that sort
// them. A press of a head sorts by the kind its tag holds and turns the
// direction round; the kind, the direction and the top row are kept in the
// world state, so a list opened again looks as it was left. A tap on a row is
// the list's own (OpenTappedAirport); the "?" button shows and hides a panel.
//
// A list gives its rows, its sort kinds and where the world state keeps them
// (Remembered), and paints its heads and texts; the opening, sorting, tapping,
// scrolling and closing are here.
class SortedAirportList : public ScreenBase, public PooledRowSource {
public:
    static constexpr std::string_view WindowName = "Window";
    static constexpr std::string_view OpenRoutineName = "OpenRoutine";
    static constexpr int RowGap = 6;
    static constexpr int SortingOrder = 100;
    static constexpr float ListWidth = 1152;
    static constexpr float RowFaceHeight = Theme::RowHeight - RowGap;
    // Sent, with 1, to the map view (registry slot 1) to show the airport view.
    static constexpr std::string_view MapViewShowMessage = "SetVisible";

    // The HUD switcher's HideForPopup: registers the list as the popup that
    // covers the HUD and hides the HUD. The HUD scene sets it; without a HUD
    // the list stays as it is.
    static inline std::function<void(engine::GameObject& popup)> hideHudForPopup;

    engine::Text* titleLabel = nullptr;
    engine::Text* closeLabel = nullptr;
    engine::GameObject* helpPanel = nullptr;  // shown and hidden by ToggleHelp
    engine::GameObject* window = nullptr;
    PooledRows list;
    TextTable table;
    bool ready = false;

    void Start() override;
    void Update() override;
    engine::Coroutine OpenRoutine();
    void Refresh();
    void Sort(int kind);
    void OnSortButton(const engine::GameObject& button);
    void ToggleHelp();
    void Close();
    void RememberFirstRow();
    // Covers the HUD with the list that asks (popup), shows the airport view
    // of GameManager::selection.airport on the map and stops the list's window
    // from animating.
    static void ShowAirportView(engine::GameObject& popup, engine::GameObject* window);

    // The list's own: the looks of its heads, its texts, a tap on a row.
    virtual void ShowSortLooks() = 0;
    virtual void LoadTexts() = 0;
    virtual void OpenTappedAirport(const engine::GameObject& row) = 0;

    int ItemCount() const override;
    const engine::MessageTable& Messages() const override;

    // The sheet of a list under `root`: its heading, the close button and the
    // "?" button (`helpName`), the bar of column heads (`headsName`, returned)
    // and the scroll view of the rows. The list's panel goes on `window` after.
    static engine::GameObject* BuildSheet(engine::GameObject& root, SortedAirportList& view, const std::string& helpName,
                                          const std::string& headsName);
    // The plate of the list's panel at the sheet's top right, `size` large.
    static engine::GameObject* BuildPanel(engine::GameObject& window, const std::string& name, engine::Vector2 size);

protected:
    // What a list is made of: its rows and their touched face, its sort kinds
    // (1 to sortKinds) and the name its log lines go under.
    struct Setup {
        std::string_view rowNamePrefix;
        engine::Color touchedRowFace;
        engine::GameObject* (*buildRow)(engine::Transform& parent);
        int sortKinds;
        std::string_view logName;
    };
    // Where the world state keeps the list's sort and its top row.
    struct Memory {
        int32_t& kind;
        bool& descending;
        int32_t& savedKind;
        bool& savedDescending;
        int32_t& firstRow;
    };
    explicit SortedAirportList(const Setup& setup) : setup_(setup) {}
    virtual Memory Remembered() = 0;
    // Sort kind 1 for every list: airport names in the game's language, A first.
    bool NameSortsAfter(int a, int b) const;

private:
    Setup setup_;
};
