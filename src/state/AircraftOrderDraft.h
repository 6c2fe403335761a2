#pragma once

#include <cstdint>

// The aircraft order being set up on the purchase, options, cabin and order
// screens, or the refit of aircraft already owned: what it is, how many, its
// options, its figures and where its screens go back to.
struct AircraftOrderDraft {
    // The order is a purchase, else a lease; also known as aircraftOrderOpen.
    bool purchase = false;
    // The options and cabin screens refit aircraft already owned rather than
    // set up an order; also known as aircraftPurchaseFlag.
    bool refit = false;
    int32_t quantity = 0;  // 1 to 10 on the order panel, 0 outside an order; also known as orderQuantity
    // The order's total, quantity x (basePrice + optionsPrice), and its
    // options money: ten aircraft of a dear type overflow 32 bits, so both are
    // counted in 64. Also known as orderFigures and orderPrice.
    int64_t total = 0;
    int64_t optionsMoney = 0;
    int32_t engineOption = 0;  // 0 to 3; also known as orderFigureB
    int32_t extraOption = 0;   // 0 or 1; also known as orderFigureC
    // Per aircraft: the type's price, then its price with the cabin, or for a
    // lease the monthly rate, or a refit's charge; also known as orderFigureD.
    int32_t basePrice = 0;
    // Per aircraft: the price of the chosen options, 0 for a lease; also known
    // as orderFigureE.
    int32_t optionsPrice = 0;
    // The comfort of the cabin in tenths of a percent, which becomes the new
    // aircraft's (or the refitted one's) condition; also known as orderFactor.
    float comfort = 0.0f;
    // A bulk refit takes the aircraft whose condition is at most ten times it (5 to 60).
    int32_t fleetThreshold = 0;
    // The route planner opens the purchase screen in its plain mode (false);
    // also known as aircraftShopMode.
    bool shopMode = false;
    // The purchase screen comes back at the type being ordered (set by the
    // back buttons of the cabin and options editors); also known as
    // openedFromEditor.
    bool returnToPurchaseList = false;
};
