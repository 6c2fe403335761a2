#pragma once

#include <string_view>
#include <vector>

#include "persistence/GameCenterLink.h"
#include "ui/ScreenBase.h"

namespace engine {
class Text;
}

// The leaderboard view: the best company values kept on this computer, best
// first, one airline a row with the day its value was reached.
class LeaderboardScreen : public ScreenBase {
public:
    static constexpr std::string_view PrefabPath = GameCenterLink::LeaderboardViewPath;
    static constexpr int RowCount = 10;

    std::vector<engine::Text*> rankLabels;
    std::vector<engine::Text*> nameLabels;
    std::vector<engine::Text*> valueLabels;
    std::vector<engine::Text*> dateLabels;
    engine::Text* emptyLabel = nullptr;

    void Start() override { Refresh(); }
    void Refresh();
    void Close();

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;
};
