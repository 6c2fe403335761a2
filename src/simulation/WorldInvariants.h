#pragma once

#include <optional>
#include <string>

class GameManager;

// The rules a world keeps between month turns: every count within its table,
// route slots and aircraft naming each other's real records, the two legs of a
// service adjacent and alike, every stored index inside the table it points
// into, every saved value inside the range its save walk declares (a world
// that broke one would be refused when loaded), and no float that is NaN or
// infinite. The headless runner checks them after every month; tests and the
// soak use them on worlds of their own.
struct WorldViolation {
    std::string rule;    // the broken rule, e.g. "route slot names no aircraft"
    std::string detail;  // where: company, record and values

    std::string ToString() const { return rule + ": " + detail; }
};

class WorldInvariants {
public:
    WorldInvariants() = delete;

    // The first broken rule in a fixed order of checks, or nothing when the
    // world keeps them all. Reads only; never reads outside a table.
    static std::optional<WorldViolation> FirstViolation(const GameManager& gm);
};
