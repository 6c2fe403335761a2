#include "fleet/FleetListRules.h"

#include <algorithm>
#include <string>

#include "actions/fleet/FleetEdits.h"
#include "state/GameManager.h"

namespace {

const AircraftType* TypeOf(const GameManager& gm, const Aircraft& a) {
    return gm.aircraftTypes.Contains(a.typeIndex) ? &gm.aircraftTypes[static_cast<std::size_t>(a.typeIndex)] : nullptr;
}

int32_t FleetSize(const GameManager& gm, int company) {
    return std::min<int32_t>(gm.FleetSize(company), static_cast<int32_t>(gm.lists.fleet.positions.size()));
}

// The group of the status sort: on order, waiting, idle, flying.
int StatusGroup(const GameManager& gm, int company, const Aircraft& a) {
    return static_cast<int>(FleetListRules::StatusOf(gm, company, a));
}

}  // namespace

int FleetListRules::Company(const GameManager& gm) {
    const int c = gm.selection.viewedCompany;
    return c >= 0 && c < gm.CompanyLimit() ? c : GameConstants::PlayerCompany;
}

bool FleetListRules::OfShownKind(const GameManager& gm, const AircraftType& t) {
    return gm.routePlan.kind == 1 ? t.cabinClasses == 0 : t.cabinClasses > 0;
}

bool FleetListRules::IsListed(const GameManager& gm, const Aircraft& a) {
    if (!gm.lists.fleet.allTypes) return a.typeIndex == gm.selection.typeFilter;
    const AircraftType* t = TypeOf(gm, a);
    return t && OfShownKind(gm, *t);
}

FleetListRules::Status FleetListRules::StatusOf(const GameManager& gm, int company, const Aircraft& a) {
    if (a.deliveryMonths >= 1) return Status::OnOrder;
    if (a.deliveryMonths < 0) return Status::Waiting;
    return fleet_edits::RouteOf(gm, company, a) >= 0 ? Status::OnRoute : Status::Idle;
}

std::vector<int32_t> FleetListRules::Order(const GameManager& gm, int kind, bool descending) {
    const int company = Company(gm);
    const auto& fleet = gm.fleets[static_cast<std::size_t>(company)];
    auto at = [&](int32_t i) -> const Aircraft& { return fleet[static_cast<std::size_t>(i)]; };
    std::vector<int32_t> order;
    const int32_t n = FleetSize(gm, company);
    for (int32_t i = 0; i < n; ++i)
        if (IsListed(gm, at(i))) order.push_back(i);

    static const std::string none;
    auto typeName = [&](int32_t i) -> const std::string& {
        const AircraftType* t = TypeOf(gm, at(i));
        return t ? t->name : none;
    };
    // The route of each aircraft, looked up once per sort.
    std::vector<int32_t> route(static_cast<std::size_t>(n), -1);
    if (kind == 2)
        for (const int32_t i : order) route[static_cast<std::size_t>(i)] = fleet_edits::RouteOf(gm, company, at(i));
    auto airportName = [&](int32_t i, int end) -> const std::string& {
        const Route& r = gm.routes[static_cast<std::size_t>(company)][static_cast<std::size_t>(route[static_cast<std::size_t>(i)])];
        return gm.airports[static_cast<std::size_t>(r.airports[end])].name;
    };
    // True when aircraft a goes after aircraft b.
    auto after = [&](int32_t a, int32_t b) {
        switch (kind) {
            case 1:
                return typeName(a).compare(typeName(b)) > 0;
            case 2: {
                const int ga = StatusGroup(gm, company, at(a)), gb = StatusGroup(gm, company, at(b));
                if (ga != gb || ga != static_cast<int>(Status::OnRoute)) return ga > gb;
                const int origin = airportName(a, 0).compare(airportName(b, 0));
                return origin > 0 || (origin == 0 && airportName(a, 1).compare(airportName(b, 1)) > 0);
            }
            case 3:
                return at(a).range < at(b).range;
            case 4:
                return at(a).serviceLifeMonths < at(b).serviceLifeMonths;
            case 5:
                return at(a).bookValue < at(b).bookValue;
            case 6:
                return at(a).condition < at(b).condition;
            default:
                return false;
        }
    };
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) { return after(b, a); });
    if (descending) std::reverse(order.begin(), order.end());
    return order;
}

std::vector<int32_t> FleetListRules::Sort(GameManager& gm) {
    FleetListState& list = gm.lists.fleet;
    const std::vector<int32_t> order = Order(gm, list.sort.kind, list.sort.descending);
    std::fill_n(list.positions.begin(), FleetSize(gm, Company(gm)), 0);
    for (std::size_t rank = 0; rank < order.size(); ++rank)
        list.positions[static_cast<std::size_t>(order[rank])] = static_cast<int32_t>(rank);
    list.savedSort = list.sort;
    return order;
}

int32_t FleetListRules::AircraftAt(const GameManager& gm, int32_t position) {
    const int company = Company(gm);
    const int32_t n = FleetSize(gm, company);
    for (int32_t i = 0; i < n; ++i)
        if (gm.lists.fleet.positions[static_cast<std::size_t>(i)] == position &&
            IsListed(gm, gm.fleets[static_cast<std::size_t>(company)][static_cast<std::size_t>(i)]))
            return i;
    return -1;
}

std::vector<FleetListRules::TypeRow> FleetListRules::TypeRanking(GameManager& gm) {
    const int company = Company(gm);
    const auto& fleet = gm.fleets[static_cast<std::size_t>(company)];
    const int32_t n = FleetSize(gm, company);
    std::vector<int32_t> byType(static_cast<std::size_t>(n));
    for (int32_t i = 0; i < n; ++i) byType[static_cast<std::size_t>(i)] = i;
    std::stable_sort(byType.begin(), byType.end(), [&](int32_t a, int32_t b) {
        return fleet[static_cast<std::size_t>(a)].typeIndex < fleet[static_cast<std::size_t>(b)].typeIndex;
    });
    std::vector<TypeRow> rows;
    for (int32_t p = 0; p < n; ++p) {
        const int32_t i = byType[static_cast<std::size_t>(p)];
        gm.lists.fleet.positions[static_cast<std::size_t>(i)] = p;
        const Aircraft& a = fleet[static_cast<std::size_t>(i)];
        const AircraftType* t = TypeOf(gm, a);
        if (!t || !OfShownKind(gm, *t)) continue;
        if (rows.empty() || rows.back().type != a.typeIndex) rows.push_back({a.typeIndex});
        TypeRow& row = rows.back();
        if (a.deliveryMonths <= 0) {
            ++row.delivered;
            if (fleet_edits::RouteOf(gm, company, a) < 0) ++row.idle;
        } else {
            ++row.onOrder;
        }
        if (a.bookValue == 0) ++row.leased;
    }
    return rows;
}

void FleetListRules::AfterRemoval(GameManager& gm) {
    FleetListState& list = gm.lists.fleet;
    list.rowCount = static_cast<int32_t>(Sort(gm).size());
    if (list.shownRow >= list.rowCount) list.shownRow = 0;
}

bool FleetListRules::SelectShown(GameManager& gm) {
    const int32_t i = AircraftAt(gm, gm.lists.fleet.shownRow);
    if (i < 0) return false;
    gm.selection.aircraft = i;
    return true;
}

bool FleetListRules::SelectFirstListed(GameManager& gm) {
    const int company = Company(gm);
    const int32_t n = FleetSize(gm, company);
    for (int32_t i = 0; i < n; ++i)
        if (IsListed(gm, gm.fleets[static_cast<std::size_t>(company)][static_cast<std::size_t>(i)])) {
            gm.selection.aircraft = i;
            return true;
        }
    return false;
}

bool FleetListRules::RefitOffered(const GameManager& gm, int32_t listedCount) {
    if (gm.periodOver || listedCount <= 0 || gm.selection.viewedCompany != GameConstants::PlayerCompany) return false;
    if (gm.lists.fleet.allTypes) return gm.routePlan.kind != 1;
    return gm.aircraftTypes.Contains(gm.selection.typeFilter) &&
           gm.aircraftTypes[static_cast<std::size_t>(gm.selection.typeFilter)].cabinClasses != 0;
}

RefitFleet FleetListRules::Refit(const GameManager& gm) {
    return {gm.order.fleetThreshold, gm.lists.fleet.allTypes ? -1 : gm.selection.typeFilter};
}
