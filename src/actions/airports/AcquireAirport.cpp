/*
 * Takes an unowned airport for the player at the prices, name and code the action carries. Check
 * and Apply both read the prices from the action, so what was tested against the balances is what
 * gets paid. Apply tests nothing itself and relies on an OK check of the same world.
 */
#include "actions/airports/AcquireAirport.h"

#include "actions/airports/AirportTerms.h"
#include "state/TypedNames.h"
#include "state/GameManager.h"

using actions::Verdict;
using GameConstants::PlayerCompany;

Verdict AcquireAirport::Check(const GameManager& world) const {
    // The index test comes first and short-circuits, so the table is never read outside its slots.
    if (!AirportTerms::IsAirport(airport) || world.airportStates[airport].owner != 0)
        return Verdict::Refuse(MessageId::AirportNotAcquirable);
    if (world.companyMoney[PlayerCompany] < price) return Verdict::Refuse(MessageId::NotEnoughMoney);
    if (world.secondBalance < secondPrice) return Verdict::Refuse(MessageId::AskOpenShopForPoints);
    if (!typed_names::HoldsNoSeparator(name) || !typed_names::HoldsNoSeparator(code))
        return Verdict::Refuse(MessageId::CharacterNotAllowed);
    if (!AirportTerms::HasOnlyAllowedChars(AirportTerms::UpperCased(code)))
        return Verdict::Refuse(MessageId::CodeCharacterNotAllowed);
    // Counting bytes is enough for the code, as the alphabet test above has left only one-byte
    // letters; the name is counted by CharCount.
    if (static_cast<int>(code.size()) != AirportTerms::CodeChars || typed_names::CharCount(name) <= 3)
        return Verdict::Refuse(MessageId::AirportNameCodeRule);
    return Verdict::Ok();
}

AcquireAirport::Applied AcquireAirport::Apply(GameManager& world) const {
    world.companyMoney[PlayerCompany] -= price;
    world.secondBalance -= secondPrice;
    AirportState& s = world.airportStates[airport];
    s.owner = AirportTerms::PlayerOwner;
    s.level = -2;
    s.textA = name;
    s.textB = AirportTerms::UpperCased(code);
    return {};
}
