#pragma once

#include <string>

class GameManager;
class TextTable;

// The closing roll of the period-end presentation: every route of the
// company, one line each, scrolling up like closing titles through a pool of
// rows that are moved from the top to the bottom as they leave the screen, so
// that the roll costs the same for five routes or five thousand.
namespace PeriodEndRoll {

inline constexpr int PoolSize = 26;

// "Origin – Destination (type)", with "and n more" when further slots of the
// route hold aircraft; the empty-slot text when its first slot holds none or
// an aircraft that is no longer in the fleet.
std::string RouteLine(const GameManager& gm, int company, int route, const TextTable& texts);

// The route the pool's first row shows once the content has scrolled by
// `rowsScrolled` rows (a fraction counts as the rows begun): rows come off
// the top one at a time while more routes wait below, and go back when the
// roll scrolls down again; the pool never runs past the last route.
int FirstRowAfterScroll(int firstRow, float rowsScrolled, int routeCount);

}  // namespace PeriodEndRoll
