#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "app/SimRunner.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/File.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "persistence/GameFiles.h"
#include "persistence/SaveText.h"
#include "simulation/MonthTurn.h"
#include "simulation/WorldDigest.h"
#include "state/SaveVersion.h"
#include "state/StateTest.h"
#include "state/ValueLimits.h"
#include "support/FileResultAssert.h"
#include "support/GrownWorld.h"
#include "support/SimRun.h"

using velmora::app::SimOptions;
using velmora::app::SimReport;

namespace {

std::string ReadBytes(const std::string& path) { return engine::File::ReadAllText(path).value_or(""); }

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string Plain(const std::string& path) { return save::Unscramble(ReadBytes(path), GameFiles::ScrambleKey()); }

void WritePlain(const std::string& path, const std::string& plain) {
    WriteBytes(path, save::Scramble(plain, GameFiles::ScrambleKey()));
}

std::vector<std::string> Fields(const std::string& text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find('|', from)) != std::string::npos; from = at + 1)
        out.push_back(text.substr(from, at - from));
    out.push_back(text.substr(from));
    return out;
}

std::string Join(const std::vector<std::string>& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) out += (i ? "|" : "") + fields[i];
    return out;
}

// Where the blocks of a current file begin.
constexpr int CompanyCountField = 10;
constexpr int FirstCompanyField = 26 + 487 * 6 + 487 * 35;
constexpr int CompanyFieldsBeforeFleet = 58 + 233 + 487 * 19;

// Runs the headless game in a fresh process state, as the command line would.
class GameFilesTest : public StateTest {
protected:
    using Result = SimRun;
    Result Run(const SimOptions& options, const velmora::app::SimMonthHook& hook = {}) {
        return RunSimFresh(options, hook);
    }
    static SimOptions Grown(int months) {
        SimOptions options;
        options.months = months;
        options.report = SimReport::None;
        options.game.rivals = 5;
        return options;
    }
    static GameManager& World() { return *GameManager::instance(); }
    // A world grown by hand: the player's routes, and rivals with between min and max routes each.
    static void Grow(GameManager& gm, int playerRoutes, int rivals, int rivalRoutesMin, int rivalRoutesMax) {
        grown_world::Options options;
        options.playerRoutes = playerRoutes;
        options.rivals = rivals;
        options.rivalRoutesMin = rivalRoutesMin;
        options.rivalRoutesMax = rivalRoutesMax;
        grown_world::Grow(gm, options);
    }
    static std::string Path(const std::string& name) { return engine::Application::persistentDataPath() + "/" + name; }

    // A small world of two companies with a few aircraft and routes, made by hand.
    GameManager& SmallWorld() {
        GameManager& gm = Start();
        gm.NewGameReset();
        gm.currentMonth = 130;
        gm.endMonth = 840;
        gm.companyCount = 2;
        gm.firstRivalIndex = 1;
        gm.rivalCount = 1;
        gm.companyNames[0] = "Harbour Air";
        gm.companyNames[1] = "Rival One";
        gm.companyHomeAirport[1] = 12;
        gm.companyMoney[0] = 5'000'000'000LL;
        gm.companyValue[1] = -3'000'000'000LL;
        gm.fuelPrice = 0.00001f;
        gm.economyHistory[59] = 1.234568e+07f;
        for (int c = 0; c < 2; ++c) {
            Company& company = gm.companies[c];
            company.depreciation = {11 + c, 12 + c};
            company.monthProfit = 77 + c;
            company.autoAssign = 1;
            company.valueHistory[59] = 9'000'000'000LL;
            for (int i = 0; i < 3; ++i) {
                Aircraft& a = gm.fleets[c][i];
                a.id = i + 1;
                a.typeIndex = 40 + i;
                a.speed = 0.82f + 0.01f * i;
                a.fuelEfficiency = 0.9f;
                a.seats = {100, 20, 0};
                a.routeSerial = i < 2 ? i + 1 : -1;
            }
            gm.fleetCount[c] = 3;
            for (int r = 0; r < 2; ++r) {
                Route& route = gm.routes[c][r];
                route.serial = r + 1;
                route.kind = r;
                route.airports = {5, 9 + r};
                route.weeklyFlights = r == 0 ? 14 : 0;
                route.aircraftIds = {r + 1, -1, -1, -1, -1};
                route.serviceLevel = 1.0f / 3.0f;
                RouteDetail& detail = gm.routeDetails[c][r];
                detail.userTag = 3;
                detail.trafficHistory[12] = 87'000'123;
                gm.routeSnapshots[c][r].count = 14;
            }
            gm.routeCount[c] = 2;
        }
        gm.eventCount = 2;
        gm.eventLog[0].kind = 4;
        gm.eventLog[0].text = "";
        gm.eventLog[1].kind = 5;
        gm.eventLog[1].text = "A storm";
        gm.news.push_back(NewsItem{3, {1, 2, 3}, 129});
        return gm;
    }
};

TEST(SaveScramblerTest, TheChainKnownVectorsAndItsProperties) {
    // c[i] = c[i-1] ^ p[i] ^ k[i mod L]: 0x41 ^ 0x6b = 0x2a, then 0x2a ^ 0x42 ^ 0x6b = 0x03.
    EXPECT_EQ(save::Scramble("AB", "k"), std::string("\x2a\x03"));
    EXPECT_EQ(save::Scramble("A", "xyz"), std::string("\x39"));
    EXPECT_EQ(save::Unscramble("\x2a\x03", "k"), "AB");

    const std::string text = "137|12/27/2026 13:05:09|130|0|Überflug Ä✈ Air|840|" + std::string(300, 'x');
    const std::string scrambled = save::Scramble(text, GameFiles::ScrambleKey());
    ASSERT_EQ(scrambled.size(), text.size());
    EXPECT_NE(scrambled, text);
    EXPECT_EQ(save::Unscramble(scrambled, GameFiles::ScrambleKey()), text);
    // Any leading part unscrambles on its own.
    EXPECT_EQ(save::Unscramble(scrambled.substr(0, 40), GameFiles::ScrambleKey()), text.substr(0, 40));

    EXPECT_EQ(GameFiles::EncodeText(""), "");
    EXPECT_EQ(GameFiles::DecodeText(""), "");
    for (const std::string& t : {std::string("a"), std::string("ab"), std::string("abc"), text}) {
        const std::string b64 = GameFiles::EncodeText(t);
        EXPECT_EQ(b64.size() % 4, 0u);
        EXPECT_EQ(b64.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
                  std::string::npos);
        EXPECT_EQ(GameFiles::DecodeText(b64), t);
    }
    EXPECT_EQ(GameFiles::DecodeText("not base64!"), "");
    // A multi-byte character cut at the end decodes to one replacement character.
    const std::string cut = GameFiles::EncodeText("ab\xC3");
    EXPECT_EQ(GameFiles::DecodeText(cut), "ab\xEF\xBF\xBD");

    // A text scrambled in pieces of any length is the text scrambled whole.
    std::string pieces = text;
    save::Scrambler scrambler(GameFiles::ScrambleKey());
    for (std::size_t at = 0, n = 1; at < pieces.size(); at += n, n = n * 3 % 17 + 1)
        scrambler.Apply(std::span<char>(pieces).subspan(at, std::min(n, pieces.size() - at)));
    EXPECT_EQ(pieces, scrambled);
}

// Every byte that starts no valid UTF-8 sequence becomes one U+FFFD; valid
// text around it, long ASCII runs among it, stays as it was.
TEST(SaveScramblerTest, DecodedTextIsValidUtf8) {
    const std::string r = "\xEF\xBF\xBD", run = "0123456789abcdef";
    const struct {
        std::string in, out;
    } cases[] = {
        {"\xC3\xA9\xE2\x9C\x88\xF0\x9F\x9B\xAB", "\xC3\xA9\xE2\x9C\x88\xF0\x9F\x9B\xAB"},  // 2, 3 and 4 bytes
        {"\xC0\xAF", r + r},                                                               // overlong
        {"\xE0\x80\xAF", r + r + r},                                                       // overlong
        {"\xED\xA0\x80", r + r + r},                                                       // a surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},                                               // past U+10FFFF
        {"a\x80"
         "b",
         "a" + r + "b"},  // a stray continuation
        {run + "\xFF" + run + "\xC3\xA9" + run, run + r + run + "\xC3\xA9" + run},
        {run + "\xE2\x9C", run + r + r},  // cut at the end
    };
    for (const auto& c : cases) EXPECT_EQ(GameFiles::DecodeText(GameFiles::EncodeText(c.in)), c.out) << c.out;
}

TEST(SaveValueFormTest, FloatsAreWrittenInOneFormAndReadBackToTheSameBits) {
    const std::vector<std::pair<float, const char*>> forms = {
        {0.00001f, "1E-05"},
        {0.0001f, "0.0001"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.2345678E+07"},
        {0.1f, "0.1"},
        {-2.5f, "-2.5"},
        {1.0f / 3.0f, "0.33333334"},
        {3.0e38f, "3E+38"},
        {-3.0f, "-3"},
        {9999999.0f, "9999999"},
        {1.0e7f, "1E+07"},
        {16777218.0f, "1.6777218E+07"},
    };
    for (const auto& [value, text] : forms) EXPECT_EQ(save::FormatFloat(value), text) << text;
}

TEST_F(GameFilesTest, ASavedGameLoadsBackToTheSameWorldAndTheSameBytes) {
    const std::string file = Path("grown.dat");
    SimOptions options = Grown(18);
    options.saveFile = file;
    const Result saved = Run(options);
    ASSERT_EQ(saved.status, 0) << saved.err;

    // Loading and playing no month prints the digest of the run that saved.
    SimOptions load = Grown(0);
    load.loadFile = file;
    const Result loaded = Run(load);
    ASSERT_EQ(loaded.status, 0) << loaded.err;
    EXPECT_EQ(loaded.digest(), saved.digest());
    EXPECT_FALSE(saved.digest().empty());

    // Saving the loaded world again gives the same text but for the save time.
    const std::string again = Path("again.dat");
    ASSERT_TRUE(Done(GameFiles::SaveToFile(again)));
    std::vector<std::string> first = Fields(Plain(file)), second = Fields(Plain(again));
    ASSERT_GT(first.size(), 30'000u);
    first[1] = second[1] = "";
    EXPECT_TRUE(first == second);
}

// The save keeps where the random draws stood: a game loaded without a seed
// of its own goes on exactly as the one that was never saved; one loaded with
// --seed draws from that seed on.
TEST_F(GameFilesTest, AWorldPlayedOnAfterALoadEqualsOneThatWasNeverSaved) {
    const std::string file = Path("midway.dat");
    constexpr int Before = 14, After = 5;
    SimOptions straight = Grown(Before + After);
    const Result through = Run(straight, [&](GameManager&, int turn) {
        if (turn == Before) {
            ASSERT_TRUE(Done(GameFiles::SaveToFile(file)));
        }
    });
    ASSERT_EQ(through.status, 0) << through.err;
    SimOptions resumed = Grown(After);
    resumed.loadFile = file;
    resumed.seed = 77;  // not given: the saved draws go on
    const Result loaded = Run(resumed);
    ASSERT_EQ(loaded.status, 0) << loaded.err;
    EXPECT_EQ(loaded.digest(), through.digest());

    constexpr uint32_t SecondSeed = 77;
    const Result reseeded = Run(straight, [&](GameManager&, int turn) {
        if (turn == Before) engine::Random::SeedForTests(SecondSeed);
    });
    resumed.seedGiven = true;
    const Result loadedWithSeed = Run(resumed);
    ASSERT_EQ(loadedWithSeed.status, 0) << loadedWithSeed.err;
    EXPECT_EQ(loadedWithSeed.digest(), reseeded.digest());
    EXPECT_NE(loadedWithSeed.digest(), loaded.digest());
}

// Twenty years of fleets and routes, two-leg services and freight among them.
TEST_F(GameFilesTest, AGrownWorldOfFleetsAndRoutesLoadsBackAndPlaysOnTheSame) {
    GameManager& gm = Start();
    Grow(gm, 400, 6, 50, 200);
    // The world events of a game come from the data asset; a load reads them from there.
    for (WorldEvent& e : gm.worldEvents) e = WorldEvent{};
    ASSERT_TRUE(gm.ReadWorldEventsAsset());
    ASSERT_GT(gm.routeCount[0], 300);

    const uint64_t saved = WorldDigest(gm);
    ASSERT_TRUE(Done(GameFiles::Save(0)));
    auto playThree = [&] {
        engine::Random::SeedForTests(5);
        for (int m = 0; m < 3; ++m) MonthTurn::RunMonthEnd(false);
        return WorldDigest(gm);
    };
    const uint64_t straight = playThree();
    ASSERT_NE(straight, saved);
    ASSERT_TRUE(Done(GameFiles::Load(0)));
    EXPECT_EQ(WorldDigest(gm), saved);
    EXPECT_EQ(playThree(), straight);
}

// A load leaves nothing of the game it replaces, however much more that game
// held, nor of the one the load before it replaced: the loaded game plays on
// as it does when it is loaded into a fresh process.
TEST_F(GameFilesTest, AGameLoadedOverALargerOneGoesOnAsInAFreshProcess) {
    const std::string file = Path("small.dat");
    SimOptions small = Grown(8);
    small.saveFile = file;
    ASSERT_EQ(Run(small).status, 0);
    auto loadAndPlayFour = [&] {
        EXPECT_TRUE(Done(GameFiles::LoadFromFile(file)));
        engine::Random::SeedForTests(9);
        for (int m = 0; m < 4; ++m) MonthTurn::RunMonthEnd(false);
        return WorldDigest(World());
    };
    Start();
    const uint64_t fresh = loadAndPlayFour();

    engine::Runtime::ResetForTests();
    GameManager::ResetStaticsForTests();
    GameManager& gm = Start();
    Grow(gm, 900, 12, 100, 400);
    EXPECT_EQ(loadAndPlayFour(), fresh);
    EXPECT_EQ(loadAndPlayFour(), fresh);
}

// The rivals' next month reads the pair table before anything rebuilds it, so
// a game saved after a month turn must load back the very table the turn left,
// also when a company dropped out in that turn.
TEST_F(GameFilesTest, AGameSavedAfterAMonthTurnLoadsBackThePairTableTheTurnLeft) {
    GameManager& gm = Start();
    Grow(gm, 60, 4, 40, 80);
    constexpr int Broke = 2;
    gm.companyMoney[Broke] = -100'000'000;
    engine::Random::SeedForTests(3);
    MonthTurn::RunMonthEnd(false);
    ASSERT_EQ(gm.companies[Broke].active, 0);
    ASSERT_GT(gm.routeCount[Broke], 0);

    auto pairTable = [&gm] {
        std::vector<std::array<int32_t, 4>> cells;
        for (const AirportPair& p : gm.airportPairs) cells.push_back({p.a[0], p.a[1], p.b[0], p.b[1]});
        return cells;
    };
    // Each route of a company in play counts in both directions, the dropped company's not at all.
    int64_t counted = 0, routes = 0;
    for (const auto& cell : pairTable()) counted += cell[0] + cell[1];
    for (int c = 0; c < gm.companyCount; ++c)
        if (gm.CompanyActive(c)) routes += gm.routeCount[c];
    EXPECT_EQ(counted, 2 * routes);

    const auto left = pairTable();
    ASSERT_TRUE(Done(GameFiles::Save(0)));
    ASSERT_TRUE(Done(GameFiles::Load(0)));
    EXPECT_TRUE(pairTable() == left);
}

TEST_F(GameFilesTest, TheSlotsSaveListExistAndDelete) {
    GameManager& gm = SmallWorld();
    EXPECT_FALSE(GameFiles::SlotExists(3));
    EXPECT_FALSE(GameFiles::Load(3));  // missing: nothing changes
    EXPECT_EQ(gm.currentMonth, 130);
    EXPECT_EQ(GameFiles::SlotPath(3), engine::Application::persistentDataPath() + "/savedgame_3.dat");
    for (int bad : {-1, 7}) {
        EXPECT_EQ(GameFiles::SlotPath(bad), "");
        EXPECT_FALSE(GameFiles::Save(bad));
        EXPECT_FALSE(GameFiles::Load(bad));
        EXPECT_FALSE(GameFiles::SlotExists(bad));
    }

    ASSERT_TRUE(Done(GameFiles::Save(3)));
    EXPECT_TRUE(GameFiles::SlotExists(3));
    const auto savedAt = gm.saveTime;
    gm.slotHeaderName.clear();
    gm.saveTime = {};
    ASSERT_TRUE(Done(GameFiles::ReadSlotHeader(3)));
    EXPECT_EQ(gm.saveTime, savedAt);
    EXPECT_EQ(gm.slotHeaderMonth, 130);
    EXPECT_EQ(gm.slotHeaderName, "Harbour Air");

    // A file shorter than the header window still gives its header.
    const std::vector<std::string> fields = Fields(Plain(GameFiles::SlotPath(3)));
    WritePlain(GameFiles::SlotPath(4), Join({fields.begin(), fields.begin() + 6}));
    ASSERT_TRUE(Done(GameFiles::ReadSlotHeader(4)));
    EXPECT_EQ(gm.slotHeaderName, "Harbour Air");
    WritePlain(GameFiles::SlotPath(4), "99|" + fields[1] + "|1|2|Old");
    EXPECT_FALSE(GameFiles::ReadSlotHeader(4));
    WritePlain(GameFiles::SlotPath(4), "137|yesterday|1|2|Odd");
    EXPECT_FALSE(GameFiles::ReadSlotHeader(4));

    EXPECT_TRUE(Done(GameFiles::DeleteSlot(3)));
    EXPECT_FALSE(GameFiles::SlotExists(3));
    EXPECT_TRUE(Done(GameFiles::DeleteSlot(3)));
    EXPECT_FALSE(GameFiles::ReadSlotHeader(3));
}

TEST_F(GameFilesTest, TheLoadRebuildsThePairTableAndTheIdLookups) {
    GameManager& gm = SmallWorld();
    ASSERT_TRUE(Done(GameFiles::Save(0)));
    gm.airportPairs.Write(5, 9).a[0] = 40;
    ASSERT_TRUE(Done(GameFiles::Load(0)));
    // As the month turn counts them: every route of an active company, flown
    // or not, once per company, in both directions.
    EXPECT_EQ(gm.airportPairs[5][9].a[0], 2);
    EXPECT_EQ(gm.airportPairs[9][5].b[0], 28);
    EXPECT_EQ(gm.airportPairs[10][5].a[1], 2);
    EXPECT_EQ(gm.airportPairs[10][5].b[1], 0);
    EXPECT_EQ(gm.companyAircraftIndex[1][3], 2);
    EXPECT_EQ(gm.companyRouteIndex[1][2], 1);
    // Figures beyond 32 bits, tiny floats and empty texts come back as they were.
    EXPECT_EQ(gm.companyMoney[0], 5'000'000'000LL);
    EXPECT_EQ(gm.companyValue[1], -3'000'000'000LL);
    EXPECT_EQ(gm.fuelPrice, 0.00001f);
    EXPECT_EQ(gm.routes[1][1].aircraftIds[1], -1);
    EXPECT_EQ(gm.routeDetails[1][1].trafficHistory[12], 87'000'123);
    EXPECT_EQ(gm.eventLog[0].text, "");
    EXPECT_EQ(gm.eventLog[1].text, "A storm");
    ASSERT_EQ(gm.news.size(), 1u);
    EXPECT_EQ(gm.news[0].args[2], 3);
}

TEST_F(GameFilesTest, ASeparatorInANameCannotShiftTheFields) {
    GameManager& gm = SmallWorld();
    gm.companyNames[0] = "Sky|Line";
    gm.airportStates[7].textA = "|||";
    ASSERT_TRUE(Done(GameFiles::Save(1)));
    ASSERT_TRUE(Done(GameFiles::Load(1)));
    EXPECT_EQ(gm.companyNames[0], "SkyLine");
    EXPECT_EQ(gm.airportStates[7].textA, "");
    EXPECT_EQ(gm.routeCount[1], 2);
}

TEST_F(GameFilesTest, ThePlainSaveTextNeverGoesToTheLog) {
    GameManager& gm = SmallWorld();
    gm.companyNames[0] = "Quintessa Zephyr";
    engine::LogCapture log;
    ASSERT_TRUE(Done(GameFiles::Save(2)));
    ASSERT_TRUE(Done(GameFiles::Load(2)));
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find("Quintessa"), std::string::npos) << line;
}

TEST_F(GameFilesTest, OlderVersionsReadThroughTheirGates) {
    GameManager& gm = SmallWorld();
    const std::size_t currentFields = Fields(save::Write(gm)).size();

    struct Gate {
        int version;
        bool depreciation, monthProfitAndTag, autoAssign;
        int fewerFields;  // against version 136: two companies, four routes
    };
    const std::vector<Gate> gates = {
        {100, false, false, false, 2 * 4 + 4}, {120, true, false, false, 2 * 2 + 4}, {130, true, true, false, 2},
        {135, true, true, false, 2},           {136, true, true, true, 0},
    };
    // Every layout's text of the same world, before any load replaces it.
    std::vector<std::string> texts;
    for (const Gate& g : gates) texts.push_back(save::Write(gm, g.version));
    const std::size_t fields136 = Fields(texts.back()).size();
    EXPECT_LT(fields136, currentFields);  // the tail is newer
    for (std::size_t i = 0; i < gates.size(); ++i) {
        const Gate& g = gates[i];
        EXPECT_EQ(Fields(texts[i]).size() + g.fewerFields, fields136) << g.version;
        WritePlain(GameFiles::SlotPath(1), texts[i]);
        ASSERT_TRUE(Done(GameFiles::Load(1))) << g.version;
        for (int c = 0; c < 2; ++c) {
            const Company& company = gm.companies[c];
            EXPECT_EQ(company.depreciation[1], g.depreciation ? 12 + c : 0) << g.version;
            EXPECT_EQ(company.monthProfit, g.monthProfitAndTag ? 77 + c : 0) << g.version;
            EXPECT_EQ(gm.routeDetails[c][1].userTag, g.monthProfitAndTag ? 3 : 0) << g.version;
            EXPECT_EQ(company.autoAssign, g.autoAssign ? 1 : 0) << g.version;
            // The fields behind the gates still line up.
            EXPECT_EQ(company.valueHistory[59], 9'000'000'000LL) << g.version;
            EXPECT_EQ(gm.routeSnapshots[c][1].count, 14) << g.version;
        }
        EXPECT_EQ(gm.news.size(), 1u) << g.version;
    }
}

TEST_F(GameFilesTest, DamagedAndForeignFilesAreRefusedAndTheWorldStaysAsItWas) {
    GameManager& gm = SmallWorld();
    ASSERT_TRUE(Done(GameFiles::Save(0)));
    const std::string good = Plain(GameFiles::SlotPath(0));
    const std::vector<std::string> fields = Fields(good);
    const int fleet0 = FirstCompanyField + CompanyFieldsBeforeFleet;
    const int routes0 = fleet0 + 1 + 3 * 23;
    const int fleet1 = routes0 + 1 + 2 * 59 + CompanyFieldsBeforeFleet;
    const int events = fleet1 + 1 + 3 * 23 + 1 + 2 * 59 + 120;
    ASSERT_EQ(fields[fleet0], "3");
    ASSERT_EQ(fields[routes0], "2");
    ASSERT_EQ(fields[fleet1], "3");
    ASSERT_EQ(fields[events], "2");
    auto with = [&](int at, const std::string& value) {
        std::vector<std::string> f = fields;
        f[at] = value;
        return Join(f);
    };
    std::string randomBytes(5000, '\0');
    engine::SystemRandom draw(99);
    for (char& c : randomBytes) c = static_cast<char>(draw.Next(256));

    struct Case {
        const char* what;
        std::string plain;
        bool scrambled = true;
    };
    const std::vector<Case> cases = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"missing its last two fields", good.substr(0, good.rfind('|', good.rfind('|', good.size() - 1) - 1))},
        {"foreign", "<html>not a save</html>"},
        {"random bytes", randomBytes, false},
        {"version 99", with(0, "99")},
        {"a newer version", with(0, std::to_string(SaveVersion::Current + 1))},
        {"26 companies", with(CompanyCountField, "26")},
        {"negative companies", with(CompanyCountField, "-1")},
        {"a rival fleet of 3501", with(fleet1, "3501")},
        {"a player fleet of 7001", with(fleet0, "7001")},
        {"negative routes", with(routes0, "-2")},
        {"31 events", with(events, "31")},
        {"a word for a number", with(fleet0 + 5, "many")},
        {"a route airport outside the world", with(routes0 + 12, "487")},
        {"a route kind 2", with(routes0 + 2, "2")},
        {"an aircraft type outside the table", with(fleet0 + 2, "155")},
        {"a home airport of -1", with(FirstCompanyField + 29 - 1, "-1")},
        {"a bool that is not one", with(events + 2 + 2 * 6 + 1, "maybe")},
    };
    const uint64_t before = WorldDigest(gm);
    for (const Case& c : cases) {
        WriteBytes(GameFiles::SlotPath(5), c.scrambled ? save::Scramble(c.plain, GameFiles::ScrambleKey()) : c.plain);
        const FileResult loaded = GameFiles::Load(5);
        EXPECT_FALSE(loaded) << c.what;
        EXPECT_FALSE(loaded.error().empty()) << c.what;
        EXPECT_EQ(WorldDigest(gm), before) << c.what << ": " << loaded.error();
    }
    // The same file unharmed loads.
    WritePlain(GameFiles::SlotPath(5), good);
    EXPECT_TRUE(Done(GameFiles::Load(5)));
}

// A file whose values no game could produce is refused with the field named,
// before the world is touched: non-finite floats, ints at their type's limits,
// a save time the clock cannot hold.
TEST_F(GameFilesTest, ValuesNoGameCanProduceAreRefusedWithTheFieldNamed) {
    GameManager& gm = SmallWorld();
    ASSERT_TRUE(Done(GameFiles::Save(0)));
    const std::vector<std::string> fields = Fields(Plain(GameFiles::SlotPath(0)));
    const int company0 = FirstCompanyField - 1;                       // + the position in the company block, from 1
    const int fleet0 = FirstCompanyField + CompanyFieldsBeforeFleet;  // + the field of aircraft 0, from 1
    const int routes0 = fleet0 + 1 + 3 * 23;                          // + the field of route 0, from 1
    const int events = routes0 + 1 + 2 * 59 + CompanyFieldsBeforeFleet + 1 + 3 * 23 + 1 + 2 * 59 + 120;
    const int airport0 = 26;  // flag, state, demand A, demand B, scale, growing
    ASSERT_EQ(fields[events], "2");
    struct Case {
        int at;
        const char* value;
        const char* named;
    };
    const std::vector<Case> cases = {
        {1, "01/01/2263 00:00:00", "a date and time"},
        {1, "12/31/9999 23:59:59", "a date and time"},
        {2, "2147483647", "current month"},
        {2, "-1", "current month"},
        {16, "-Infinity", "economy growth"},
        {21, "NaN", "fuel price"},
        {21, "Infinity", "fuel price"},
        {21, "-260", "fuel price"},
        {airport0 + 2, "-5", "demand A"},
        {airport0 + 4, "NaN", "airport scale"},
        {company0 + 27, "9223372036854775807", "cash"},
        {company0 + 28, "-9223372036854775808", "company value"},
        {company0 + 42, "Infinity", "service standard"},
        {fleet0 + 9, "2147483647", "seats"},
        {fleet0 + 20, "0", "speed"},
        {fleet0 + 5, "-2147483648", "service life"},
        {routes0 + 3, "2147483647", "weekly flights"},
        {routes0 + 6, "-2147483648", "service spend"},
        {routes0 + 7, "NaN", "service level"},
        {routes0 + 9, "2147483647", "opening month"},
        {routes0 + 21, "2147483647", "fare"},
        {events + 2, "23", "event kind"},
        {events + 2 + 2 * 6 + 2, "20", "news kind"},
    };
    const uint64_t before = WorldDigest(gm);
    for (const Case& c : cases) {
        std::vector<std::string> broken = fields;
        broken[c.at] = c.value;
        WritePlain(GameFiles::SlotPath(5), Join(broken));
        const FileResult loaded = GameFiles::Load(5);
        EXPECT_FALSE(loaded) << c.named << " " << c.value;
        EXPECT_NE(loaded.error().find(c.named), std::string::npos) << loaded.error();
        EXPECT_NE(loaded.error().find("field " + std::to_string(c.at) + " "), std::string::npos) << loaded.error();
        EXPECT_EQ(WorldDigest(gm), before) << c.named;
    }
    // Scaled demand below 0 would make the economy index, a power of it, NaN.
    gm.airports[5].demandAScaled = -1.0f;
    ASSERT_TRUE(Done(GameFiles::Save(4)));
    const FileResult negative = GameFiles::Load(4);
    EXPECT_FALSE(negative);
    EXPECT_NE(negative.error().find("scaled demand A -1 is outside"), std::string::npos) << negative.error();
}

// A file beyond any save's size is refused before it is read.
TEST_F(GameFilesTest, AFileBeyondASavesSizeIsRefusedUnread) {
    SmallWorld();
    const std::string path = Path("huge.dat");
    std::ofstream(path, std::ios::binary).close();
    std::filesystem::resize_file(path, GameFiles::MaxSaveBytes + 1);  // sparse: nothing is written
    const FileResult loaded = GameFiles::LoadFromFile(path);
    EXPECT_FALSE(loaded);
    EXPECT_NE(loaded.error().find("more than a saved game can be"), std::string::npos) << loaded.error();
    std::filesystem::remove(path);
}

TEST_F(GameFilesTest, AFullPlayerFleetLoads) {
    GameManager& gm = SmallWorld();
    for (int i = 3; i < GameConstants::PlayerFleetCapacity; ++i) {
        gm.fleets[0][i] = gm.fleets[0][2];
        gm.fleets[0][i].id = i + 1;
    }
    gm.fleetCount[0] = GameConstants::PlayerFleetCapacity;
    ASSERT_TRUE(Done(GameFiles::Save(0)));
    gm.fleetCount[0] = 0;
    ASSERT_TRUE(Done(GameFiles::Load(0)));
    EXPECT_EQ(gm.fleetCount[0], GameConstants::PlayerFleetCapacity);
}

// A rival's pruning gives back a closed route's flights before the month's
// pass lifts the slots again, so a company that dropped out in between keeps
// a cell below 0: such a game loads; a figure past a whole route table's
// flights does not.
TEST_F(GameFilesTest, SlotsAPruningLeftBelowZeroLoad) {
    GameManager& gm = SmallWorld();
    const int32_t lowest = -GameConstants::PlayerRouteCapacity * ValueLimits::WeeklyFlightsLimit;
    for (const int32_t slots : {-14, lowest, lowest - 1}) {
        gm.companyAirports[1][9].slots = slots;
        ASSERT_TRUE(Done(GameFiles::Save(0)));
        gm.companyAirports[1][9].slots = 0;
        const FileResult loaded = GameFiles::Load(0);
        if (slots >= lowest) {
            ASSERT_TRUE(Done(loaded)) << slots;
            EXPECT_EQ(gm.companyAirports[1][9].slots, slots);
        } else {
            EXPECT_FALSE(loaded);
            EXPECT_NE(loaded.error().find("slots"), std::string::npos) << loaded.error();
        }
    }
}

TEST_F(GameFilesTest, AnInterruptedWriteLeavesTheOldSaveReadable) {
    GameManager& gm = SmallWorld();
    ASSERT_TRUE(Done(GameFiles::Save(GameFiles::AutosaveSlot)));
    const std::string old = ReadBytes(GameFiles::SlotPath(GameFiles::AutosaveSlot));
    gm.currentMonth = 131;
    engine::File::SimulateCrashAfterBytesForTests(500);
    EXPECT_FALSE(GameFiles::Save(GameFiles::AutosaveSlot));
    EXPECT_EQ(ReadBytes(GameFiles::SlotPath(GameFiles::AutosaveSlot)), old);
    ASSERT_TRUE(Done(GameFiles::Load(GameFiles::AutosaveSlot)));
    EXPECT_EQ(gm.currentMonth, 130);
    // The killed save's temporary file is there until the slot's next save,
    // which goes through again and removes it.
    const auto temporaries = [] {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(engine::Application::persistentDataPath()))
            n += e.path().filename().string().rfind("savedgame_5.dat.tmp", 0) == 0;
        return n;
    };
    EXPECT_EQ(temporaries(), 1);
    EXPECT_TRUE(Done(GameFiles::Save(GameFiles::AutosaveSlot)));
    EXPECT_EQ(temporaries(), 0);
}

TEST_F(GameFilesTest, TheRunnerRefusesAFileThatDoesNotLoadWithOneLine) {
    const std::string file = Path("broken.dat");
    WriteBytes(file, "garbage");
    for (const std::string& name : {file, Path("absent.dat")}) {
        SimOptions options = Grown(2);
        options.loadFile = name;
        const Result r = Run(options);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.digest().empty());
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        EXPECT_NE(r.err.find(name), std::string::npos) << r.err;
    }
}

}  // namespace
