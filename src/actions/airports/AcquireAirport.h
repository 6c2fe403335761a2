#pragma once

#include <cstdint>
#include <string>

#include "actions/Action.h"

// The game server accepted the player's acquisition of an airport nobody
// owns: the player pays both prices the offer named, in cash and in points of
// the second balance, and owns it at level -2 (acquired, not yet open) under
// the name and the (upper-cased) code it asked for.
struct AcquireAirport {
    int32_t airport = -1;
    std::string name;
    std::string code;
    int64_t price = 0;
    int32_t secondPrice = 0;

    using Applied = actions::Done;
    // In the order the player meets them: an airport anyone owns or an index
    // outside the table (AirportNotAcquirable), the cash (NotEnoughMoney), the
    // points (AskOpenShopForPoints), then the entries: a character that cannot
    // be sent (CharacterNotAllowed) or is not of the code's alphabet
    // (CodeCharacterNotAllowed), a code not 3 long or a name of 3 characters
    // or fewer (AirportNameCodeRule).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
