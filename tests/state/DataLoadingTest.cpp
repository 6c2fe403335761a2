#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/File.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "state/DataAssetReader.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/PrefKey.h"
#include "state/StateTest.h"
#include "support/AssetsWithTables.h"

using namespace engine;
using namespace GameConstants;

namespace {

// The world started from the real assets; then the assets folder is pointed at
// a private copy of them that a test may break.
class DataLoadingTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        gm = &Start();
        realAssets_ = Application::assetsPath();
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        dir_ = (std::filesystem::temp_directory_path() /
                ("velmora-load-" + std::string(test->name()) + "-" + std::to_string(getpid())))
                   .string();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        std::filesystem::copy(realAssets_ + "/data", dir_ + "/data", std::filesystem::copy_options::recursive);
        std::filesystem::copy(realAssets_ + "/strings", dir_ + "/strings", std::filesystem::copy_options::recursive);
        Application::SetAssetsPath(dir_);
    }
    void TearDown() override {
        Application::SetAssetsPath(realAssets_);
        std::filesystem::remove_all(dir_);
        StateTest::TearDown();
    }

    std::string Real(const std::string& file) const { return *File::ReadAllText(realAssets_ + "/" + file); }
    void Write(const std::string& file, const std::string& text) const {
        ASSERT_TRUE(File::WriteAllTextAtomic(dir_ + "/" + file, text));
    }
    void Remove(const std::string& file) const { std::filesystem::remove(dir_ + "/" + file); }

    GameManager* gm = nullptr;

private:
    std::string realAssets_;
    std::string dir_;
};

// Everything of the real assets lands where it belongs.
TEST_F(DataLoadingTest, TheRealAssetsLoadWhole) {
    int named = 0;
    for (int k = 0; k < AirportSlots; ++k) named += !gm->airports[k].name.empty();
    EXPECT_EQ(named, 486);
    EXPECT_FALSE(gm->airportStates[485].textB.empty());
    EXPECT_EQ(gm->airportStates[486].textB, "") << "the slot without an asset line keeps its blanks";
    EXPECT_EQ(gm->airports[486].name, "");

    const Airport& losAngeles = gm->airports[403];
    const AirportState& losAngelesState = gm->airportStates[403];
    EXPECT_EQ(losAngeles.country, 146);
    EXPECT_EQ(losAngeles.position[0], -2.066609f);
    EXPECT_EQ(losAngeles.position[1], 0.592408f);
    EXPECT_EQ(losAngelesState.assetValueFour, 2);
    EXPECT_EQ(losAngelesState.textA, "Los Angeles International Airport");
    EXPECT_EQ(losAngelesState.textB, "LAX");
    EXPECT_EQ(losAngeles.state, 1);
    EXPECT_EQ(losAngeles.demandA, 351.75f);
    EXPECT_EQ(losAngeles.demandB, 351.75f);
    EXPECT_EQ(losAngeles.scale, 1.0f);
    EXPECT_EQ(losAngeles.demandAScaled, 351.0f);
    EXPECT_EQ(losAngeles.demandBScaled, 351.0f);
    EXPECT_EQ(losAngeles.assetValueEleven, 1862000);
    EXPECT_EQ(losAngeles.assetValueTwelve, 2913000);
    EXPECT_EQ(losAngeles.assetValueThirteen, 1431000);
    EXPECT_EQ(losAngelesState.level, 7);
    EXPECT_EQ(losAngeles.name, "Los Angeles");

    int typesNamed = 0;
    for (const AircraftType& t : gm->aircraftTypes) typesNamed += !t.name.empty();
    EXPECT_EQ(typesNamed, 155);
    const AircraftType& sst = gm->aircraftTypes[94];
    EXPECT_EQ(sst.name, "Meridian SST");
    EXPECT_EQ(sst.groupIndex, 10);
    EXPECT_EQ(sst.seriesIndex, 0);
    EXPECT_EQ(sst.announceMonth, 34);
    EXPECT_EQ(sst.availableFromMonth, 192);
    EXPECT_EQ(sst.availableUntilMonth, 526);
    EXPECT_EQ(sst.price, 407000);
    EXPECT_FALSE(sst.leasable);
    EXPECT_EQ(sst.fuelEfficiency, 0.91f);
    EXPECT_EQ(sst.seats, 100);
    EXPECT_EQ(sst.cabinClasses, 1);
    EXPECT_EQ(sst.columnEleven, 4);
    EXPECT_EQ(sst.range, 7222);
    EXPECT_EQ(sst.speed, 2.02f);
    EXPECT_EQ(sst.sceneValueB, 25.6f);
    EXPECT_EQ(sst.sceneValueA, 61.7f);
    EXPECT_EQ(sst.sceneValueC, 12.2f);
    EXPECT_EQ(sst.crew, 6);
    EXPECT_EQ(sst.dates, (std::array<int32_t, 2>{110, 192}));
    EXPECT_EQ(sst.datesB, (std::array<int32_t, 2>{526, 766}));
    EXPECT_EQ(sst.columnTwentyOne, 3);
    EXPECT_EQ(sst.columnTwentyTwo, 64);

    EXPECT_EQ(gm->worldEvents[0].airport, 392);
    EXPECT_EQ(gm->worldEvents[0].kind, 3);
    EXPECT_EQ(gm->worldEvents[0].startMonth, 27);
    EXPECT_EQ(gm->worldEvents[0].duration, 6);
    EXPECT_NE(gm->worldEvents[66].kind, 0);
    EXPECT_EQ(gm->worldEvents[67].kind, 0) << "entries past the last line keep kind 0";

    EXPECT_EQ(gm->countryRegion[0], 0);
    EXPECT_EQ(gm->countryRegion[164], 5);
    EXPECT_EQ(gm->countryNames[0], "Algeria");
    for (const std::string& name : gm->countryNames) EXPECT_FALSE(name.empty());
}

// What a player sees first: every text of the start-up tables is there.
TEST_F(DataLoadingTest, StartUpGivesEveryMessageNewsAndEventText) {
    for (int i = 0; i < MessageCount; ++i) EXPECT_FALSE(gm->messageTexts[i].empty()) << "message " << i;
    for (int i = 0; i < NewsKindCount; ++i) EXPECT_FALSE(gm->newsKindNames[i].empty()) << "news kind " << i;
    for (int i = 0; i < EventKindCount; ++i) {
        EXPECT_FALSE(gm->eventTitles[i].empty()) << "event " << i;
        EXPECT_FALSE(gm->eventTexts[i].empty()) << "event " << i;
    }
    EXPECT_EQ(gm->messageTexts[73], "Your fleet is full. Largest fleet allowed:");
    EXPECT_EQ(gm->regionNames[3], "North America");
    EXPECT_EQ(gm->monthNames[0], "January");
    for (const std::string& name : gm->textListB) EXPECT_FALSE(name.empty());
    int labels = 0;
    for (const auto& row : gm->labelGrid)
        for (const std::string& label : row) labels += !label.empty();
    EXPECT_EQ(labels, 9 + 6 + 8 + 3 + 1 + 1 + 1 + 2 + 1 + 1 + 1 + 1 + 1);
    EXPECT_EQ(gm->classSeatSpace, (std::array<int32_t, 3>{28, 46, 62}));
}

// The loader stops at the bad line with an error naming the asset and the
// line; the lines before it are stored, the bad one and those after are not.
struct BrokenAsset {
    const char* name;
    const char* file;
    std::function<std::string(std::string)> breakIt;  // the real text in, the broken text out
    std::function<bool(GameManager&)> read;
    std::function<void(GameManager&)> clear;
    std::vector<const char*> logged;
    std::function<void(GameManager&)> check;
};

// The real text with line `k` (from 0) replaced.
std::string ReplaceLine(const std::string& text, int k, const std::string& line) {
    std::size_t start = 0;
    for (int i = 0; i < k; ++i) start = text.find('\n', start) + 1;
    const std::size_t end = text.find('\n', start);
    return text.substr(0, start) + line + text.substr(end);
}

std::string Repeat(const std::string& line, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += line;
    return out;
}

TEST_F(DataLoadingTest, ABrokenAssetStopsAtItsLine) {
    const std::vector<BrokenAsset> cases = {
        {"missing asset", "data/airport_levels.txt", nullptr,
         [](GameManager& g) { return GameManager::ReadAirportLevelsAsset(g); },
         nullptr, {"data/airport_levels", "missing"}, nullptr},
        {"short airports line", "data/airports.txt",
         [](std::string t) {
             return ReplaceLine(t, 2, "2\tDBBB\t0.04\t0.11\t3\tCadjehoun Airport\tCOO\t1\t198\t273\t0.85\t574000\t909000");
         },
         [](GameManager& g) { return GameManager::ReadAirportsAsset(g); },
         [](GameManager& g) {
             for (AirportState& s : g.airportStates) s.textB.clear();
         },
         {"data/airports", "line 3", "13 fields where 14 are needed"},
         [](GameManager& g) {
             EXPECT_EQ(g.airportStates[0].textB, "ALG");
             EXPECT_EQ(g.airportStates[1].textB, "LAD");
             EXPECT_EQ(g.airportStates[2].textB, "") << "the short line stores nothing";
             EXPECT_EQ(g.airportStates[3].textB, "");
         }},
        {"decimal comma in a float column", "data/aircraft_types.txt",
         [](std::string t) {
             return ReplaceLine(t, 1,
                                "Aster 410B\t0\t0\t-31\t-5\t228\t82000\t1\t0,74\t189\t2\t4\t9260\t0.82\t44.4\t46.6\t12.9\t-"
                                "12\t-5\t228\t468\t3\t40");
         },
         [](GameManager& g) { return g.ReadAircraftTypesAsset(); },
         [](GameManager& g) {
             for (AircraftType& t : g.aircraftTypes) t = AircraftType{};
         },
         {"data/aircraft_types", "line 2", "column 8", "\"0,74\""},
         [](GameManager& g) {
             EXPECT_EQ(g.aircraftTypes[0].name, "Aster 410A");
             EXPECT_EQ(g.aircraftTypes[1].name, "");
             EXPECT_EQ(g.aircraftTypes[2].name, "");
         }},
        {"too many world events", "data/world_events.txt", [](std::string) { return Repeat("5\t1\t10\t2\n", 101); },
         [](GameManager& g) { return g.ReadWorldEventsAsset(); },
         [](GameManager& g) {
             for (WorldEvent& e : g.worldEvents) e = WorldEvent{};
         },
         {"data/world_events", "line 101", "more lines than the 100"},
         [](GameManager& g) {
             EXPECT_EQ(g.worldEvents[0].airport, 5);
             EXPECT_EQ(g.worldEvents[99].kind, 1) << "the hundred lines that fit are stored";
         }},
        {"too many airport levels", "data/airport_levels.txt", [](std::string) { return Repeat("XXX\t2\n", 488); },
         [](GameManager& g) { return GameManager::ReadAirportLevelsAsset(g); }, nullptr,
         {"data/airport_levels", "line 488"},
         [](GameManager& g) { EXPECT_EQ(g.airportStates[486].level, 2); }},
    };
    for (const BrokenAsset& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.breakIt)
            Write(c.file, c.breakIt(Real(c.file)));
        else
            Remove(c.file);
        if (c.clear) c.clear(*gm);
        LogCapture log;
        EXPECT_FALSE(c.read(*gm));
        const auto lines = log.lines();
        ASSERT_EQ(lines.size(), 1u);
        for (const char* part : c.logged) EXPECT_NE(lines[0].find(part), std::string::npos) << lines[0];
        if (c.check) c.check(*gm);
        Write(c.file, Real(c.file));
    }
}

// Numbers are strict, the same in every locale: a signed decimal integer for
// an int column; anything else stops the loading.
TEST_F(DataLoadingTest, AValueThatDoesNotParseStopsTheCountries) {
    const std::vector<std::pair<const char*, bool>> values = {
        {"5", true}, {"-0", true}, {"1.5", false}, {"12x", false}, {"", false},
        {" 4", false}, {"+4", false}, {"99999999999", false}, {"0x10", false},
    };
    for (const auto& [value, parses] : values) {
        SCOPED_TRACE(value);
        Write("data/countries.txt", std::string("DZ\t1\nAO\t") + value + "\nBJ\t2\n");
        gm->countryRegion.fill(-9);
        LogCapture log;
        EXPECT_EQ(gm->ReadCountriesAsset(), parses);
        EXPECT_EQ(gm->countryRegion[0], 1);
        EXPECT_EQ(gm->countryRegion[2], parses ? 2 : -9);
        if (!parses) {
            EXPECT_TRUE(log.Contains("data/countries, line 2, column 1"));
        }
    }
}

TEST_F(DataLoadingTest, AnAssetWithoutTheFinalSeparatorLosesItsLastLine) {
    std::string text = Real("data/countries.txt");
    text.pop_back();
    Write("data/countries.txt", text);
    gm->countryRegion.fill(0);
    EXPECT_TRUE(gm->ReadCountriesAsset());
    EXPECT_EQ(gm->countryRegion[163], 5);
    EXPECT_EQ(gm->countryRegion[164], 0) << "the last country keeps region 0";

    // A blank line is a line too, and too short.
    Write("data/countries.txt", "DZ\t1\n\nBJ\t2\n");
    LogCapture log;
    EXPECT_FALSE(gm->ReadCountriesAsset());
    EXPECT_TRUE(log.Contains("line 2: 1 fields where 2 are needed"));
}

TEST_F(DataLoadingTest, AirportDemandAndAircraftCrewAreDerivedFromTheColumns) {
    Write("data/airports.txt", "7\tXXXX\t0.5\t-0.25\t2\tTest Field\tTST\t1\t100\t40\t1.5\t1\t2\t3\n");
    ASSERT_TRUE(GameManager::ReadAirportsAsset(*gm));
    EXPECT_EQ(gm->airports[0].demandA, 75.0f);
    EXPECT_EQ(gm->airports[0].demandAScaled, 112.0f);
    EXPECT_EQ(gm->airports[0].demandB, 30.0f);
    EXPECT_EQ(gm->airports[0].demandBScaled, 45.0f);
    EXPECT_EQ(gm->airports[0].position[1], -0.25f);

    struct TypeCase {
        int seats, classes, leaseColumn, crew;
        bool leasable;
    };
    const std::vector<TypeCase> types = {
        {30, 0, 1, 10, true}, {200, 3, 0, 13, false}, {14, 1, 2, 0, true}, {45, 2, -1, 3, false}};
    std::string text;
    for (const TypeCase& t : types)
        text += "T\t0\t0\t0\t0\t10\t1000\t" + std::to_string(t.leaseColumn) + "\t0.7\t" + std::to_string(t.seats) +
                "\t" + std::to_string(t.classes) + "\t4\t5000\t0.8\t1\t1\t1\t0\t0\t0\t0\t3\t40\n";
    Write("data/aircraft_types.txt", text);
    ASSERT_TRUE(gm->ReadAircraftTypesAsset());
    for (std::size_t k = 0; k < types.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(gm->aircraftTypes[k].crew, types[k].crew);
        EXPECT_EQ(gm->aircraftTypes[k].leasable, types[k].leasable);
    }
}

TEST_F(DataLoadingTest, TheLayoutShiftAndNamesFollowTheLanguage) {
    const std::vector<std::pair<int, int>> shifts = {{0, 0}, {1, 4}, {2, 0}, {3, 0}, {4, 4},
                                                     {5, 4}, {6, 4}, {7, 4}, {8, 0}, {-1, 0}};
    for (const auto& [language, shift] : shifts) {
        gm->language = language;
        ASSERT_TRUE(gm->LoadLocalisedTables()) << language;
        EXPECT_EQ(gm->textLayoutShift, shift) << language;
        EXPECT_EQ(gm->textLanguage, language);
    }

    gm->language = 5;
    ASSERT_TRUE(gm->LoadLocalisedTables());
    EXPECT_EQ(gm->regionNames[0], "非洲");
    EXPECT_EQ(gm->monthNames[0], "1月");
    gm->language = 0;
    ASSERT_TRUE(gm->LoadLocalisedTables());
    EXPECT_EQ(gm->regionNames[0], "Africa");
    EXPECT_EQ(gm->monthNames[11], "December");

    gm->language = 1;
    ASSERT_TRUE(gm->LoadLocalisedTables());
    gm->language = 9;
    ASSERT_TRUE(gm->LoadLocalisedTables());
    EXPECT_EQ(gm->regionNames[1], "Asien") << "a language past the known ones keeps the names it has";
    EXPECT_EQ(gm->monthNames[2], "März");
}

// Only English has its tables in this build: another language falls back to
// them, with a log line, instead of leaving the game without texts.
TEST_F(DataLoadingTest, ALanguageWithoutTablesFallsBackToEnglish) {
    for (const char* file : {"strings/texts.xml", "strings/places.xml"}) Write(file, EnglishTablesOnly(Real(file)));
    gm->language = 2;
    for (auto& text : gm->messageTexts) text.clear();
    LogCapture log;
    ASSERT_TRUE(gm->LoadLocalisedTables());
    EXPECT_TRUE(log.Contains("has no element Messages2; using the English table Messages0"));
    EXPECT_TRUE(log.Contains("Airport2"));
    EXPECT_EQ(gm->messageTexts[73], "Your fleet is full. Largest fleet allowed:");
    EXPECT_EQ(gm->airports[403].name, "Los Angeles");
    EXPECT_EQ(gm->regionNames[0], "Afrique") << "the names held in code are the language's own";

    // A translated table that is there is used.
    std::string places = EnglishTablesOnly(Real("strings/places.xml"));
    places.insert(places.rfind("</PlaceNames>"), "  <Airport2><airport_403>Los Angeles-LAX</airport_403></Airport2>\n");
    Write("strings/places.xml", places);
    ASSERT_TRUE(gm->LoadLocalisedTables());
    EXPECT_EQ(gm->airports[403].name, "Los Angeles-LAX");
    EXPECT_EQ(gm->airports[402].name, "") << "a key missing from the translation is blank";
}

TEST_F(DataLoadingTest, StringTablesThatCannotBeBuiltStopTheLoading) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"no English messages", std::string(R"(<?xml version="1.0"?><Texts><Messages1/></Texts>)")},
        {"not well-formed", std::string("<Texts><Messages0>")},
        {"duplicate key", std::string("<Texts><Messages0><msg_0>a</msg_0><msg_0>b</msg_0></Messages0></Texts>")},
    };
    for (const auto& [name, xml] : cases) {
        SCOPED_TRACE(name);
        Write("strings/texts.xml", xml);
        gm->language = 0;
        LogCapture log;
        EXPECT_FALSE(gm->LoadLocalisedTables());
        EXPECT_TRUE(log.Contains("strings/texts"));
    }
    Remove("strings/places.xml");
    Write("strings/texts.xml", Real("strings/texts.xml"));
    EXPECT_FALSE(gm->LoadLocalisedTables());
}

// A start-up whose data cannot be read says so.
// Values that later index a table or count something are refused where they
// are read, with the asset, the line and the column; so are a demand or scale
// below 0, a demand x scale that overflows and a speed that gives no flights.
TEST(DataAssetReaderTest, HostileValuesAreRefusedAtTheirColumn) {
    using Read = bool (*)(std::string_view, std::string_view);
    static std::vector<Airport> airports(AirportSlots);
    static std::vector<AirportState> states(AirportSlots);
    static std::vector<WorldEvent> events(WorldEventCapacity);
    static std::vector<int32_t> regions(CountryCount);
    static std::vector<AircraftType> types(AircraftTypeCount);
    const Read readAirports = [](std::string_view a, std::string_view t) {
        return DataAssetReader::ReadAirports(a, t, airports, states);
    };
    const Read readLevels = [](std::string_view a, std::string_view t) {
        return DataAssetReader::ReadAirportLevels(a, t, states);
    };
    const Read readEvents = [](std::string_view a, std::string_view t) {
        return DataAssetReader::ReadWorldEvents(a, t, events);
    };
    const Read readCountries = [](std::string_view a, std::string_view t) {
        return DataAssetReader::ReadCountries(a, t, regions);
    };
    const Read readTypes = [](std::string_view a, std::string_view t) {
        return DataAssetReader::ReadAircraftTypes(a, t, types);
    };
    // One good line of each asset, and a line made from it with column `c` replaced.
    const auto line = [](std::vector<std::string> fields, int c, const char* v) {
        fields[c] = v;
        std::string text;
        for (const std::string& x : fields) text += (text.empty() ? "" : "\t") + x;
        return text + "\n";
    };
    const std::vector<std::string> airportLine = {"7", "XXXX", "0.5", "-0.25", "2", "Test Field", "TST",
                                                  "1", "100",  "40",  "1.0",   "1", "2",          "3"};
    const std::vector<std::string> typeLine = {"T",    "0",   "0", "0", "0", "10", "1000", "1", "0.7", "30", "2", "4",
                                               "5000", "0.8", "1", "1", "1", "0",  "0",    "0", "0",   "3",  "40"};
    const auto airport = [&](int c, const char* v) { return line(airportLine, c, v); };
    const auto type = [&](int c, const char* v) { return line(typeLine, c, v); };
    struct Case {
        Read read;
        std::string good, bad;
        const char* column;
        const char* why;
    };
    const std::vector<Case> cases = {
        {readAirports, airport(0, "7"), airport(0, "165"), "column 0", "is outside 0..164"},
        {readAirports, airport(0, "7"), airport(0, "-1"), "column 0", "is outside 0..164"},
        {readAirports, airport(0, "7"), airport(7, "2"), "column 7", "is outside 0..1"},
        {readAirports, airport(0, "7"), airport(8, "-1"), "column 8", "is below 0"},
        {readAirports, airport(0, "7"), airport(10, "-0.5"), "column 10", "is below 0"},
        {readAirports, airport(0, "7"),
         "7\tXXXX\t0.5\t-0.25\t2\tTest Field\tTST\t1\t300000000000000000000000000000000000000\t40\t2.0\t1\t2\t3\n",
         "column 10", "makes demand A x scale overflow"},
        {readLevels, "AAA\t7\n", "BBB\t8\n", "column 1", "is outside -2..7"},
        {readLevels, "AAA\t-2\n", "BBB\t-3\n", "column 1", "is outside -2..7"},
        {readCountries, "DZ\t5\n", "AO\t6\n", "column 1", "is outside 0..5"},
        {readCountries, "DZ\t0\n", "AO\t-1\n", "column 1", "is outside 0..5"},
        {readEvents, "486\t5\t10\t2\n", "487\t1\t10\t2\n", "column 0", "is outside 0..486"},
        {readEvents, "5\t0\t10\t2\n", "5\t6\t10\t2\n", "column 1", "is outside 0..5"},
        {readEvents, "5\t1\t0\t2\n", "5\t1\t-1\t2\n", "column 2", "is outside 0..96479"},
        {readEvents, "5\t1\t10\t2\n", "5\t1\t10\t2147483647\n", "column 3", "is outside 0..96479"},
        {readTypes, type(1, "12"), type(1, "13"), "column 1", "is outside 0..12"},
        {readTypes, type(2, "8"), type(2, "9"), "column 2", "is outside 0..8"},
        {readTypes, type(9, "10000"), type(9, "2147483647"), "column 9", "is outside 0..10000"},
        {readTypes, type(10, "3"), type(10, "4"), "column 10", "is outside 0..3"},
        {readTypes, type(13, "0.4"), type(13, "0"), "column 13", "is not above 0"},
        {readTypes, type(13, "0.4"), type(13, "-0.8"), "column 13", "is not above 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bad);
        for (Airport& a : airports) a = Airport{};
        for (AircraftType& t : types) t = AircraftType{};
        events.assign(WorldEventCapacity, WorldEvent{});
        regions.assign(CountryCount, -9);
        states.assign(AirportSlots, AirportState{});
        LogCapture log;
        ASSERT_TRUE(c.read("data/test", c.good)) << "the good line reads";
        EXPECT_FALSE(c.read("data/test", c.good + c.bad));
        const auto lines = log.lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(std::string("data/test, line 2, ") + c.column), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.why), std::string::npos) << lines[0];
    }
}

TEST_F(DataLoadingTest, AStartUpWithABrokenAssetReportsIt) {
    Write("data/aircraft_types.txt", "broken\n");
    GameManager::ResetStaticsForTests();
    Runtime::ResetForTests();
    LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("data/aircraft_types, line 1: 1 fields where 23 are needed"));
    EXPECT_TRUE(log.Contains("the game data could not be loaded"));
}

}  // namespace
