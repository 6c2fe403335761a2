#pragma once

#include <array>
#include <cstdint>

#include "actions/routes/OpenRoute.h"
#include "actions/routes/RouteEdits.h"
#include "actions/routes/SetRouteService.h"

class GameManager;
struct Route;

// The in-flight service of one route leg: 14 options (option 0 is paid for,
// the others are free) and six catering slots in three pairs, filled from a
// catalogue of 47 items (item 0 is an empty slot). From them come the
// service's cost per passenger and its level; the plan keeps them per leg in
// the world state until the route is created, an existing route in its record.
class RouteServiceRules {
public:
    RouteServiceRules() = delete;

    static constexpr int OptionCount = 14;
    static constexpr int SlotCount = 6;
    static constexpr int ItemCount = 47;
    static constexpr int PaidOption = 0;
    static constexpr int PaidOptionPrice = route_edits::PaidOptionPrice;
    // Every leg's service level starts from this base.
    static constexpr float BaseLevel = 20.0f;
    static constexpr float MaxPartLevel = 40.0f;

    // Per option: the share of passengers using it (percent), its unit cost
    // and its level points (40 in all).
    static constexpr std::array<int, OptionCount> UsePercent{20, 100, 80,  40,  100, 60,  100,
                                                             5,  40,  100, 100, 60,  100, 20};
    static constexpr std::array<int, OptionCount> UnitCost{0, 0, 2, 3, 3, 3, 4, 5, 5, 5, 7, 7, 8, 12};
    static constexpr std::array<int, OptionCount> LevelPoints{3, 2, 3, 2, 2, 2, 4, 1, 3, 3, 4, 4, 5, 2};
    static constexpr std::array<int, ItemCount> ItemCost{0,  4,  6,  6,  4,  13, 13, 13, 10, 7,  7,  7,  7,  8,  8,  8,
                                                         8,  8,  8,  8,  8,  8,  8,  8,  8,  14, 14, 14, 18, 18, 18, 17,
                                                         17, 15, 15, 15, 16, 18, 14, 12, 16, 16, 12, 12, 10, 10, 12};

    using Options = std::array<bool, OptionCount>;
    using Slots = std::array<int32_t, SlotCount>;

    struct OptionValues {
        float cost = 0;
        float level = 0;
    };
    // Short legs scale the points up (a 1000 km leg counts each five times),
    // to at most 40.
    static OptionValues ComputeOptionValues(const Options& chosen, float legDistance);

    struct CateringValues {
        float total = 0;
        float level = 0;
        int32_t count = 0;
    };
    // A pair with one item counts its cost, a full pair the average of both.
    // The full level of 40 wants a total of legDistance / 15000 x 50.
    static CateringValues ComputeCateringValues(const Slots& slots, float legDistance);

    // Six base-50 digits, slot 0 the most significant.
    static int64_t PackSlots(const Slots& slots);
    static Slots UnpackSlots(int64_t packed);
    static int32_t OptionMask(const Options& chosen);
    static Options OptionsOfMask(int32_t mask);

    // What the plan and the route record keep of a leg's service.
    struct LegSettings {
        int32_t optionMask = 0;
        int64_t packedSlots = 0;
        int32_t spend = 0;  // option cost + catering total, cut to whole units
        float level = 0;    // 20 + option level + catering level
    };
    static LegSettings Settle(const Options& chosen, const Slots& slots, float legDistance);
    static void StoreLegSettings(GameManager& gm, int leg, const LegSettings& s);
    // True when the record's service differs from the settings.
    static bool ServiceDiffers(const Route& r, const LegSettings& s);

    // How many sections of the catering choice a leg of that length shows (1 to 3).
    static int SectionCount(float legDistance);
    // The paid option is offered between airports of different countries.
    static bool PaidOptionOffered(const GameManager& gm, int a, int b);
    // The check before the paid option is offered: OK while the player's cash
    // covers its price on top of what the plan already owes, else
    // MessageId::NotEnoughMoney.
    static actions::Verdict PaidOptionCheck(const GameManager& gm, int64_t alreadyOwed = 0);

    // The commit of the planned route: its one or two legs with the plan's
    // aircraft, weekly flights, fares and service. The plan is the caller's to
    // end once the route is open.
    static OpenRoute PlannedRoute(const GameManager& gm);
    // The apply of a leg's settings to the player's route at routeIndex, which
    // pays for a paid option chosen on this visit.
    static SetRouteService ServiceChange(int routeIndex, const LegSettings& s);
};
