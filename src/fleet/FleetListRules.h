#pragma once

#include <cstdint>
#include <vector>

#include "actions/fleet/RefitFleet.h"

class GameManager;
struct Aircraft;
struct AircraftType;

// The rules of the fleet screens over the viewed company's fleet: which
// aircraft the fleet list shows and in what order, the position of each in
// the world state's list (GameManager::lists.fleet), where an aircraft
// stands, the count of each type for the fleet by type, and the refit the
// list offers.
//
// The list shows the aircraft of one type (selection.typeFilter), or with
// lists.fleet.allTypes every aircraft of the kind routePlan.kind (0 those of
// a passenger type, 1 freighters). A position runs from 0 to the number
// listed less 1; an aircraft the list does not show holds 0 too, so the
// aircraft at a position is the first listed one in fleet order that holds it.
class FleetListRules {
public:
    FleetListRules() = delete;

    // Sort kinds: 0 fleet order; 1 type name, A first (by code units); 2 on
    // order, then waiting, then idle, then by the names of the airports of
    // the route flown (origin, then destination); 3 range, 4 service life
    // left, 5 book value, 6 condition, each largest first. Equal aircraft keep
    // fleet order; descending turns the whole order round, ties too.
    static constexpr int SortKinds = 7;

    // The viewed company, or the player when the viewed one is out of range.
    static int Company(const GameManager& gm);
    // A type of the kind the lists show now.
    static bool OfShownKind(const GameManager& gm, const AircraftType& type);
    static bool IsListed(const GameManager& gm, const Aircraft& aircraft);

    // The listed aircraft's fleet indexes, in the order of the kind.
    static std::vector<int32_t> Order(const GameManager& gm, int kind, bool descending);
    // Sorts by lists.fleet.sort: each listed aircraft's position into
    // lists.fleet.positions (0 for the others) and the sort kept for the next
    // opening; returns the order.
    static std::vector<int32_t> Sort(GameManager& gm);
    // The fleet index of the listed aircraft at a position, or -1.
    static int32_t AircraftAt(const GameManager& gm, int32_t position);

    enum class Status { OnOrder, Waiting, Idle, OnRoute };
    // Months to delivery above 0: on order; below 0: waiting; delivered: on
    // the route it flies, or idle (also with a route serial that names no
    // route of the company).
    static Status StatusOf(const GameManager& gm, int company, const Aircraft& aircraft);

    // One row of the fleet by type: an aircraft type of the shown kind and its
    // aircraft delivered (or waiting), of those idle, on order, and leased.
    struct TypeRow {
        int32_t type = 0;
        int32_t delivered = 0;
        int32_t idle = 0;
        int32_t onOrder = 0;
        int32_t leased = 0;
        int32_t onRoutes() const { return delivered - idle; }
    };
    // The rows, in type order; every aircraft of the viewed fleet takes its
    // position by type (ties in fleet order) in lists.fleet.positions.
    static std::vector<TypeRow> TypeRanking(GameManager& gm);

    // After aircraft left the player's fleet: the list sorted again as it
    // was, its number of rows, and the detail's position back at the top when
    // the list no longer reaches it.
    static void AfterRemoval(GameManager& gm);
    // The aircraft at the detail's position into selection.aircraft; false
    // (the selection kept) when no listed aircraft holds it.
    static bool SelectShown(GameManager& gm);
    // The first listed aircraft in fleet order into selection.aircraft; false when none.
    static bool SelectFirstListed(GameManager& gm);

    // The refit is offered while the period runs, on a list of the player's
    // passenger aircraft that is not empty.
    static bool RefitOffered(const GameManager& gm, int32_t listedCount);
    // The refit of the list: its type, or every type, at the chosen threshold.
    static RefitFleet Refit(const GameManager& gm);
};
