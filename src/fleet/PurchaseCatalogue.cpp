#include "fleet/PurchaseCatalogue.h"

#include <algorithm>

#include "fleet/AircraftOrder.h"
#include "state/GameManager.h"

namespace {

bool OnSale(const GameManager& gm, int32_t type) {
    return gm.aircraftTypes.Contains(type) &&
           AircraftOrder::OnSale(gm.aircraftTypes[static_cast<std::size_t>(type)], gm.currentMonth);
}

PurchaseCatalogue::Cell CellOf(const GameManager& gm, int32_t type) {
    if (!gm.aircraftTypes.Contains(type)) return {};
    const AircraftType& t = gm.aircraftTypes[static_cast<std::size_t>(type)];
    return {t.groupIndex, t.seriesIndex};
}

int32_t TypeCount(const GameManager& gm) { return static_cast<int32_t>(gm.aircraftTypes.size()); }

}  // namespace

std::array<int32_t, PurchaseCatalogue::GroupCount> PurchaseCatalogue::GroupCounts(const GameManager& gm) {
    std::array<int32_t, GroupCount> counts{};
    for (int32_t a = 0; a < TypeCount(gm); ++a) {
        const int32_t g = gm.aircraftTypes[static_cast<std::size_t>(a)].groupIndex;
        if (OnSale(gm, a) && g >= 0 && g < GroupCount) ++counts[static_cast<std::size_t>(g)];
    }
    return counts;
}

std::vector<int32_t> PurchaseCatalogue::Groups(const GameManager& gm) {
    std::vector<int32_t> groups;
    const auto counts = GroupCounts(gm);
    for (int32_t g = 0; g < GroupCount; ++g)
        if (counts[static_cast<std::size_t>(g)] > 0) groups.push_back(g);
    return groups;
}

bool PurchaseCatalogue::HasTab(const GameManager& gm, int32_t group, int32_t series) {
    if (group < 0 || group >= GroupCount || series < 0 || series >= SeriesCount) return false;
    if (gm.labelGrid[static_cast<std::size_t>(group)][static_cast<std::size_t>(series)].empty()) return false;
    return !TypesOf(gm, {group, series}).empty();
}

std::vector<int32_t> PurchaseCatalogue::Tabs(const GameManager& gm, int32_t group) {
    std::vector<int32_t> tabs;
    for (int32_t s = 0; s < SeriesCount; ++s)
        if (HasTab(gm, group, s)) tabs.push_back(s);
    return tabs;
}

std::vector<int32_t> PurchaseCatalogue::TypesOf(const GameManager& gm, Cell cell) {
    std::vector<int32_t> types;
    for (int32_t a = 0; a < TypeCount(gm); ++a)
        if (OnSale(gm, a) && CellOf(gm, a) == cell) types.push_back(a);
    return types;
}

std::vector<int32_t> PurchaseCatalogue::LeaseList(const GameManager& gm) {
    std::vector<int32_t> types;
    for (int32_t a = 0; a < TypeCount(gm); ++a)
        if (AircraftOrder::OfferedForLease(gm.aircraftTypes[static_cast<std::size_t>(a)], gm.currentMonth))
            types.push_back(a);
    return types;
}

std::string PurchaseCatalogue::GroupName(const GameManager& gm, int32_t group) {
    for (int32_t a = 0; a < TypeCount(gm); ++a) {
        const AircraftType& t = gm.aircraftTypes[static_cast<std::size_t>(a)];
        if (t.groupIndex == group) return t.name.substr(0, t.name.find(' '));
    }
    return {};
}

void PurchaseCatalogue::SetTutorialTarget(GameManager& gm) {
    auto target = [&gm](int32_t type) {
        gm.tutorialPending = type;
        const std::vector<int32_t> cell = TypesOf(gm, CellOf(gm, type));
        gm.tutorialArg = static_cast<int32_t>(std::find(cell.begin(), cell.end(), type) - cell.begin());
    };
    for (int32_t type : {TutorialType, TutorialFallbackType})
        if (OnSale(gm, type)) return target(type);
    // A period that sells neither: the tutorial would name a card the screen
    // does not show, and the player could buy nothing.
    for (int32_t g = 0; g < GroupCount; ++g)
        for (int32_t s = 0; s < SeriesCount; ++s) {
            if (!HasTab(gm, g, s)) continue;
            for (int32_t type : TypesOf(gm, {g, s}))
                if (gm.aircraftTypes[static_cast<std::size_t>(type)].cabinClasses > 0) return target(type);
        }
    target(TutorialFallbackType);
}

PurchaseCatalogue::Cell PurchaseCatalogue::InitialSelection(const GameManager& gm) {
    if (gm.tutorialActive) return CellOf(gm, gm.tutorialPending);
    if (gm.order.returnToPurchaseList) return CellOf(gm, gm.selection.aircraftType);
    for (int32_t g = 0; g < GroupCount; ++g)
        for (int32_t s = 0; s < SeriesCount; ++s)
            if (HasTab(gm, g, s)) return {g, s};
    return {};
}
