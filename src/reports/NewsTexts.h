#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"

class GameManager;
class TextTable;
struct EventEntry;
struct NewsItem;

// What the world's news cards and the company's news rows say, composed from
// an entry's kind and arguments with the patterns of the string tables, with
// their dates and pictures. Patterns are filled by TextTable::Insert: a name
// is never read as a pattern, and a placeholder without its value stays as it
// stands. An argument that names no airport, type or company (a save from
// elsewhere) gives an empty name rather than a read past a table.
class NewsTexts {
public:
    NewsTexts() = delete;

    // A picture drawn as a glyph of the font on a face of the theme's colours.
    struct Picture {
        std::string_view glyph;
        engine::Color face;
    };

    // One card of the event log.
    struct Card {
        std::string title, body, date;
        bool isNew = false;  // posted at the last month end
        Picture picture;
        // The airport level the picture shows (airport notices 13 and 14); -1: the kind's own picture.
        int level = -1;
        // The aircraft type whose picture the card shows (kinds 0 and 1); empty: none.
        std::string typeName;
    };
    static Card EventCard(const GameManager& gm, const EventEntry& entry, std::string_view datePattern);

    // The row text of a news item. `texts` is the news list's table: the
    // separator before a delivered count and the route patterns of two and
    // three airports.
    static std::string NewsText(const GameManager& gm, const NewsItem& item, const TextTable& texts);
    static Picture NewsIcon(int kind);
    // The kinds whose row leads to the screen concerned: the fleet of a type
    // (2), an airport (7, 8), the company report (10), the fuel stock (12).
    static bool Opens(int kind);

    // "Month m, yyyy" of a game month by the pattern ({0} the year, {1} the month of the year).
    static std::string Date(std::string_view pattern, int month);
};
