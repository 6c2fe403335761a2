#pragma once

#include <cstdint>

class GameManager;
struct AirportState;
struct Route;

// Month steps of the airports as businesses: levels, ordered upgrades, growth
// of busy airports, prices and the owners' income, and the company cells
// (slots, traffic, facility use, weekly flights). Static steps only; no state.
class AirportTurnSteps {
public:
    AirportTurnSteps() = delete;

    static void CompanyAirportPass(GameManager& gm);
    static void UpdateAirportCountdowns(GameManager& gm);
    static void AirportCompanyReview(GameManager& gm);
    static void TrimRivalFacilities(GameManager& gm);
    static void UpdateAirportFigures(GameManager& gm);
    static void RecountRouteEndpoints(GameManager& gm);
    // The recount's two halves, for a walk over a company's routes that does
    // more: its weekly flights at every airport set to 0, then each route's
    // flights added at both ends.
    static void ClearRouteEndpoints(GameManager& gm, int c);
    static void CountRouteEndpoints(GameManager& gm, int c, const Route& route);
    static void CheckAirportCounters(GameManager& gm);
    static void RivalAirportPass(GameManager& gm);
    static void ResetAirportValues(GameManager& gm);

    // What an airport of a level charges per unit and month.
    struct LevelPriceSet {
        int32_t slotFee = 0;
        int32_t facilityAPrice = 0;
        int32_t facilityBPrice = 0;
        int32_t facilityCPrice = 0;
        int32_t facilityDPrice = 0;
        int32_t maintenanceBasePrice = 0;
        int32_t facilityEPrice = 0;
    };
    // Slot capacity of a level (200 at level 0 up to 2600 at the top, 7).
    static int32_t LevelCapacity(int level);
    // Size tier 1 to 3 of a level.
    static int32_t LevelSizeTier(int level);
    // Price of one upgrade from that level; nothing below level 0.
    static int32_t UpgradePrice(int levelBefore);
    // The level's prices; the top level charges those of level 6.
    static LevelPriceSet LevelPrices(int level);
    // The slot fee and the facility A, B, C and E prices of an airport of the
    // level: its level's, or those of level 3 at the special levels -1 and -2 of
    // an airport held online, owned or not (their own level would make slots
    // and facilities nearly or wholly free).
    static LevelPriceSet SlotAndFacilityPrices(int level);
    // Writes those five prices of the set into the airport's state.
    static void SetSlotAndFacilityPrices(AirportState& s, const LevelPriceSet& p);
};
