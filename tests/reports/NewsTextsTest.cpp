// What the news cards and rows say: each kind's text from its pattern and
// arguments, and what a hostile pattern or name or an argument that names
// nothing comes to.
#include <gtest/gtest.h>

#include "reports/NewsTexts.h"
#include "state/EventEntry.h"
#include "state/GameManager.h"
#include "state/NewsItem.h"
#include "ui/ScreenTexts.h"
#include "ui/UiFixture.h"

namespace {

// Builds single entries by hand and compares the strings made from them, with no screen opened.
// Events become a whole card with title, body, date, level and picture, while company news becomes
// one line of text. Both take their patterns from the game manager and their names from its
// tables, so the tests change those in place to reach the odd cases. What an argument means
// depends on the kind, and the case tables show which position holds what.
class NewsTextsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        texts = ScreenTexts::Load("NewsList", 0);
        gm->companyNames[3] = "Bluecrest";
        // Matches the default month of Event, so an entry built without a month counts as new.
        gm->currentMonth = 13;
    }
    // Arguments left out are 0, which is itself a valid index: airport 0 is Algiers, and type 0 is
    // a real aircraft.
    static EventEntry Event(int kind, int a0 = 0, int a1 = 0, int a2 = 0, int month = 13) {
        EventEntry e;
        e.kind = kind;
        e.args = {a0, a1, a2};
        e.month = month;
        return e;
    }
    static NewsItem News(int kind, int a0 = 0, int a1 = 0, int a2 = 0) {
        NewsItem n;
        n.kind = kind;
        n.args = {a0, a1, a2};
        return n;
    }
    // Expected texts take type names from the same table the code reads, so a renamed aircraft
    // does not break the tests.
    const std::string& Type(int t) const { return gm->aircraftTypes[static_cast<size_t>(t)].name; }
    const std::string& City(int a) const { return gm->airports[static_cast<size_t>(a)].name; }

    TextTable texts;
};

TEST_F(NewsTextsTest, EachEventKindFillsItsPatternAndPicksItsPicture) {
    // Airport 0 is Algiers in Algeria, 1 Luanda; type 0 is the first of the table.
    gm->airportStates[1].level = 5;
    // In kind 5 the second argument is a start month counted from 0: 17 is 12 + 5, the sixth month
    // of a year, hence June. Kind 17 takes two airports and then the company. A level of -1 means
    // the card shows none.
    struct Case {
        EventEntry entry;
        std::string body;
        int level;
        bool typePicture;
    } cases[] = {
        {Event(0, 0), "A new aircraft, the " + Type(0) + ", has been announced.", -1, true},
        {Event(2, 0), "The " + Type(0) + " can no longer be ordered.", -1, false},
        {Event(5, 0, 17), "A world exhibition opens in Algiers (Algeria) in June. Demand will rise strongly.", -1,
         false},
        {Event(8), "Oil supplies are disrupted and fuel prices are rising sharply. Fewer people will travel.", -1,
         false},
        {Event(13, 1), "Luanda (Angola) is now open for airline service.", 5, false},
        {Event(14, 1), "Upgrade complete at Luanda: " + gm->airportStates[1].textA + " can now handle more flights.", 5,
         false},
        {Event(17, 0, 1, 3),
         "An aircraft of Bluecrest was written off after an incident on the Algiers to Luanda route. "
         "The airline faces heavy costs.",
         -1, false},
        {Event(22, 3), "Bluecrest is struggling and can now be taken over.", -1, false},
        // Never posted: the kind's own text, never what another card showed before.
        {Event(3), "Nothing new to report.", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.kind);
        const NewsTexts::Card card = NewsTexts::EventCard(*gm, c.entry, "Month {1}, {0}");
        EXPECT_EQ(card.title, gm->eventTitles[static_cast<size_t>(c.entry.kind)]);
        EXPECT_EQ(card.body, c.body);
        EXPECT_EQ(card.level, c.level) << "kinds 13 and 14 show the airport's level";
        // Kind 2 names the type in its body and still leaves typeName empty, so the body alone
        // does not decide the picture.
        EXPECT_EQ(!card.typeName.empty(), c.typePicture) << "only kinds 0 and 1 show the type";
        EXPECT_FALSE(card.picture.glyph.empty());
    }
}

TEST_F(NewsTextsTest, DatesFollowTheHudAndOnlyTheLastMonthEndIsNew) {
    // Month 12 is the first of the second year, and with the current month at 13 it is already
    // old; only an entry of month 13 is new.
    struct Case {
        int month;
        const char* date;
        bool isNew;
    } cases[] = {{0, "Month 1, 1960", false}, {12, "Month 1, 1961", false}, {13, "Month 2, 1961", true}};
    for (const Case& c : cases) {
        const NewsTexts::Card card = NewsTexts::EventCard(*gm, Event(8, 0, 0, 0, c.month), "Month {1}, {0}");
        EXPECT_EQ(card.date, c.date);
        EXPECT_EQ(card.isNew, c.isNew) << c.month;
    }
}

TEST_F(NewsTextsTest, EachNewsKindFillsItsPattern) {
    // The player's route 40 flies Algiers to Luanda; route 41 is the first leg of a service via Luanda.
    auto& routes = gm->routes[0];
    // Route news finds its route by serial, not by slot. A legIndex of 0 is a direct route, while
    // 1 and 2 are the two legs of one service, so news about serial 41 names the end of leg 42,
    // airport 3, and gives Luanda as the stop between.
    gm->routeCount[0] = 3;
    routes[0].serial = 40, routes[0].airports = {0, 1}, routes[0].legIndex = 0;
    routes[1].serial = 41, routes[1].airports = {0, 1}, routes[1].legIndex = 1;
    routes[2].serial = 42, routes[2].airports = {1, 3}, routes[2].legIndex = 2;
    // Kind 14 packs two airports into one number as first x 1000 + second, so 1 means airports 0
    // and 1; its cost is in thousands, which makes 1,234,567 read $1.2B. Kind 17 adds the count
    // only above one. Kind 19 takes the serial, the old type and the new type.
    struct Case {
        NewsItem item;
        std::string text;
    } cases[] = {
        {News(2, 0, 4), "Your " + Type(4) + " is past the end of its service life and still flying. Replace it soon."},
        {News(7, 1, 1), "Your check-in counters at " + gm->airportStates[1].textA +
                            " (Luanda, Angola) are running over "
                            "capacity."},
        {News(12), "Your fuel stock has run out. Fuel is now bought at the market price."},
        {News(14, 1000 * 0 + 1, 2, 1234567),
         "Incident on the Algiers to Luanda route: your " + Type(2) + " was written off. Costs: $1.2B."},
        {News(17, 3, 1), "New aircraft delivered: " + Type(3)},
        {News(17, 3, 3), "New aircraft delivered: " + Type(3) + " \xC3\x97 3"},
        {News(19, 40, 1, 2),
         "On the Algiers to Luanda route, a new " + Type(2) + " has replaced your " + Type(1) + "."},
        {News(19, 41, 1, 2), "On the Algiers to " + City(3) + " via Luanda route, a new " + Type(2) +
                                 " has replaced your " + Type(1) + "."},
        // A route that is gone, and kinds without a text.
        {News(19, 99, 1, 2), ""},
        {News(9), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(NewsTexts::NewsText(*gm, c.item, texts), c.text) << c.item.kind;
}

TEST_F(NewsTextsTest, AHostilePatternOrNameOrAnArgumentThatNamesNothingPrintsAsText) {
    // A pattern asking for values the kind has not, or broken; a name holding braces.
    gm->newsKindNames[13] = "{0} {3} {9} {99999999999} {0";
    gm->eventTexts[21] = "{0} went under ({1})";
    gm->companyNames[3] = "{0}{1}}{";
    // Kind 13 has its airport in the second argument, here 0. Placeholders without a value, a
    // number too large for an index and the unclosed brace stay as written.
    EXPECT_EQ(NewsTexts::NewsText(*gm, News(13, 1, 0), texts), "Algiers {3} {9} {99999999999} {0");
    // The braces in the company's name come out untouched, because inserted text is not searched
    // for placeholders again.
    EXPECT_EQ(NewsTexts::EventCard(*gm, Event(21, 3), "{1}/{0}").body, "{0}{1}}{ went under ({1})");
    // Airports, types and companies past their tables name nothing.
    EXPECT_EQ(NewsTexts::EventCard(*gm, Event(21, 25), "{1}/{0}").body, " went under ({1})");
    gm->newsKindNames[17] = "[{0}]";
    // Type 155 lies past the table and gives an empty name, and a count of 1 adds nothing, so only
    // the brackets remain.
    EXPECT_EQ(NewsTexts::NewsText(*gm, News(17, 155, 1), texts), "[]");
    gm->eventTexts[18] = "{0}|{1}";
    // Both placeholders have a value in kind 18, but neither names an airport, so they become
    // empty; {1} in kind 21 has no value at all and stays visible.
    EXPECT_EQ(NewsTexts::EventCard(*gm, Event(18, 487, 2147483647), "").body, "|");
    // 2,147,483,647 leaves 7 when divided by 12, the eighth month, so even the largest int gives
    // August.
    EXPECT_NE(NewsTexts::EventCard(*gm, Event(5, 0, 2147483647), "").body.find("Algiers (Algeria) in August"),
              std::string::npos)
        << "a start month of any size names a month";
}

}  // namespace
