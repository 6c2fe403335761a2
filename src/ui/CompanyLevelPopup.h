#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "persistence/GameCenterLink.h"
#include "state/TextTable.h"
#include "ui/PanelBase.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

// The small window at the start of every month of play (registry slot 11):
// the date and the months left in the game period; it raises the player's
// company level by one when the company value has passed the next threshold,
// reports the value to the leaderboard, and once the period is over leads to
// the end-of-period window.
class CompanyLevelPopup : public PanelBase {
public:
    static constexpr std::string_view PrefabPath = "ui/CompanyLevelPopup";
    // Its texts: this prefix and the language index.
    static constexpr std::string_view LevelTablePrefix = "LevelPopup";
    static constexpr std::string_view LeaderboardId = GameCenterLink::LeaderboardId;
    static constexpr std::string_view FadeInRoutine = "FadeIn";
    static constexpr std::string_view FadeOutRoutine = "FadeOut";
    static constexpr int MonthsShown = 120;

    engine::CanvasGroup* fader = nullptr;
    std::array<engine::GameObject*, 2> contentPanels{};
    engine::RectTransform* dateBlock = nullptr;
    std::array<engine::Text*, 2> dateTexts{};
    engine::Text* remainingText = nullptr;
    engine::Text* levelUpText = nullptr;
    std::array<int, 25> newLevels{};
    std::optional<TextTable> levelTable;

    void Start() override;
    void OnDestroy() override;
    const engine::MessageTable& Messages() const override;

    void ComputeLevel();
    void Layout();
    void TapToClose();
    void ShowOrClose();
    void Close();

    // The level after a month: one above `level` when `value` has passed the
    // next threshold (one level a month at most), else `level`.
    static int NextLevel(int level, int64_t value);
    // The months-left line for month m of a period ending at e: which text
    // and the number it shows (the count of months, or none).
    enum class Remaining { None, MonthsLeft, LastMonth, PeriodEnds };
    static Remaining RemainingFor(int month, int endMonth);

    // The registered window, if any.
    static CompanyLevelPopup* instance();
    static void RegisterPrefab();

private:
    engine::Coroutine FadeIn();
    engine::Coroutine FadeOut();
    // Leaves the registry slot and goes; the one way the window ends.
    void DestroyWindow();
    std::string Text(std::string_view key, std::string_view fallback) const;
};
