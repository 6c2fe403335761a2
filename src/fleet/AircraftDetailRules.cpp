/*
 * Derives what the detail screen may offer and show from an aircraft's fields and the game state,
 * changing neither; the screen asks ButtonsOf when it draws its buttons and again when sell or
 * route is pressed.
 */
#include "fleet/AircraftDetailRules.h"

#include <fmt/format.h>

#include "actions/fleet/FleetEdits.h"
#include "state/GameManager.h"
#include "state/TextTable.h"

namespace {

constexpr const char* OptionSeparator = ", ";

}  // namespace

AircraftDetailRules::Buttons AircraftDetailRules::ButtonsOf(const GameManager& gm, int company, const Aircraft& a) {
    Buttons b;
    if (company != GameConstants::PlayerCompany) return b;
    const bool flies = fleet_edits::RouteOf(gm, company, a) >= 0;
    const bool passenger = gm.aircraftTypes.Contains(a.typeIndex) &&
                           gm.aircraftTypes[static_cast<std::size_t>(a.typeIndex)].cabinClasses != 0;
    // A bookValue of 0 marks a lease; deliveryMonths is above 0 while on order, below 0 while
    // waiting and 0 once delivered.
    const bool serviceable = a.deliveryMonths == 0 && a.bookValue != 0 && a.serviceLifeMonths != 0;
    b.route = flies;
    b.cabin = serviceable && passenger;
    b.options = serviceable && !(a.engineOption == 3 && a.extraOption == 1);
    b.sell = a.deliveryMonths <= 0 && !flies && !gm.routePlan.planning && !gm.routePlan.detailFromRouteScreen;
    return b;
}

AircraftDetailRules::SellCaption AircraftDetailRules::SellCaptionOf(const Aircraft& a) {
    // Tested first, so a leased aircraft that is still waiting gets GiveBack, not SellWaiting.
    if (a.bookValue == 0) return SellCaption::GiveBack;
    return a.deliveryMonths < 0 ? SellCaption::SellWaiting : SellCaption::Sell;
}

int32_t AircraftDetailRules::MonthsSinceRefit(const GameManager& gm, const Aircraft& a) {
    // A refit in month 27 seen in month 30 gives 3; seen in month 27 itself it gives -1.
    if (a.deliveryMonths >= 1 || a.refitMonth < 1 || gm.currentMonth <= a.refitMonth) return -1;
    return gm.currentMonth - a.refitMonth;
}

std::string AircraftDetailRules::OptionsLine(const TextTable& optionNames, const std::string& none, const Aircraft& a) {
    // Engine options 1 to 3 are the options screen's rows 0 to 2; the extra option its row 3.
    std::string line;
    if (a.engineOption >= 1 && a.engineOption <= 3)
        line = optionNames.Get(fmt::format("option_name_{}", a.engineOption - 1));
    if (a.extraOption == 1) {
        if (!line.empty()) line += OptionSeparator;
        line += optionNames.Get("option_name_3");
    }
    return line.empty() ? none : line;
}
