#pragma once

#include <array>
#include <string>
#include <string_view>

#include "state/TextTable.h"
#include "ui/PanelBase.h"
#include "ui/ScreenPaths.h"

namespace engine {
class Text;
}  // namespace engine

class GameManager;

// A small notice about the route being planned: its airports, in the order
// of the plan (a stop between them when it has one), and what comes next.
// It moves the tutorial on when the tutorial waits for it. Closing it raises
// the HUD's reward badge when the player's routes have reached a milestone
// not yet claimed; it never takes the badge down.
class InfoHintPanel : public PanelBase {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::RouteNotice;
    static constexpr std::string_view TablePrefix = "RouteNotice";
    static constexpr std::string_view Separator = " \xe2\x80\x94 ";  // an em dash between spaces
    static constexpr int SortingOrder = 90;

    std::array<engine::Text*, 3> captionLabels{};
    engine::Text* routeLabel = nullptr;
    engine::Text* closeLabel = nullptr;
    TextTable table;

    void Start() override;
    void ShowRoute();
    void Close();

    // The planned airports' names, in plan order.
    static std::string RouteText(const GameManager& gm);

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;
};
