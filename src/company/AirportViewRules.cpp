/*
 * Turns the game state into plain values that the view and its detail panel can show, without
 * touching an engine object. The row builders, the button rules and the detail texts all start
 * from PlayerRecord and SelectedState, which replace an invalid selection by an empty record, so
 * they need no index checks of their own. The row builders also take the Words and the tank total
 * as arguments, so a caller can read both once and use them for several rows. OwnershipButtons
 * holds the ownership and business conditions, and CanTrade and CanUpgrade only read its answer,
 * so offer and permission cannot drift apart.
 */
#include "company/AirportViewRules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "actions/company/FuelTerms.h"
#include "actions/company/MilestoneTerms.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/NumberFormat.h"
#include "state/TextTable.h"
#include "state/TutorialSteps.h"

namespace {

constexpr int Player = GameConstants::PlayerCompany;
// AirportState::owner holds the company index plus one, which leaves 0 for an airport without
// owner.
constexpr int PlayerOwner = GameConstants::PlayerCompany + 1;

bool ValidAirport(int a) { return a >= 0 && a < GameConstants::AirportSlots; }

// Takes a fraction, not a percentage, and rounds to a whole number: 0.756 becomes 75.6 and is
// inserted as "76".
std::string Percent(const AirportViewRules::Words& words, float fraction) {
    return TextTable::Insert(words.percent, {fmt::format("{:.0f}", fraction * 100.0f)});
}

std::string Fee(const AirportViewRules::Words& words, int32_t fee) {
    return TextTable::Insert(words.unit, {NumberFormat::FormatMoney(fee)});
}

}  // namespace

// Each kind is the facility's place in Facilities plus one. IsSwitch relies on this numbering: E,
// MaintenanceBase and C must stay at 4 or above, or FacilityRow would give them a count and a bar.
int AirportViewRules::DialogKind(Facility f) {
    switch (f) {
        case Facility::A: return 1;
        case Facility::B: return 2;
        case Facility::D: return 3;
        case Facility::E: return 4;
        case Facility::MaintenanceBase: return 5;
        case Facility::C: return 6;
    }
    // Reached only by a value outside the enumeration; 0 is no dialog's kind and does not count as
    // a switch.
    return 0;
}

int32_t AirportViewRules::CountOf(const CompanyAirport& r, Facility f) {
    switch (f) {
        case Facility::A: return r.facilityA;
        case Facility::B: return r.facilityB;
        case Facility::D: return r.facilityD;
        case Facility::E: return r.facilityE;
        case Facility::MaintenanceBase: return r.maintenanceBase;
        case Facility::C: return r.facilityC;
    }
    return 0;
}

int32_t AirportViewRules::FeeOf(const AirportState& s, Facility f) {
    switch (f) {
        case Facility::A: return s.facilityAPrice;
        case Facility::B: return s.facilityBPrice;
        case Facility::D: return s.facilityDPrice;
        case Facility::E: return s.facilityEPrice;
        case Facility::MaintenanceBase: return s.maintenanceBasePrice;
        case Facility::C: return s.facilityCPrice;
    }
    return 0;
}

// Returns a reference, so the empty record is static and outlives the call. The row is picked by
// Player and not by the viewed company.
const CompanyAirport& AirportViewRules::PlayerRecord(const GameManager& gm) {
    static const CompanyAirport none{};
    return ValidAirport(gm.selection.airport) ? gm.companyAirports[Player][gm.selection.airport] : none;
}

const AirportState& AirportViewRules::SelectedState(const GameManager& gm) {
    static const AirportState none{};
    return ValidAirport(gm.selection.airport) ? gm.airportStates[static_cast<size_t>(gm.selection.airport)] : none;
}

// The sum is clamped while still in 64 bits, so a total above INT32_MAX stays at that limit
// instead of changing its value in the cast.
int32_t AirportViewRules::TotalFuelTanks(const GameManager& gm) {
    return static_cast<int32_t>(std::clamp<int64_t>(FuelTerms::Tanks(gm, Player), 0, INT32_MAX));
}

// Utilisation is in percent. At staff level 2 the allowance is 10, so 91 is Full, 90 and 71 are
// High and 70 is Low. The higher limit must be tested first, since a value above it is above the
// lower one too.
AirportViewRules::Usage AirportViewRules::UsageOf(float utilisation, int32_t staffLevel) {
    const float t = static_cast<float>(staffLevel * 5);
    if (utilisation > t + 80.0f) return Usage::Full;
    if (utilisation > t + 60.0f) return Usage::High;
    return Usage::Low;
}

AirportViewRules::Words AirportViewRules::Words::From(const TextTable& table) {
    // The keys follow the order of the members of Words. All of them are strings, so a swapped
    // pair would still compile and show the wrong text.
    return {table.Get("fee_unit"), table.Get("placeholder"), table.Get("empty_usage"), table.Get("slot_count"),
            table.Get("percent")};
}

AirportViewRules::Row AirportViewRules::SlotRow(const GameManager& gm, const Words& words) {
    const CompanyAirport& ca = PlayerRecord(gm);
    Row row;
    row.barShown = true;
    row.held = ca.slots > 0;
    // Without slots the fee is hidden as well, unlike in the facility rows, and the bar stays
    // visible at 0. Returning here also keeps the division below from a zero divisor.
    if (ca.slots <= 0) {
        row.fee = row.flights = row.count = words.placeholder;
        row.usage = words.emptyUsage;
        return row;
    }
    row.fee = Fee(words, SelectedState(gm).slotFee);
    row.flights = NumberFormat::FormatInt(ca.weeklyFlights);
    row.count = TextTable::Insert(words.slotCount, {NumberFormat::FormatInt(ca.slots)});
    if (ca.weeklyFlights < 1) {
        row.usage = words.emptyUsage;
        return row;
    }
    // The bar holds 0 to 1; its text shows what the bar shows.
    row.bar = std::clamp(static_cast<float>(ca.weeklyFlights) / static_cast<float>(ca.slots), 0.0f, 1.0f);
    // With 30 flights on 40 slots the bar is 0.75 and the text says 75; with 50 flights both stop
    // at 100.
    row.usage = Percent(words, row.bar);
    return row;
}

// The fee is shown whether or not the player holds the facility, as it is what one would cost.
AirportViewRules::Row AirportViewRules::FacilityRow(const GameManager& gm, Facility f, const Words& words,
                                                    int32_t totalFuelTanks) {
    const CompanyAirport& ca = PlayerRecord(gm);
    const int32_t count = CountOf(ca, f);
    Row row;
    row.fee = Fee(words, FeeOf(SelectedState(gm), f));
    row.held = count >= 1;
    // A switch is either there or not, so its row ends with the fee and the held look; so does the
    // row of a facility the player lacks.
    if (IsSwitch(f) || !row.held) return row;
    row.count = NumberFormat::FormatInt(count);
    row.barShown = true;
    row.usage = words.emptyUsage;
    // Facility D's bar compares the company's whole fuel stock with its tanks at all airports, so
    // it reads the same at each airport where the player has D.
    if (f == Facility::D) {
        const float fuel = gm.companyFuelStock[Player];
        // No tanks would mean dividing by zero; that case and an empty stock keep the empty usage
        // text.
        if (fuel != 0 && totalFuelTanks != 0) {
            const float fill = fuel / static_cast<float>(totalFuelTanks * FuelPerTank);
            // Only the bar is clamped. The text takes the raw fill, so a stock above the tanks'
            // room reads as more than 100 percent.
            row.bar = std::clamp(fill, 0.0f, 1.0f);
            row.usage = Percent(words, fill);
        }
        return row;
    }
    // Only A and B get this far: D has returned above and the others are switches. At 85 percent
    // and staff level 0 the bar is 0.85 and the colour level is Full, because 85 is above 80.
    const float utilisation = f == Facility::A ? ca.utilisationA : ca.utilisationB;
    if (utilisation != 0) {
        row.bar = std::clamp(utilisation / 100.0f, 0.0f, 1.0f);
        row.usage = Percent(words, utilisation / 100.0f);
        row.coloured = true;
        row.usageLevel = UsageOf(utilisation, gm.companyIntB[Player]);
    }
    return row;
}

AirportViewRules::Buttons AirportViewRules::ButtonStates(const GameManager& gm) {
    Buttons b;
    // During the tutorial the facility buttons stay off, and the slot button works only while the
    // tutorial waits for that very step.
    if (gm.tutorialActive) {
        b.slots = TutorialSteps::Waits(gm, TutorialEvent::SlotsOpened);
        return b;
    }
    b.slots = true;
    const CompanyAirport& ca = PlayerRecord(gm);
    // Any slot opens all six buttons. Without slots, a button stays open only for a facility
    // already there, so that it can still be reached.
    for (int i = 0; i < FacilityCount; ++i) b.facilities[i] = ca.slots != 0 || CountOf(ca, Facilities[i]) != 0;
    return b;
}

AirportViewRules::Ownership AirportViewRules::OwnershipButtons(const GameManager& gm) {
    Ownership o;
    if (gm.selection.viewedCompany != Player || !ValidAirport(gm.selection.airport)) return o;
    const AirportState& as = SelectedState(gm);
    const CompanyAirport& ca = PlayerRecord(gm);
    o.businessOffered = true;
    // One held business is enough even after the last slot is gone; the tutorial blocks the button
    // in both cases.
    o.businessEnabled = !gm.tutorialActive && (ca.slots >= 1 || ca.businessA == 1 || ca.businessB == 1 ||
                                               ca.businessC == 1);
    // The look becomes Upgrade for stored levels 0 to 6 once the due month is reached. An airport
    // owned by a rival enters neither branch and stays Hidden, though the business button is still
    // offered.
    if (as.owner == PlayerOwner) {
        o.ownerButton = true;
        // An airport still being opened (a negative level) has no level to rise from.
        if (as.level >= 0 && as.level < TopLevel && gm.currentMonth >= as.upgradeDueMonth)
            o.look = OwnershipLook::Upgrade;
    } else if (as.owner == 0) {
        o.look = OwnershipLook::Buy;
    }
    return o;
}

AirportViewRules::AirportAction AirportViewRules::AirportButtonAction(const GameManager& gm) {
    if (gm.selection.viewedCompany != Player || !ValidAirport(gm.selection.airport)) return AirportAction::None;
    const int32_t owner = SelectedState(gm).owner;
    // Decided by the owner and not by OwnershipLook, so the player's airport opens even when no
    // upgrade is on offer.
    if (owner == PlayerOwner) return AirportAction::OwnedScreen;
    if (owner == 0) return AirportAction::Purchase;
    return AirportAction::None;
}

bool AirportViewRules::CanTrade(const GameManager& gm) {
    const Ownership o = OwnershipButtons(gm);
    return o.businessOffered && o.businessEnabled;
}

bool AirportViewRules::CanUpgrade(const GameManager& gm) {
    return OwnershipButtons(gm).look == OwnershipLook::Upgrade;
}

int32_t AirportViewRules::CountRoutes(const GameManager& gm, int company, int airport, int companion, int kind) {
    if (company < 0 || company >= GameConstants::CompanyCapacity) return 0;
    const auto& table = gm.routes[static_cast<size_t>(company)];
    // The stored count is held within the table's size, so the loop cannot run past its end.
    const int32_t n = std::clamp<int32_t>(gm.routeCount[static_cast<size_t>(company)], 0,
                                          static_cast<int32_t>(table.size()));
    int32_t count = 0;
    for (int32_t i = 0; i < n; ++i) {
        const Route& r = table[static_cast<size_t>(i)];
        if (r.kind != kind) continue;
        // The details run parallel to the routes: the same company and index describe one route.
        // Airport and pick must match at the same end k, so a match split over two ends does not
        // count.
        const auto& picks = gm.routeDetails[static_cast<size_t>(company)][static_cast<size_t>(i)].pairB;
        for (int k = 0; k < 2; ++k)
            if (r.airports[k] == airport && picks[k] == companion) {
                ++count;
                break;
            }
    }
    return count;
}

AirportViewRules::Detail AirportViewRules::DetailTexts(const GameManager& gm, const TextTable& table) {
    const AirportState& as = SelectedState(gm);
    Detail d;
    d.name = TextTable::Insert(table.Get("name_format"), {as.textA, as.textB});
    // Levels are stored from 0 and shown from 1.
    d.level = TextTable::Insert(table.Get("level_format"), {std::to_string(as.level + 1)});
    // The range test comes before the owner is turned into an index by subtracting one, so 0 or a
    // value beyond the capacity reads as no owner.
    d.owner = as.owner < 1 || as.owner > GameConstants::CompanyCapacity
                  ? table.Get("no_owner")
                  : gm.companyNames[static_cast<size_t>(as.owner - 1)];
    d.slotsHeld = TextTable::Insert(table.Get("slots_held_format"), {NumberFormat::FormatInt(as.slotsHeld)});
    d.slotCapacity = TextTable::Insert(table.Get("capacity_format"), {NumberFormat::FormatInt(as.capacity)});
    d.passengers = NumberFormat::FormatInt(as.passengersThrough);
    d.freight = NumberFormat::FormatInt(as.freightThrough);
    d.routeEnds = NumberFormat::FormatInt(as.routeEnds);
    const int32_t p = CountRoutes(gm, Player, gm.selection.airport, gm.selection.airportPick, 0);
    const int32_t f = CountRoutes(gm, Player, gm.selection.airport, gm.selection.airportPick, 1);
    // Kind 0, kind 1 and their sum fill the three places: 3 and 2 routes give 3, 2 and 5.
    d.playerRoutes = TextTable::Insert(table.Get("routes_format"),
                                       {std::to_string(p), std::to_string(f), std::to_string(p + f)});
    const CompanyAirport& ca = PlayerRecord(gm);
    d.businesses = {ca.businessA >= 1, ca.businessB >= 1, ca.businessC >= 1};
    return d;
}

std::string AirportViewRules::RoutePlanText(const GameManager& gm, std::string_view separator) {
    std::string text;
    const auto& plan = gm.routePlan.airports;
    // A third entry of -1 means the plan has two ends only.
    const int ends = plan[2] != -1 ? 3 : 2;
    for (int i = 0; i < ends; ++i) {
        // The separator is added before the airport is tested, so an end not chosen yet leaves its
        // place visible: a plan of 4, -1, -1 gives the name of airport 4 followed by the
        // separator.
        if (i > 0) text += separator;
        if (ValidAirport(plan[i])) text += gm.airports[static_cast<size_t>(plan[i])].name;
    }
    return text;
}

bool AirportViewRules::RouteMilestoneReached(const GameManager& gm) {
    // The result is an index, so 0 is a valid milestone and only a negative value means none.
    return MilestoneTerms::FirstClaimable(gm, MilestoneTerms::RouteTrack) >= 0;
}
