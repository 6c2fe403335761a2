#pragma once

#include <cstdint>

#include "actions/fleet/RefitCabins.h"
#include "state/CabinMaths.h"

class GameManager;
struct Aircraft;

// The rules of the cabin layout screen over the cabin edit buffers of the world
// state: the two boundaries of the bar and what they give (shares, seats,
// cost, comfort), the service codes, and the refit of aircraft already owned.
//
// The purpose comes from the flags the opener set: a refit when
// GameManager::order.refit is set (of the selected aircraft when
// cabin.singleAircraft is set, else of every due aircraft of
// selection.typeFilter), a purchase when order.purchase is set, a lease
// otherwise.
class CabinPlan {
public:
    CabinPlan() = delete;

    // One press of a stepper moves the selected boundary by this much.
    static constexpr float Step = 0.01f;

    enum class Purpose { Purchase, Lease, Refit };
    static Purpose PurposeOf(const GameManager& gm);
    // The order's type has room for 0 (a freighter) to 3 classes.
    static int32_t Classes(const GameManager& gm);

    struct Boundaries {
        float s1 = 0;  // ends first class, begins business
        float s2 = 0;  // ends business (or first class), begins economy
    };
    // Where the boundaries start for the shares of the buffers, and which one
    // is selected (0 none, 1 the first, 2 the second).
    static Boundaries InitialBoundaries(int32_t classes, const CabinMaths::Shares& share, float gap);
    static int32_t InitialSelection(int32_t classes);
    // Keeps the two boundaries at least the gap apart after boundary `which`
    // (0 the first, 1 the second) moved: the moved one gives way.
    static Boundaries KeepApart(int32_t classes, int which, Boundaries b, float gap);
    // Whether the minus and plus steppers can move the selected boundary.
    struct Steppers {
        bool minus = false;
        bool plus = false;
    };
    static Steppers StepperStates(int32_t selected, int32_t classes, Boundaries b, float gap);

    // The shares of the boundaries, the seats they hold, the floor spread, the
    // cost (GameManager::order.basePrice and cabin.unitCost), the comfort
    // (order.comfort) and, for a refit, the charge of the selected aircraft or
    // the sum over the due aircraft.
    static void Refresh(GameManager& gm, Boundaries b, float gap);
    // The shares of the buffers' seats as they stand (the screen's start).
    static void NormaliseBuffers(GameManager& gm);
    // Packs each class's service level and option flags into its service code.
    static void PackServiceCodes(GameManager& gm);

    // ---- refit ----
    // An aircraft due a bulk refit: of the filtered type (a passenger type),
    // delivered, with service life left, owned, its comfort at or below ten
    // times the fleet threshold.
    static bool DueForRefit(const GameManager& gm, const Aircraft& aircraft);
    // The cabin of an aircraft the player owns into the buffers, and its type
    // as the one refitted: where a refit of it, or of its type, starts.
    static void LoadFromAircraft(GameManager& gm, const Aircraft& aircraft);
    // The comfort of the buffers' cabin in a new aircraft, and in one with that
    // much service life left.
    static float NewComfort(const GameManager& gm);
    static float RefitComfort(const GameManager& gm, int32_t serviceLifeMonths);
    // The buffers' cabin fitted to the selected aircraft (bulk false) or to
    // every due aircraft (bulk true), each charged from the unit cost for its age.
    static RefitCabins Refit(const GameManager& gm, bool bulk);
};
