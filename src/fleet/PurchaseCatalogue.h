#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "state/GameConstants.h"
#include "state/TutorialSteps.h"

class GameManager;

// The aircraft types on sale this month, as the purchase screen indexes them:
// by group (a maker, 0 to 12) and within a group by series (0 to 8, labelled
// by GameManager::labelGrid), and the types the lease shop offers.
class PurchaseCatalogue {
public:
    PurchaseCatalogue() = delete;

    static constexpr int32_t GroupCount = GameConstants::LabelGridRows;
    static constexpr int32_t SeriesCount = GameConstants::LabelGridColumns;
    // The tutorial's type to buy, and the one when that is not on sale.
    static constexpr int32_t TutorialType = TutorialSteps::SuggestedType;
    static constexpr int32_t TutorialFallbackType = TutorialSteps::LaterSuggestedType;

    struct Cell {
        int32_t group = 0;
        int32_t series = 0;
        bool operator==(const Cell&) const = default;
    };

    // The number of types on sale per group, and the groups that have any.
    static std::array<int32_t, GroupCount> GroupCounts(const GameManager& gm);
    static std::vector<int32_t> Groups(const GameManager& gm);
    // A series has a tab when it is labelled and a type of it is on sale.
    static bool HasTab(const GameManager& gm, int32_t group, int32_t series);
    static std::vector<int32_t> Tabs(const GameManager& gm, int32_t group);
    // The types of a cell on sale, in increasing index.
    static std::vector<int32_t> TypesOf(const GameManager& gm, Cell cell);
    // The types the lease shop lists: leasable and on sale, in increasing index.
    static std::vector<int32_t> LeaseList(const GameManager& gm);
    // The maker's name of a group: the first word of its first type's name.
    static std::string GroupName(const GameManager& gm, int32_t group);

    // The tutorial's target: type 0 when it is on sale, else type 15, else (a
    // period in which neither is sold) the first passenger type the screen
    // lists; its card position is the number of types on sale before it in
    // its cell (GameManager::tutorialPending and tutorialArg).
    static void SetTutorialTarget(GameManager& gm);
    // The cell the screen opens on: the tutorial's target type's; the type of
    // the order when the screen comes back to it (order.returnToPurchaseList);
    // else the first cell, group by group and series by series, that has a tab.
    static Cell InitialSelection(const GameManager& gm);
};
