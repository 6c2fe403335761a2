#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "actions/company/MilestoneTerms.h"
#include "state/TextTable.h"
#include "ui/PanelBase.h"
#include "ui/ScreenPaths.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The milestones of the player's airline: three tracks of five (its routes,
// last month's passengers, last month's freight). A claimed milestone shows
// its threshold and a mark; the first reached one that is not claimed offers
// its reward; the first one not reached shows how far the figure has come.
// A claim pays the reward with a burst of sparks. The HUD's reward badge,
// which opens the grid, shows while a claim is waiting and goes when the
// grid closes with none left.
class MilestoneRewardScreen : public PanelBase {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::MilestoneRewards;
    static constexpr std::string_view TablePrefix = "Milestones";
    static constexpr std::string_view ProgressSeparator = " / ";
    static constexpr int SortingOrder = 80;
    static constexpr int Tracks = MilestoneTerms::Tracks;
    static constexpr int Milestones = MilestoneTerms::Milestones;
    // How a cell shows: open (in the colour of its track), reached but not to
    // be claimed yet (white), and claimed or to be claimed now (highlighted).
    enum class Look { Open, Reached, Highlighted };

    struct Cell {
        engine::GameObject* root = nullptr;
        engine::Image* image = nullptr;
        engine::Text* label = nullptr;
        engine::Text* rewardLabel = nullptr;
        engine::GameObject* doneMarker = nullptr;
        engine::Button* claimButton = nullptr;
        Look look = Look::Open;
    };

    engine::Text* titleText = nullptr;
    std::array<engine::Text*, Tracks> trackTitles{};
    std::array<std::array<Cell, Milestones>, Tracks> cells{};
    engine::Button* closeButton = nullptr;
    TextTable table;
    // The cell last claimed (track x 5 + milestone), -1 before any.
    int selectedCell = -1;

    void Start() override;
    void Refresh();
    void OnClaimButton(int cell);
    void Close();

    static engine::Color LookColour(int track, Look look);

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    void Claim(int cell);
    // A short burst of sparks over the cell.
    static void Burst(engine::GameObject& cell);
};
