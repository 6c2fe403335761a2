#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "actions/company/FuelTerms.h"

class GameManager;
class TextTable;
struct AirportState;
struct CompanyAirport;

// The rules behind the airport view and its detail panel, headless: what the
// slot row and the six facility rows say, which buttons can be pressed, how
// the ownership buttons look, how many of a company's routes end at an
// airport, and whether the player reached a route milestone. Everything the
// view shows about slots and facilities is the player's record, whatever
// company is viewed; the ownership and business actions are the player's
// only, and are not offered while a rival is viewed. Nothing here changes the
// world.
class AirportViewRules {
public:
    AirportViewRules() = delete;

    static constexpr int FuelPerTank = FuelTerms::TankUnits;
    // Levels from this one up cannot be upgraded.
    static constexpr int TopLevel = 7;

    // The facility rows, in the order the view shows them.
    enum class Facility { A, B, D, E, MaintenanceBase, C };
    static constexpr int FacilityCount = 6;
    static constexpr std::array<Facility, FacilityCount> Facilities{Facility::A, Facility::B, Facility::D,
                                                                    Facility::E, Facility::MaintenanceBase,
                                                                    Facility::C};
    // The kind the facility's screen opens with (GameManager::selection.airportDialogKind):
    // 1 to 3 the facility screen, 4 to 6 the switch dialog.
    static int DialogKind(Facility f);
    static bool IsSwitch(Facility f) { return DialogKind(f) >= 4; }
    static int32_t CountOf(const CompanyAirport& record, Facility f);
    static int32_t FeeOf(const AirportState& airport, Facility f);

    // The player's record at the selected airport, and the selected airport's
    // state; a selection outside the table reads as an empty record.
    static const CompanyAirport& PlayerRecord(const GameManager& gm);
    static const AirportState& SelectedState(const GameManager& gm);

    // The player's fuel tanks over all airports.
    static int32_t TotalFuelTanks(const GameManager& gm);

    // How full facility A or B is, against the staffing level's thresholds:
    // above level x 5 + 80 percent it is full, above level x 5 + 60 high.
    enum class Usage { Low, High, Full };
    static Usage UsageOf(float utilisation, int32_t staffLevel);

    // The words of the rows, from the view's string table.
    struct Words {
        std::string unit;         // after a fee: "{0} a month"
        std::string placeholder;  // a figure the player has none of
        std::string emptyUsage;   // a bar with nothing to show
        std::string slotCount;    // "{0} slots"
        std::string percent;      // "{0}%"
        static Words From(const TextTable& table);
    };

    // One row of the view: the slot row or a facility row.
    struct Row {
        std::string fee, flights, count, usage;
        bool held = false;      // the player has it (the button's held look)
        bool barShown = false;  // the usage or fill bar is shown
        float bar = 0;          // its value, 0 to 1
        bool coloured = false;  // the bar's fill takes the usage colour
        Usage usageLevel = Usage::Low;
    };
    static Row SlotRow(const GameManager& gm, const Words& words);
    static Row FacilityRow(const GameManager& gm, Facility f, const Words& words, int32_t totalFuelTanks);

    // Which of the slot button and the six facility buttons can be pressed.
    struct Buttons {
        bool slots = false;
        std::array<bool, FacilityCount> facilities{};
    };
    static Buttons ButtonStates(const GameManager& gm);

    // The detail panel's ownership buttons, for the player (owner 1): the
    // owned-airport button on the player's airport; the ownership button as
    // a purchase on an airport without owner, or as an upgrade on the
    // player's airport below the top level with no upgrade pending; the
    // business button's state. None is offered while a rival is viewed.
    enum class OwnershipLook { Hidden, Buy, Upgrade };
    struct Ownership {
        bool ownerButton = false;
        OwnershipLook look = OwnershipLook::Hidden;
        bool businessOffered = false;
        bool businessEnabled = false;
    };
    static Ownership OwnershipButtons(const GameManager& gm);

    // What the airport button opens: the player's airport's screen, the
    // purchase of an airport without owner, or nothing (a rival's airport,
    // or any airport while a rival is viewed).
    enum class AirportAction { None, OwnedScreen, Purchase };
    static AirportAction AirportButtonAction(const GameManager& gm);
    // The trade screen and the upgrade dialog act for the player: offered on
    // what the panel offers.
    static bool CanTrade(const GameManager& gm);
    static bool CanUpgrade(const GameManager& gm);

    // The company's routes of that kind with an end at the airport and its
    // companion pick; a route with both ends there counts once.
    static int32_t CountRoutes(const GameManager& gm, int company, int airport, int companion, int kind);

    // The detail panel's texts, from the same string table.
    struct Detail {
        std::string name, level, owner, slotsHeld, slotCapacity, passengers, freight, routeEnds, playerRoutes;
        std::array<bool, 3> businesses{};  // A, B, C held by the player
    };
    static Detail DetailTexts(const GameManager& gm, const TextTable& table);

    // The route plan summary: the names of the plan's airports in order.
    static std::string RoutePlanText(const GameManager& gm, std::string_view separator);

    // True when the player's route count reached a milestone not yet
    // claimed: the first of the five thresholds it passes at or after the
    // claimed count.
    static bool RouteMilestoneReached(const GameManager& gm);
};

