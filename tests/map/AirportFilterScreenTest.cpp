// The airport filter of the new-game setup driven headless: the largest 100,
// 200 or 300 airports (ties by index), regions added and taken out, all or
// none, single rows, the confirm button from 100 airports on, and the spare
// last slot that never comes into play.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/UiHarness.h"
#include "map/AirportFilterScreen.h"
#include "state/GameConstants.h"
#include "ui/UiFixture.h"

using engine::GameObject;
using engine::UiHarness;

namespace {

// Drives the filter screen through its own methods, row clicks and the mouse wheel, and reads the
// outcome from the game state it writes: airportFlag for each airport and gameSetupC for their
// number. SetUp gives the airports known sizes and leaves stale flags behind before it opens the
// screen. InPlay and InRegions both list airports by rising index, so the actual and the expected
// choice can be compared as plain vectors.
constexpr int Airports = GameConstants::AirportsInUse;
// Indices in use run from 0 to Airports - 1, so the count is also the index of the first slot
// after them.
constexpr int Spare = GameConstants::AirportsInUse;  // the slot no airport uses

class AirportFilterScreenTest : public UiTest {
protected:
    // The order matters: the prefab is registered before it is opened, and sizes and flags are in
    // place before the screen first sees them.
    void SetUp() override {
        UiTest::SetUp();
        AirportFilterScreen::RegisterPrefab();
        // Sizes rise with the index in steps of three equal airports; the
        // spare slot would be the largest of all.
        for (int a = 0; a < GameConstants::AirportSlots; ++a) {
            Airport& airport = gm->airports[static_cast<size_t>(a)];
            // Airports 483, 484 and 485 all get 161 here and 80.5 below, so a choice by size has
            // to settle ties.
            airport.demandAScaled = static_cast<float>(a / 3);
            airport.demandBScaled = 0.5f * static_cast<float>(a / 3);
        }
        // Comes after the loop, which also runs over this slot and would overwrite the value.
        gm->airports[Spare].demandAScaled = 1e9f;
        gm->airportFlag.fill(1);  // whatever the last game left
        screen = Open();
    }

    AirportFilterScreen* Open() {
        GameObject* root = UiHarness::Open(AirportFilterScreen::PrefabPath);
        UiHarness::Step(2);
        return root ? root->GetComponent<AirportFilterScreen>() : nullptr;
    }

    // Looks at all slots and not just those in use, so a spare slot put into play by mistake shows
    // up as an extra entry.
    std::vector<int> InPlay() const {
        std::vector<int> in;
        for (int a = 0; a < GameConstants::AirportSlots; ++a)
            if (gm->airportFlag[static_cast<size_t>(a)] == 1) in.push_back(a);
        return in;
    }
    // Works out the expected airports from the country and its region, independently of the
    // screen. The spare slot is left out.
    std::vector<int> InRegions(std::vector<int> regions) const {
        std::vector<int> in;
        for (int a = 0; a < Airports; ++a) {
            const int g = gm->countryRegion[static_cast<size_t>(gm->airports[static_cast<size_t>(a)].country)];
            if (std::find(regions.begin(), regions.end(), g) != regions.end()) in.push_back(a);
        }
        return in;
    }
    bool ConfirmShown() const { return screen->confirmObject->activeSelf(); }

    AirportFilterScreen* screen = nullptr;
};

TEST_F(AirportFilterScreenTest, StartsWithNoAirportAndListsEveryAirportByName) {
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(InPlay().empty());
    EXPECT_EQ(gm->gameSetupC, 0);
    EXPECT_FALSE(ConfirmShown());
    // Sixteen row objects serve the whole list; they are reused while it scrolls.
    ASSERT_EQ(screen->list.rows.size(), 16u);
    EXPECT_EQ(screen->list.shownCount, Airports) << "the spare slot is not listed";
    for (int p = 1; p < Airports; ++p) {
        const std::string& before = gm->airports[static_cast<size_t>(screen->AirportAt(p - 1))].name;
        const std::string& here = gm->airports[static_cast<size_t>(screen->AirportAt(p))].name;
        ASSERT_LE(before, here) << p;
        // Equal names must keep the order of their indices, which makes the list order
        // unambiguous.
        if (before == here) {
            EXPECT_LT(screen->AirportAt(p - 1), screen->AirportAt(p));
        }
    }
}

TEST_F(AirportFilterScreenTest, TheLargestAirportsAllOrNoneAndRegionsAddedAndTakenOut) {
    // The largest 100: sizes fall in threes from 483-485; the hundredth place
    // falls on 384, the first of three equal airports.
    std::vector<int> top100(Airports - 387);
    // With 486 airports in use this fills in 387 to 485, which is 99 of them; 384 in front makes
    // the hundred and keeps the indices rising, as InPlay returns them.
    std::iota(top100.begin(), top100.end(), 387);
    top100.insert(top100.begin(), 384);
    std::vector<int> all(Airports);
    std::iota(all.begin(), all.end(), 0);

    struct Step {
        const char* what;
        std::function<void(AirportFilterScreen&)> press;
        std::vector<int> inPlay;
    };
    // Each step starts from what the one before left, so the rows can't be reordered or run
    // singly: the last one gives none only because all were in play.
    const Step steps[] = {
        {"largest 100", [](AirportFilterScreen& s) { s.SelectKind(0); }, top100},
        {"then a region replaces the largest", [](AirportFilterScreen& s) { s.SelectRegion(2); }, InRegions({2})},
        {"a second region adds", [](AirportFilterScreen& s) { s.SelectRegion(4); }, InRegions({2, 4})},
        {"the first region again takes it out", [](AirportFilterScreen& s) { s.SelectRegion(2); }, InRegions({4})},
        {"all airports", [](AirportFilterScreen& s) { s.ToggleAll(); }, all},
        {"then a region replaces all", [](AirportFilterScreen& s) { s.SelectRegion(1); }, InRegions({1})},
        {"all", [](AirportFilterScreen& s) { s.ToggleAll(); }, all},
        {"all again: none", [](AirportFilterScreen& s) { s.ToggleAll(); }, {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.press(*screen);
        EXPECT_EQ(InPlay(), s.inPlay);
        EXPECT_EQ(gm->gameSetupC, static_cast<int>(s.inPlay.size()));
        EXPECT_EQ(UiHarness::TextOf("AirportFilterScreen/Window/Count"),
                  std::to_string(s.inPlay.size()) + screen->table.Get("count_suffix"));
    }
    for (int kind = 0; kind < 3; ++kind) {
        screen->SelectKind(kind);
        EXPECT_EQ(gm->gameSetupC, (kind + 1) * 100);
        EXPECT_EQ(gm->airportFlag[Spare], 0);
        EXPECT_EQ(screen->kindFlags[static_cast<size_t>(kind)], true);
        // The three sizes exclude each other: choosing one must clear the flag of the one before.
        EXPECT_EQ(std::count(screen->kindFlags.begin(), screen->kindFlags.end(), true), 1);
    }
    // The list is back in name order after a choice by size.
    EXPECT_LE(gm->airports[static_cast<size_t>(screen->AirportAt(0))].name,
              gm->airports[static_cast<size_t>(screen->AirportAt(1))].name);
}

TEST_F(AirportFilterScreenTest, TheConfirmButtonShowsFromOneHundredAirports) {
    // The airport shown first (by name) is among the largest 100.
    const int first = screen->AirportAt(0);
    // Far above the largest regular size of 161, so this airport is sure to be in the top hundred.
    // It has to be set before SelectKind ranks the airports.
    gm->airports[static_cast<size_t>(first)].demandAScaled = 5000;
    screen->SelectKind(0);
    ASSERT_EQ(gm->airportFlag[static_cast<size_t>(first)], 1);
    EXPECT_EQ(gm->gameSetupC, 100);
    EXPECT_TRUE(ConfirmShown());
    struct Click {
        int inPlay;
        bool shown;
    };
    // The same row is clicked twice: the first click takes its airport out, leaving 99 and no
    // button, the second puts it back for exactly 100.
    for (const Click c : {Click{99, false}, Click{100, true}}) {
        ASSERT_TRUE(UiHarness::Click(*screen->list.rows[0]));
        EXPECT_EQ(gm->gameSetupC, c.inPlay);
        EXPECT_EQ(ConfirmShown(), c.shown);
    }

    int confirmed = 0;
    screen->onConfirm = [&] { ++confirmed; };
    ASSERT_TRUE(UiHarness::Click("AirportFilterScreen/Window/Confirm"));
    EXPECT_EQ(confirmed, 1);
}

TEST_F(AirportFilterScreenTest, ScrollingRecyclesTheRowsToTheEndAndBack) {
    const engine::Vector2 centre = UiHarness::CenterOf(*UiHarness::Find("AirportFilterScreen/Window/Viewport"));
    // Far more turns than the list needs, so that it runs into its end: the first row must stop at
    // 470, with 470 + 16 = 486.
    for (int i = 0; i < 200; ++i) UiHarness::Wheel(centre, -5);
    UiHarness::Step();
    EXPECT_EQ(screen->list.firstRow + 16, Airports) << "never beyond the last row";
    const GameObject* last = screen->list.rows.back();
    ASSERT_TRUE(last->activeSelf());
    EXPECT_EQ(screen->list.RankOf(*last), Airports - 1);
    // The recycled row must act on the airport it shows now, not on the one it showed at the top.
    // No airport was in play before, so the flag can only come from this click.
    ASSERT_TRUE(UiHarness::Click(*last));
    EXPECT_EQ(gm->airportFlag[static_cast<size_t>(screen->AirportAt(Airports - 1))], 1);
    for (int i = 0; i < 200; ++i) UiHarness::Wheel(centre, 5);
    UiHarness::Step();
    EXPECT_EQ(screen->list.firstRow, 0);
}

}  // namespace
