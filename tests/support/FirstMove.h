#pragma once

#include <cstdint>

class GameManager;

// The first move a new player makes, played through what the purchase, slot,
// route and service screens let a new player do: two aircraft of the type the
// purchase screen shows first, ordered in cash with no option and the cabin
// the screen prepares; one press of Most on the slot screen of the strongest
// open destination 1,000 to 3,000 km from home within the type's range, with
// the facility switches as the screen opens them; the month ended until the
// aircraft are delivered; then one passenger route from home flown by both,
// at the weekly flights the set-up screen starts with (what the slots and the
// aircraft allow), its standard fares pressed and the service screen as it
// opens.
namespace first_move {

struct Move {
    int destination = -1;  // airport index, -1 when no destination or type fits
    int type = -1;         // aircraft type bought
    int aircraft = 0;      // how many
    int distance = 0;      // km
    int weeklyFlights = 0;
    int aircraftFlights = 0;  // what the aircraft could fly a week with slots enough
    int monthsToDeliver = 0;  // month ends played before the route opened
    int64_t startValue = 0;   // the company's value before the move
};

// How the aircraft come: ordered normally, the month ended until they are
// delivered; or delivered at once for points (the purchase screen's "Deliver
// now", the points given first), so that the route flies from the first month.
enum class Delivery { Normal, AtOnceForPoints };

// A standard new game (the new-game screens' defaults but for the difficulty,
// the rivals and the player's home), then the first move.
Move StartAndMove(GameManager& gm, int home, int difficulty, int rivals, uint32_t seed,
                  Delivery delivery = Delivery::Normal);

// The first move on the world as it stands: company 0 at its home airport.
Move MakeMove(GameManager& gm, Delivery delivery = Delivery::Normal);

}  // namespace first_move
