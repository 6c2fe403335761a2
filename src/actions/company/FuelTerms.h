#pragma once

#include <cstdint>

class GameManager;

// What the fuel trade charges and pays, and what the tanks hold: the terms
// the fuel actions check and the screens that offer them show beforehand.
// Fuel trades at the month's fuel price (the newest of the price history)
// times the purchase factor; a sale fetches 98 % of that. Each tank, held at
// an airport, stores 40 units. Every figure keeps to what the data can give:
// a company without tanks has room for nothing and a full gauge of nothing.
class FuelTerms {
public:
    FuelTerms() = delete;

    static constexpr int32_t TankUnits = 40;
    static constexpr float PurchaseFactor = 0.75f;
    static constexpr float SaleShare = 0.98f;

    // The tanks the company holds at every airport, and the units they store.
    static int64_t Tanks(const GameManager& gm, int company);
    static int64_t Capacity(const GameManager& gm, int company);
    // Stock over capacity, 0 to 1 (0 without tanks).
    static float Fill(const GameManager& gm, int company);
    // The price of a unit bought now.
    static float UnitPrice(const GameManager& gm);
    // What buying `quantity` units costs and selling them fetches, each rounded once on the whole.
    static int64_t BuyAmount(const GameManager& gm, int64_t quantity);
    static int64_t SaleAmount(const GameManager& gm, int64_t quantity);
    // The player's stock's average price per unit after buying `quantity` more at today's price.
    static int32_t AveragePriceAfterBuying(const GameManager& gm, int64_t quantity);

    // The whole units the player's tanks have room for beside the stock.
    static int64_t Room(const GameManager& gm);
    // The most units the player can buy now: what the tanks take and the cash pays for.
    static int64_t MostToBuy(const GameManager& gm);
    // The whole units of the player's stock.
    static int64_t MostToSell(const GameManager& gm);
};
