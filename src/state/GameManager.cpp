/*
 * Finds or creates the object that holds the world state, wakes it, and looks up and copies
 * records in its company tables. On the kept instance a wake-up copies the settings, registers the
 * object, allocates the tables, reads the preferences and then loads the data, which needs the
 * tables at full size. The lookups stop at a company's clamped count, while the copies test
 * against table capacity and so can reach entries past the count.
 */
#include "state/GameManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "state/GlobalRegistry.h"
#include "state/PrefKey.h"
#include "state/ServerAddresses.h"
#include "state/StoredSettings.h"

using namespace GameConstants;
using engine::Debug;
using engine::PlayerPrefs;

GameManager* GameManager::instance() {
    if (auto* gm = GlobalRegistry::Get<GameManager>(GlobalRegistry::gameManager)) return gm;
    if (auto* object = engine::GameObject::FindWithTag(GameManagerTag)) return object->GetComponent<GameManager>();
    return nullptr;
}

GameManager* GameManager::CreateSceneObject() {
    auto* object = engine::GameObject::Create(std::string(GameManagerObjectName));
    object->SetTag(std::string(GameManagerTag));
    return object->AddComponent<GameManager>();
}

void GameManager::Awake() {
    SingletonGuard();
    // A later copy lives on until the end of the frame; leaving here stops it from taking the kept
    // instance's registry slot.
    if (!kept_) return;

    // The stored language must select the first string tables loaded below, so
    // the settings are copied before anything else (the title flow's own start
    // then finds the copy done).
    StoredSettings::Copy(*this);

    // Registered before the load, so instance() already answers from the slot while the tables are
    // filled.
    GlobalRegistry::gameManager = handle<engine::Behaviour>();
    firstRun = 1;
    AllocateTables();
    ReadOwnPreferences();
    const bool loaded = LoadDataTables();
    Debug::Log(fmt::format("world state ready: language {}, autosave interval {}, {} companies, {} airports", language,
                           autosaveInterval, companies.size(), airports.size()));
    if (!loaded) Debug::LogError("world state: the game data could not be loaded");
}

void GameManager::SingletonGuard() {
    // The value before the increment decides: the first wake-up sees 0 and is kept, the second
    // sees 1 and is destroyed.
    const int32_t n = instanceCounter;
    ++instanceCounter;
    if (n == 0) {
        kept_ = true;
        engine::GameObject::DontDestroyOnLoad(&gameObject());
    } else {
        engine::GameObject::Destroy(&gameObject());
    }
    serverBaseUrl = ServerAddresses::GameServer();
}

// Every record of the world is created here, once; the month turn and the
// screens never create one while a game runs (news items excepted).
void GameManager::AllocateTables() {
    AllocateSavedTables();
    // The id lookups say "none" until the month turn rebuilds them.
    companyAircraftIndex.Allocate(CompanyCapacity, AircraftIdLimit, -1);
    // Index 0 is a real route, so an empty cell has to hold -1 rather than 0.
    companyRouteIndex.Allocate(CompanyCapacity, RouteSerialLimit, -1);
    aircraftTypes.Allocate(AircraftTypeCount);
    airportPairs.Allocate(AirportSlots, AirportSlots);
    worldEvents.Allocate(WorldEventCapacity);
}

// Only the stored value 1 turns an option flag on.
void GameManager::ReadOwnPreferences() {
    autosaveInterval = PlayerPrefs::GetInt(PrefKey::AutosaveInterval, PrefKey::AutosaveIntervalDefault);
    optionFlags[0] = PlayerPrefs::GetInt(PrefKey::OptionFlag0, PrefKey::OptionFlag0Default) == 1;
    optionFlags[1] = PlayerPrefs::GetInt(PrefKey::OptionFlag1, PrefKey::OptionFlag1Default) == 1;
    optionFlags[2] = PlayerPrefs::GetInt(PrefKey::OptionFlag2, PrefKey::OptionFlag2Default) == 1;
}

// ---- capacities ----

bool GameManager::FleetHasRoom(int company, int count) const {
    if (company < 0 || company >= CompanyCapacity || count < 0) return false;
    // Summed in 64 bits so that a huge count cannot overflow; a negative stored count is taken as
    // 0. With 98 aircraft and a capacity of 100, a count of 2 gives 100 and fits, 3 does not.
    return static_cast<int64_t>(std::max(fleetCount[company], 0)) + count <= FleetCapacity(company);
}

bool GameManager::RouteTableHasRoom(int company, int count) const {
    if (company < 0 || company >= CompanyCapacity || count < 0) return false;
    return static_cast<int64_t>(std::max(routeCount[company], 0)) + count <= RouteCapacity(company);
}

// ---- lookup and copy ----

int32_t GameManager::FindFleetIndex(int company, int aircraftId) const {
    // Tested first because FleetSize indexes fleetCount with the company unchecked. The search
    // reads the records themselves, so it does not depend on companyAircraftIndex being up to
    // date.
    if (company < 0 || company >= CompanyCapacity) return -1;
    const int32_t n = FleetSize(company);
    const FixedTable<Aircraft>& fleet = fleets[company];
    for (int32_t i = 0; i < n; ++i)
        if (fleet[i].id == aircraftId) return i;
    return -1;
}

int32_t GameManager::FindRouteIndex(int company, int routeSerial) const {
    if (company < 0 || company >= CompanyCapacity) return -1;
    const int32_t n = RouteTableSize(company);
    const FixedTable<Route>& table = routes[company];
    for (int32_t i = 0; i < n; ++i)
        if (table[i].serial == routeSerial) return i;
    return -1;
}

bool GameManager::CopyRoute(int company, int dst, int src) { return CopyRouteBetween(company, company, dst, src); }

bool GameManager::CopyRouteBetween(int dstCompany, int srcCompany, int dstIndex, int srcIndex) {
    // A company out of range has capacity 0, so even index 0 fails and this test covers the
    // company as well.
    if (dstIndex < 0 || dstIndex >= RouteCapacity(dstCompany) || srcIndex < 0 ||
        srcIndex >= RouteCapacity(srcCompany)) {
        Debug::LogError(fmt::format("route copy refused: route {} of company {} onto route {} of company {}", srcIndex,
                                    srcCompany, dstIndex, dstCompany));
        return false;
    }
    // Value by value into the destination's own records and arrays.
    routes[dstCompany][dstIndex] = routes[srcCompany][srcIndex];
    // Details lie at the same index as their route, so the two are copied together; the snapshot
    // needs its own call to CopyRouteSnapshot.
    routeDetails[dstCompany][dstIndex] = routeDetails[srcCompany][srcIndex];
    return true;
}

// Reads the live route at src, so it has to run while that record still holds the route meant.
bool GameManager::CopyRouteSnapshot(int company, int dst, int src) {
    const int32_t capacity = RouteCapacity(company);
    if (dst < 0 || dst >= capacity || src < 0 || src >= capacity) {
        Debug::LogError(fmt::format("route snapshot copy refused: route {} onto {} of company {}", src, dst, company));
        return false;
    }
    // The snapshot takes the moved route's current figures, not the old snapshot cell.
    const Route& route = routes[company][src];
    RouteSnapshot& cell = routeSnapshots[company][dst];
    cell.count = route.weeklyFlights;
    for (int k = 0; k < 3; ++k) cell.values[k] = route.fares[k];
    return true;
}

// companyAircraftIndex is left alone here, so the moved id keeps its old index there until that
// lookup is updated.
bool GameManager::CopyAircraftBetween(int dstCompany, int srcCompany, int dstIndex, int srcIndex) {
    if (dstIndex < 0 || dstIndex >= FleetCapacity(dstCompany) || srcIndex < 0 ||
        srcIndex >= FleetCapacity(srcCompany)) {
        Debug::LogError(fmt::format("aircraft copy refused: aircraft {} of company {} onto aircraft {} of company {}",
                                    srcIndex, srcCompany, dstIndex, dstCompany));
        return false;
    }
    // The cabin arrays are the record's own values: the two aircraft share nothing afterwards.
    fleets[dstCompany][dstIndex] = fleets[srcCompany][srcIndex];
    return true;
}

void GameManager::ResetStaticsForTests() {
    // With the counter at 0 the next instance to wake is kept again; the server address stays
    // empty until then.
    instanceCounter = 0;
    StoredSettings::ResetForTests();
    GlobalRegistry::ClearAll();
    ServerAddresses::ResetForTests();
    serverBaseUrl.clear();
}
