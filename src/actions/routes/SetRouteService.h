#pragma once

#include <cstdint>

#include "actions/Action.h"

// The route service screen's apply on an existing route of the player: the
// leg takes the options, catering, spend and level chosen. Choosing the paid
// option, which a route without it did not have, buys it here: its price is
// paid when the service is applied, so that leaving the screen another way
// costs nothing. An option bought before is not paid again.
struct SetRouteService {
    int32_t routeIndex = 0;
    int32_t serviceOptions = 0;  // the option mask; bit 0 the paid option
    int64_t cateringSlots = 0;   // six base-50 digits
    int32_t serviceSpend = 0;
    float serviceLevel = 0;

    using Applied = actions::Done;
    // Refuses (logged) a route the table does not hold (MessageId::RouteMissing),
    // then a paid option bought with cash below its price (MessageId::NotEnoughMoney).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;

private:
    bool BuysPaidOption(const GameManager& world) const;
};
