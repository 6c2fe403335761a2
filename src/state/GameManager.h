#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/Coroutine.h"
#include "state/AircraftOrderDraft.h"
#include "state/AircraftType.h"
#include "state/AirportPair.h"
#include "state/CabinEditDraft.h"
#include "state/FixedTable.h"
#include "state/GameConstants.h"
#include "state/ListViews.h"
#include "state/Palette.h"
#include "state/RoutePlanDraft.h"
#include "state/SavedWorld.h"
#include "state/ScreenFlags.h"
#include "state/Selections.h"
#include "state/TrackedGrid.h"
#include "state/WorldEvent.h"

// The one persistent object that holds the whole state of a game: the saved
// world (calendar, economy, airports, companies, fleets, routes, news and event
// log: see SavedWorld), and around it the settings, the data of the assets,
// the tables derived from the saved ones and the selections and drafts the
// screens leave for each other. Everything reads and writes the fields directly. Every table
// is allocated once, at full size, when the first instance wakes; a new game or
// a load clears and refills the tables in place.
class GameManager : public engine::Behaviour, public SavedWorld {
public:
    using Colour = Rgba;

    // ---- process-wide ----
    // Instances that have woken in this process; only SingletonGuard reads or changes it.
    static inline int32_t instanceCounter = 0;
    // The game server's base address, which every request path follows
    // directly; empty when no server is configured. Every wake-up sets it from
    // ServerAddresses again; the shop may switch it for its fail-over.
    static inline std::string serverBaseUrl;
    // Whether a game server is configured: points (the second balance) come
    // only from it, so without one nothing that costs points can be had.
    static bool OnlineServiceSetUp() { return !serverBaseUrl.empty(); }
    // The kept instance (registry slot 8), or, while the slot is empty, the object found by its tag.
    static GameManager* instance();
    // Makes the scene object that carries the world state, with its name and tag.
    static GameManager* CreateSceneObject();

    // ---- interface colours ----
    const Colour colorSkyBlue = Palette::SkyBlue;
    const Colour colorOrange = Palette::Orange;
    const Colour colorRed = Palette::Red;
    const Colour colorLime = Palette::Lime;
    const Colour colorYellow = Palette::Yellow;
    const Colour colorTeal = Palette::Teal;
    const Colour colorDarkGray = Palette::DarkGray;

    // ---- settings (copied from the preferences at start) ----
    int32_t musicOn = 1;
    float musicVolume = 0.5f;
    int32_t soundOn = 1;
    float soundVolume = 0.5f;
    int32_t language = 0;
    int32_t textLayoutShift = 0;
    bool highQuality = false;
    int32_t qualityLevel = 0;
    int32_t optionValuePrimary = 0;  // 0 km, 1 miles
    int32_t optionValueSecondary = 0;
    Array<bool, 3> optionFlags{};
    int32_t autosaveInterval = 0;
    // The online credentials: only read from the preferences, sent with server
    // requests, and never written to the log.
    std::string onlineIdPrimary;
    std::string onlineIdSecondary;
    int32_t firstRun = 0;
    // Language of the texts held now; -1 until the string tables were first loaded.
    int32_t textLanguage = -1;

    // ---- the header of a save in the slot list (read by GameFiles::ReadSlotHeader) ----
    int32_t slotHeaderMonth = 0;
    int32_t slotHeaderValue = 0;
    std::string slotHeaderName;

    // ---- data of the assets, and the tables derived from the saved ones ----
    FixedTable<WorldEvent> worldEvents;   // 100, the scheduled events
    TrackedGrid<AirportPair> airportPairs;  // [487][487], written by RouteSimulation::RebuildPairTable and the rivals
    Array<std::string, GameConstants::CountryCount> countryNames;
    Array<int32_t, GameConstants::CountryCount> countryRegion{};
    Array<std::string, GameConstants::RegionCount> regionNames;
    Array<std::string, GameConstants::MonthNameCount> monthNames;
    FixedTable<AircraftType> aircraftTypes;  // 155
    Array<int32_t, GameConstants::SceneTypeListCapacity> sceneTypeList{};
    int32_t sceneTypeCount = 0;
    Array<int32_t, GameConstants::RegionCount> regionTable{};
    int32_t secondBalance = 0;
    // Written by RouteOps::RecountAll, and kept as a recount would give it by
    // the month's retirement as it moves fleet entries down.
    TrackedGrid<int32_t> companyAircraftIndex;  // [25][40000]: aircraft id -> fleet index, -1 none
    TrackedGrid<int32_t> companyRouteIndex;     // [25][20000]: route serial -> route index, -1 none

    // ---- constant tables ----
    Array<float, 3> classFareFactor{};
    Array<int32_t, 3> classSeatSpace{};
    Array<int32_t, 3> classServiceCost{};
    Array<int32_t, 5> stepTableCount{};
    Array<int32_t, 5> stepTableLarge{};
    Array<int32_t, 5> stepTableSmall{};
    Array<Array<std::string, GameConstants::LabelGridColumns>, GameConstants::LabelGridRows> labelGrid;
    Array<std::string, GameConstants::RivalNameCount> textListB;

    // ---- what the screens leave for each other (not saved) ----
    // A new game puts each back to its blank state (see NewGameReset).
    Selections selection;
    RoutePlanDraft routePlan;
    AircraftOrderDraft order;
    CabinEditDraft cabin;
    ListViews lists;
    ScreenFlags screens;

    // ---- the title flow and the platform services (not saved) ----
    std::string currentSceneName;
    int32_t titleMode = 0;
    bool titleFlag = false;
    bool purchaseBusy = false;
    bool continueSaved = false;
    int32_t saveListMode = 0;
    bool gameCenterSignedIn = false;

    // ---- dialog and tutorial ----
    int32_t dialogKind = 0;
    int32_t dialogMessageId = 0;
    std::string dialogArgument;
    Array<std::string, GameConstants::MessageCount> messageTexts;
    bool tutorialActive = false;
    int32_t tutorialStep = 0;
    int32_t tutorialPending = 0;
    int32_t tutorialArg = 0;
    // The airport the tutorial sends the player to, chosen as it asks for the
    // second pick and kept for the steps after it (a tutorial shown again
    // after a scene visit points at the same one); also known as targetAirport.
    int32_t tutorialTarget = 0;

    // ---- news and event log ----
    Array<std::string, GameConstants::EventKindCount> eventTitles;
    Array<std::string, GameConstants::EventKindCount> eventTexts;
    Array<std::string, GameConstants::NewsKindCount> newsKindNames;

    // ---- music and sound effects ----
    engine::CoroutineId musicTrackCoroutine{};
    int32_t musicTrackNumber = 0;
    // The two players, added to the manager's object when audio is first used.
    engine::AudioSource* musicSource = nullptr;
    engine::AudioSource* soundSource = nullptr;
    // Effect clip by sound index (nullptr: that index plays nothing).
    Array<std::shared_ptr<engine::AudioClip>, GameConstants::SoundCount> soundClips{};

    // Plays effect `index` (SoundId) once over the music when effects are on.
    void PlaySound(int index);
    // Starts or resumes the music of the active scene; nothing while a screen plays its own.
    void PlayMusic();
    void PauseMusic();
    engine::Coroutine MusicTrackRoutine();
    int32_t GetMusicTrackNumber() const { return musicTrackNumber; }
    void SetMusicTrack(int track) { musicTrackNumber = track; }
    void StartUnloadUnusedAssets();
    engine::Coroutine UnloadUnusedAssetsRoutine();
    const engine::MessageTable& Messages() const override;
    // Adds the two players and fetches the effect clips, once.
    void EnsureAudio();

    // ---- start-up ----
    // The engine's wake-up: the singleton guard, then, on the kept instance only,
    // the initialisation of the world.
    void Awake() override;
    // Keeps the first instance across scene loads and destroys every later copy
    // (at the end of the frame). Every wake-up sets the default server address.
    void SingletonGuard();
    // True on the instance the guard kept.
    bool kept() const { return kept_; }

    // ---- new game ----
    // Puts the world back into its blank state before any game: clears the
    // saved world and the screens' drafts in place, empties the game scenes'
    // registry slots and reads the airports, airport-levels and world-events
    // assets again. False when one of those assets could not be read.
    bool NewGameReset();
    // A saved game is read onto a blank world of its own and then takes the
    // place of the one in play. BlankSavedWorld makes `world` the saved world
    // NewGameReset would leave here (cleared as this one would be, the
    // airports and their levels read from their assets), without changing
    // this one; false when an asset could not be read. ResetWithSavedWorld
    // trades the saved world in play for `world` (which is left holding the
    // game that was in play) and puts everything around it back to its blank
    // state as NewGameReset does; false when the world-events asset could not
    // be read.
    bool BlankSavedWorld(SavedWorld& world) const;
    bool ResetWithSavedWorld(SavedWorld& world);

    // ---- data loading ----
    bool LoadDataTables();
    bool LoadLocalisedTables();
    // Into the airports and airport states of `world`.
    static bool ReadAirportsAsset(SavedWorld& world);
    static bool ReadAirportLevelsAsset(SavedWorld& world);
    bool ReadWorldEventsAsset();
    bool ReadCountriesAsset();
    bool ReadAircraftTypesAsset();
    void FillConstantTables();

    // ---- shared route formulas (single precision, in this order) ----
    // Great-circle distance between two airports, in whole kilometres.
    int32_t GetDistance(int a, int b) const;
    // Flights per week one aircraft of that speed (Mach) flies on a-b.
    int32_t GetWeeklyFlights(int a, int b, float speed) const;
    // Flights per week over the path a-b-c.
    int32_t GetWeeklyFlightsVia(int a, int b, int c, float speed) const;
    // Standard fare of a-b: kind 0 passenger, any other freight.
    int32_t GetStandardFare(int a, int b, int kind) const;
    // Minutes of one flight a-b, with 25 minutes on the ground.
    int32_t FlightMinutes(int a, int b, float speed) const;
    static int32_t KmToMiles(int km);
    // The high (load factor) or low (carried) part of a packed monthly value.
    static int32_t SplitPackedValue(bool high, int32_t packed);
    // Copies every field of fleet entry src over entry dst of the same company;
    // the seat arrays are copied by value. An index outside the table is
    // refused (logged, nothing written, false).
    bool CopyAircraft(int company, int dst, int src);

    // ---- capacities ----
    // In the header: the month turn's walks and lookups ask for these for
    // every route and aircraft.
    int32_t FleetCapacity(int company) const {
        if (company < 0 || company >= GameConstants::CompanyCapacity) return 0;
        return static_cast<int32_t>(fleets[company].size());
    }
    int32_t RouteCapacity(int company) const {
        if (company < 0 || company >= GameConstants::CompanyCapacity) return 0;
        return static_cast<int32_t>(routes[company].size());
    }
    // The counts clamped to their tables, as the loops walk them: the companies
    // in play, the first rival among them, a company's aircraft and routes. A
    // count read from a save or left by a damaged turn may lie outside its table.
    int32_t CompanyLimit() const { return std::clamp(companyCount, 0, GameConstants::CompanyCapacity); }
    int32_t FirstRival() const { return std::clamp(firstRivalIndex, 0, CompanyLimit()); }
    int32_t FleetSize(int company) const { return std::clamp(fleetCount[company], 0, FleetCapacity(company)); }
    int32_t RouteTableSize(int company) const { return std::clamp(routeCount[company], 0, RouteCapacity(company)); }
    // True while the company takes part in the game (it has not dropped out or been taken over).
    bool CompanyActive(int company) const { return companies[company].active != 0; }
    bool FleetHasRoom(int company, int count = 1) const;
    bool RouteTableHasRoom(int company, int count = 1) const;

    // ---- lookup and copy ----
    // The first index below the company's count whose record has that id
    // (serial), else -1.
    int32_t FindFleetIndex(int company, int aircraftId) const;
    int32_t FindRouteIndex(int company, int routeSerial) const;
    // Copies values into the destination record, which keeps its identity; the
    // counts are not changed. A company or index outside its table is refused
    // (logged, nothing written, false).
    bool CopyRoute(int company, int dst, int src);
    bool CopyRouteSnapshot(int company, int dst, int src);
    bool CopyAircraftBetween(int dstCompany, int srcCompany, int dstIndex, int srcIndex);
    bool CopyRouteBetween(int dstCompany, int srcCompany, int dstIndex, int srcIndex);

    // Forgets the process-wide state (instance counter, settings copy, registry)
    // so that a test can start the world again in the same process.
    static void ResetStaticsForTests();

private:
    // Everything NewGameReset puts back apart from the saved world and the airport assets.
    void ResetAroundSavedWorld();
    void AllocateTables();
    void ReadOwnPreferences();
    bool kept_ = false;
};
