#pragma once

#include <array>
#include <cstdint>

#include "actions/routes/EditRoutes.h"

class GameManager;

// The settings of a batch edit of the player's routes: a fare change per seat
// class, a change of weekly flights, and the load-factor window that picks
// the routes. Twelve steppers move them within their limits.
struct BatchEditSettings {
    // Fare levels that stand in a class's change in place of a number.
    static constexpr int32_t LowestFare = EditRoutes::LowestFare;
    static constexpr int32_t StandardFare = EditRoutes::StandardFare;
    static constexpr int32_t HighestFare = EditRoutes::HighestFare;

    std::array<int32_t, 3> fareChange{};      // a number, or one of the fare levels
    std::array<int32_t, 3> keptFareChange{};  // the number while a level stands in its place
    int32_t fareInMoney = 0;                  // 1 amounts of money, 0 percent
    int32_t flightsChange = 0;                // -50 to 50
    int32_t flightsInFlights = 0;             // 1 a number of flights, 0 percent
    int32_t loadFactorLow = 0;                // exclusive, 0 to 99
    int32_t loadFactorHigh = 100;             // inclusive, 1 to 100; always above the low bound
    int32_t loadFactorBasis = -1;             // -1 the whole route, 0 to 2 a seat class

    static bool IsLevel(int32_t value) { return value > 9999; }
    // The bound of a class's numeric change either way.
    int32_t FareLimit(int seatClass) const { return fareInMoney == 1 ? 300 * (seatClass + 1) : 50; }
    // True when nothing would change.
    bool Idle() const { return flightsChange == 0 && fareChange == std::array<int32_t, 3>{}; }

    // Buttons 0-2 lower the change of class 0-2, 3-5 raise it; 6 lowers the
    // low bound, 7 the high bound, 8 raises the low bound, 9 the high bound
    // (the bounds push each other); 10 and 11 lower and raise the flights
    // change. False when a limit stopped the step.
    bool Step(int button);
    // Value 0 to 8: class value / 3 takes level value mod 3, its number kept.
    void ChooseFareLevel(int value);
    void ToggleFareUnit();
    void ToggleFlightsUnit() { flightsInFlights = flightsInFlights == 1 ? 0 : 1; }
};

// Which of the player's routes a batch edit touches, and the edit itself.
class RouteBatchRules {
public:
    RouteBatchRules() = delete;

    // The route passes the kind, the load-factor window and the route list's filter.
    static bool Selects(const GameManager& gm, const BatchEditSettings& s, int32_t routeIndex, int kind, int filter);
    // The edit of every selected route of the player (fares of every leg,
    // weekly flights of single routes only), in table order.
    static EditRoutes Edit(const GameManager& gm, const BatchEditSettings& s, int kind, int filter);
};
