/*
 * Turns the numeric records of the event log and of the news items into readable texts and
 * pictures. A record's kind picks a pattern from the game's text tables and decides what its three
 * arguments mean; small lookups turn those into names for the pattern. EventCard and EventPicture
 * share one numbering of kinds, NewsText and NewsIcon another, so the same number means different
 * things in the two. Kinds and arguments out of range end in an empty text or a neutral dot.
 */
#include "reports/NewsTexts.h"

#include <array>

#include "state/EventEntry.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/NewsItem.h"
#include "state/NumberFormat.h"
#include "state/TextTable.h"
#include "ui/Theme.h"

namespace {

// The pictures, drawn as glyphs of the font.
constexpr std::string_view AircraftGlyph = "\xe2\x9c\x88";  // an aircraft
constexpr std::string_view StarGlyph = "\xe2\x98\x85";      // a star: a world event
constexpr std::string_view WarningGlyph = "\xe2\x9a\xa0";   // a warning sign
constexpr std::string_view FallingGlyph = "\xe2\x86\x98";   // an arrow down to the right
constexpr std::string_view RisingGlyph = "\xe2\x86\x97";    // an arrow up to the right
constexpr std::string_view AirportGlyph = "\xe2\x8c\x82";   // a house: an airport
constexpr std::string_view SunGlyph = "\xe2\x98\x80";
constexpr std::string_view UmbrellaGlyph = "\xe2\x98\x82";
constexpr std::string_view SnowGlyph = "\xe2\x9d\x84";
constexpr std::string_view FlagGlyph = "\xe2\x9a\x91";  // a flag: a company
constexpr std::string_view DotGlyph = "\xe2\x97\x8f";   // nothing in particular

// The names an argument stands for; empty for one that names nothing.
const std::string& Empty() {
    // Static because the lookups below return references, which must stay valid after the call.
    static const std::string empty;
    return empty;
}
// The range is checked on the signed number before the cast; a negative argument would otherwise
// become a huge index.
const std::string& AirportName(const GameManager& gm, int a) {
    return gm.airports.Contains(a) ? gm.airports[static_cast<size_t>(a)].name : Empty();
}
// Reads airportStates, not airports, with a range check of its own.
const std::string& AirportText(const GameManager& gm, int a) {
    return gm.airportStates.Contains(a) ? gm.airportStates[static_cast<size_t>(a)].textA : Empty();
}
// Two steps can fail, the airport and then its country number; either one gives the empty text.
const std::string& CountryOf(const GameManager& gm, int a) {
    if (!gm.airports.Contains(a)) return Empty();
    const int country = gm.airports[static_cast<size_t>(a)].country;
    return country >= 0 && country < GameConstants::CountryCount ? gm.countryNames[static_cast<size_t>(country)]
                                                                 : Empty();
}
const std::string& TypeName(const GameManager& gm, int t) {
    return gm.aircraftTypes.Contains(t) ? gm.aircraftTypes[static_cast<size_t>(t)].name : Empty();
}
const std::string& CompanyName(const GameManager& gm, int c) {
    return c >= 0 && c < GameConstants::CompanyCapacity ? gm.companyNames[static_cast<size_t>(c)] : Empty();
}
const std::string& MonthName(const GameManager& gm, int month) {
    // In C++ the remainder keeps the sign, so 12 is added and the remainder taken again: -1 gives
    // 11, 14 gives 2, and the index stays within 0 to 11.
    const int m = ((month % 12) + 12) % 12;
    return gm.monthNames[static_cast<size_t>(m)];
}

// N is taken from the array passed in, so the check follows the size of each table.
template <size_t N>
const std::string& Of(const std::array<std::string, N>& texts, int kind) {
    return kind >= 0 && static_cast<size_t>(kind) < N ? texts[static_cast<size_t>(kind)] : Empty();
}

// Kinds 3 and 15 have no case of their own and get the dot, as does any number outside the list.
NewsTexts::Picture EventPicture(int kind) {
    switch (kind) {
        case 0:
            return {AircraftGlyph, Theme::SkyBlue};
        case 1:
            return {AircraftGlyph, Theme::Teal};
        case 2:
            return {AircraftGlyph, Theme::DarkGray};
        case 4:
        case 5:
        case 6:
        case 7:
            return {StarGlyph, Theme::Orange};
        case 8:
        case 16:
        case 17:
            return {WarningGlyph, Theme::Red};
        case 9:
        case 11:
            return {RisingGlyph, Theme::Teal};
        case 10:
            return {FallingGlyph, Theme::Red};
        case 12:
        case 13:
        case 14:
            return {AirportGlyph, Theme::Teal};
        case 18:
            return {SunGlyph, Theme::Orange};
        case 19:
            return {UmbrellaGlyph, Theme::SkyBlue};
        case 20:
            return {SnowGlyph, Theme::SkyBlue};
        case 21:
            return {FlagGlyph, Theme::Red};
        case 22:
            return {FlagGlyph, Theme::Orange};
        default:
            return {DotGlyph, Theme::DarkGray};
    }
}

// The route of a player's service by its serial: its two ends, or three
// airports for a leg of a service with a stop; empty when no route has it.
std::string RouteText(const GameManager& gm, int serial, const TextTable& texts) {
    constexpr int player = GameConstants::PlayerCompany;
    const int count = gm.RouteTableSize(player);
    for (int r = 0; r < count; ++r) {
        const Route& route = gm.routes[player][static_cast<size_t>(r)];
        // The first row with the serial decides; later rows that share it are not looked at on
        // their own.
        if (route.serial != serial) continue;
        const std::string& from = AirportName(gm, route.airports[0]);
        const std::string& to = AirportName(gm, route.airports[1]);
        // A leg index of 0 means a direct service. The second test keeps the read of the next row
        // inside the table; on the last row just the two ends are named.
        if (route.legIndex == 0 || r + 1 >= count) return TextTable::Insert(texts.Get("route"), {from, to});
        // The legs of a service with a stop are expected in neighbouring rows: a row from A to B
        // followed by one from B to C gives A, B, C.
        const Route& next = gm.routes[player][static_cast<size_t>(r) + 1];
        return TextTable::Insert(texts.Get("route_via"), {from, to, AirportName(gm, next.airports[1])});
    }
    return {};
}

}  // namespace

// Counts months from the start of 1960: 431 gives 431 / 12 + 1960 = 1995 and 431 % 12 + 1 = 12.
std::string NewsTexts::Date(std::string_view pattern, int month) {
    return TextTable::Insert(pattern, {std::to_string(month / 12 + 1960), std::to_string(month % 12 + 1)});
}

NewsTexts::Card NewsTexts::EventCard(const GameManager& gm, const EventEntry& e, std::string_view datePattern) {
    Card card;
    const int k = e.kind;
    const auto [a0, a1, a2] = e.args;
    // An entry dated after the current month counts as new too.
    card.isNew = e.month >= gm.currentMonth;
    card.date = Date(datePattern, e.month);
    card.title = Of(gm.eventTitles, k);
    card.picture = EventPicture(k);
    const std::string& pattern = Of(gm.eventTexts, k);
    switch (k) {
        case 0:
        case 1:
            // Only kinds 0 and 1 name a type for the card's picture. Kind 2 shares their body text
            // but leaves typeName empty, and the carousel then hides the type's picture.
            card.typeName = TypeName(gm, a0);
            [[fallthrough]];
        case 2:
            card.body = TextTable::Insert(pattern, {TypeName(gm, a0)});
            break;
        case 4:
        case 5:
        case 6:
        case 7:
            // The names are passed in the order the pattern numbers them, so changing the order
            // here changes the sentence in every language. For these kinds a1 is a month.
            card.body = TextTable::Insert(pattern, {AirportName(gm, a0), CountryOf(gm, a0), MonthName(gm, a1)});
            break;
        case 12:
            card.body = TextTable::Insert(pattern, {AirportName(gm, a0), CountryOf(gm, a0)});
            break;
        case 13:
        case 14:
            card.body = k == 13 ? TextTable::Insert(pattern, {AirportName(gm, a0), CountryOf(gm, a0)})
                                : TextTable::Insert(pattern, {AirportName(gm, a0), AirportText(gm, a0)});
            // The level is read from the airport's present state, not from the entry, so an old
            // card shows today's level.
            card.level = gm.airportStates.Contains(a0) ? gm.airportStates[static_cast<size_t>(a0)].level : 0;
            break;
        case 16:
        case 17:
            // The company comes first in the text but last in the arguments; kinds 21 and 22 keep
            // it in a0.
            card.body = TextTable::Insert(pattern, {CompanyName(gm, a2), AirportName(gm, a0), AirportName(gm, a1)});
            break;
        case 18:
        case 19:
        case 20:
            card.body = TextTable::Insert(pattern, {AirportName(gm, a0), AirportName(gm, a1)});
            break;
        case 21:
        case 22:
            card.body = TextTable::Insert(pattern, {CompanyName(gm, a0)});
            break;
        default:
            // The economy's news, and kinds the month turn never posts: the text as it stands.
            card.body = pattern;
            break;
    }
    return card;
}

// Returns an empty text where there is nothing to show: for a kind without a case, such as 9 or
// 11, and for kind 19 once its route is gone.
std::string NewsTexts::NewsText(const GameManager& gm, const NewsItem& item, const TextTable& texts) {
    const int k = item.kind;
    const auto [a0, a1, a2] = item.args;
    const std::string& pattern = Of(gm.newsKindNames, k);
    switch (k) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
            // The type is in a1 here, whereas the type events of EventCard hold it in a0.
            return TextTable::Insert(pattern, {TypeName(gm, a1)});
        case 7:
        case 8:
            return TextTable::Insert(pattern, {AirportText(gm, a0), AirportName(gm, a1), CountryOf(gm, a1)});
        case 10:
        case 12:
            return TextTable::Insert(pattern, {});
        case 13:
        case 14: {
            // Both airports are packed into one number, from * 1000 + to: 12034 is airport 12 to
            // airport 34. This works while airport numbers stay below 1000.
            const std::string& from = AirportName(gm, a0 / 1000);
            const std::string& to = AirportName(gm, a0 % 1000);
            if (k == 13) return TextTable::Insert(pattern, {from, to, TypeName(gm, a1)});
            // The money figure carries its currency sign.
            return TextTable::Insert(pattern, {from, to, TypeName(gm, a1), NumberFormat::FormatMoney(a2)});
        }
        case 15:
        case 16:
            return TextTable::Insert(pattern, {AirportName(gm, a0), AirportText(gm, a0)});
        case 17: {
            std::string type = TypeName(gm, a0);
            // A count of 2 or more is added after the type's name; 0 and 1 leave the name alone.
            if (a1 >= 2) type += texts.Get("separator") + std::to_string(a1);
            return TextTable::Insert(pattern, {type});
        }
        case 18:
            return TextTable::Insert(pattern, {AirportText(gm, a0), AirportName(gm, a0)});
        case 19: {
            // a0 is the route's serial, not its row, so the news still finds its route after rows
            // have moved.
            const std::string route = RouteText(gm, a0, texts);
            // The route is gone (the news of a closed route goes with it): nothing to say.
            if (route.empty()) return {};
            return TextTable::Insert(pattern, {TypeName(gm, a1), TypeName(gm, a2), route});
        }
        default:
            return {};
    }
}

// Follows the numbering of NewsText: 17 is an aircraft here but a warning in EventPicture.
NewsTexts::Picture NewsTexts::NewsIcon(int kind) {
    switch (kind) {
        case 1:
        case 6:
            return {AircraftGlyph, Theme::Orange};
        case 2:
            return {AircraftGlyph, Theme::Red};
        case 17:
            return {AircraftGlyph, Theme::Teal};
        case 19:
            return {AircraftGlyph, Theme::SkyBlue};
        case 0:
        case 3:
        case 4:
        case 5:
            return {AircraftGlyph, Theme::DarkGray};
        case 7:
        case 8:
            return {AirportGlyph, Theme::Orange};
        case 15:
        case 16:
        case 18:
            return {AirportGlyph, Theme::Teal};
        case 10:
            return {StarGlyph, Theme::Teal};
        case 12:
            return {WarningGlyph, Theme::Orange};
        case 13:
        case 14:
            return {WarningGlyph, Theme::Red};
        default:
            return {DotGlyph, Theme::DarkGray};
    }
}

// A kind not named here, unknown ones included, gives false, so a new kind that should open has to
// be added.
bool NewsTexts::Opens(int kind) { return kind == 2 || kind == 7 || kind == 8 || kind == 10 || kind == 12; }
