/*
 * Start picks a view with ChooseView, and one of the two Dress methods fills it; messages can run
 * some of the same steps later. The build steps clear what an earlier run left under an anchor,
 * then have Place load, name and parent the new prefab. That name is what the next clearing looks
 * for, so the two have to agree. view_ decides which airport ViewedAirport returns and is
 * therefore set before anything is built. Steps that need the manager or a valid airport do
 * nothing without one.
 */
#include "scenes3d/AirportSceneDresser.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/SceneNames.h"

using engine::GameObject;
using engine::Vector3;

namespace {

GameObject* Get(const engine::Handle<GameObject>& h) { return h.get(); }

// A handle without an object is passed over, so a scene may leave out parts of the set.
void SetActive(const engine::Handle<GameObject>& h, bool on) {
    if (GameObject* o = h.get()) o->SetActive(on);
}

// Removes at once what an earlier run put under the anchor: the children of
// these names go from the scene now (their objects are gone at the frame's end).
void RemoveNamed(GameObject& anchor, std::string_view base) {
    engine::Transform& t = anchor.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.GetChild(i)->gameObject();
        if (child.isDestroyed() || child.name().rfind(base, 0) != 0) continue;
        const std::string_view rest = std::string_view(child.name()).substr(base.size());
        // Exactly one digit from 1 to 9 has to follow the base: "Hangar2" goes, "Hangar" and
        // "Hangar12" stay. Layout variants 1 to 8 and size groups 1 to 3 fit this; a variant of
        // two digits would not be cleared.
        if (rest.size() == 1 && rest[0] >= '1' && rest[0] <= '9') GameObject::Destroy(&child);
    }
}

}  // namespace

AirportSceneDresser::View AirportSceneDresser::ChooseView(bool airportViewOpen, bool periodOver, bool globeMode) {
    if (airportViewOpen || periodOver) return View::Airport;
    return globeMode ? View::Takeoff : View::None;
}

int AirportSceneDresser::ParkedCount(int level) {
    if (level <= 0) return 0;
    static constexpr int counts[] = {0, 1, 2, 2, 4};
    return level < 5 ? counts[level] : 6;
}

std::string_view AirportSceneDresser::SceneryName(int kind) {
    return kind >= 1 && kind <= 4 ? SceneryKindNames[static_cast<size_t>(kind - 1)] : SceneryKindNames[4];
}

int AirportSceneDresser::RunwayCount(int level) { return level > 3 ? 3 : level >= 2 ? 2 : 1; }

std::array<int, 6> AirportSceneDresser::StartPhases(int first) {
    std::array<int, 6> phases{};
    // With first = 4 the phases are 4, 5, 0, 1, 2, 3, so no two aircraft share one. first must not
    // be negative, because % keeps the sign.
    for (int k = 0; k < 6; ++k) phases[static_cast<size_t>(k)] = (first + k) % 6;
    return phases;
}

const engine::MessageTable& AirportSceneDresser::Messages() const {
    using Names = SceneNames::AirportStage;
    static const engine::MessageTable table =
        engine::MessageTable::For<AirportSceneDresser>()
            .On(std::string(Names::BuildPropsMessage), &AirportSceneDresser::BuildProps)
            .On(std::string(Names::ShowFacilityObjectsMessage), &AirportSceneDresser::ShowFacilityObjects)
            .On(std::string(Names::SetDisplayMessage), &AirportSceneDresser::SetDisplayMessage)
            .On(std::string(Names::DressTakeoffMessage), &AirportSceneDresser::DressTakeoffView);
    return table;
}

void AirportSceneDresser::Awake() {
    if (GameObject* o = GameObject::FindWithTag(GameConstants::GameManagerTag)) manager = o->GetComponent<GameManager>();
}

bool AirportSceneDresser::FindManager() {
    // Looks again on each call while there is no manager, so the public methods also work before
    // Awake has run.
    if (!manager) Awake();
    return manager != nullptr;
}

void AirportSceneDresser::Start() {
    // A scene that dressed its stage before the start keeps that view.
    if (!FindManager() || view_ != View::None) return;
    switch (ChooseView(manager->screens.airportViewOpen, manager->periodOver, manager->screens.globeMode)) {
        case View::Airport: DressAirportView(); break;
        case View::Takeoff: DressTakeoffView(); break;
        case View::None: break;
    }
}

void AirportSceneDresser::DressTakeoffView() {
    // Set first, because BuildScenery asks ViewedAirport, which reads the planned route only in
    // this view.
    view_ = View::Takeoff;
    BuildScenery();
    SetActive(airportViewObject, false);
    // Comes after the scenery is in place, since the take-off starts running as soon as it is
    // shown.
    SetActive(takeoffObject, true);
    SetActive(takeoffExtraObject, true);
}

void AirportSceneDresser::DressAirportView() {
    view_ = View::Airport;
    BuildProps();
    ShowFacilityObjects();
    BuildLayout();
    ShowParkedAircraft();
    SetActive(airportViewObject, true);
    SetActive(takeoffObject, false);
    SetActive(takeoffExtraObject, false);
}

int AirportSceneDresser::ViewedAirport() {
    if (!FindManager()) return -1;
    const int a = view_ == View::Takeoff ? manager->routePlan.airports[0] : manager->selection.airport;
    // A result of 0 or more also means that the manager was found, which is why callers use it
    // without a test of their own.
    return a >= 0 && a < GameConstants::AirportSlots ? a : -1;
}

GameObject* AirportSceneDresser::Place(std::string_view path, const std::string& name, GameObject& anchor,
                                       Vector3 local) {
    const auto prefab = engine::Resources::LoadPrefab(path);
    if (!prefab) return nullptr;  // logged by the loader
    GameObject* o = engine::Instantiate(*prefab);
    if (!o) {
        engine::Debug::LogError(fmt::format("airport scene: {} made no object", path));
        return nullptr;
    }
    o->SetName(name);
    o->transform().SetParent(&anchor.transform(), true);
    // The position is relative to the anchor, so it is set once the parent is.
    o->transform().SetLocalPosition(local);
    return o;
}

void AirportSceneDresser::BuildProps() {
    const int a = FindManager() ? manager->selection.airport : -1;
    if (a < 0 || a >= GameConstants::AirportSlots) return;
    const CompanyAirport& held = manager->companyAirports[GameConstants::PlayerCompany][static_cast<size_t>(a)];
    const int group = SizeGroup(manager->airportStates[static_cast<size_t>(a)].level);
    const std::string size = std::to_string(group);

    // All the anchors are cleared before any tank is placed, so a lower count or another size
    // group leaves no old tank behind.
    for (const auto& anchor : facilityDAnchors)
        if (GameObject* o = Get(anchor)) RemoveNamed(*o, FacilityDChildBase);
    // The scene has three places for fuel storage.
    const int tanks = std::min<int>(held.facilityD, static_cast<int>(facilityDAnchors.size()));
    for (int k = 0; k < tanks; ++k) {
        GameObject* anchor = Get(facilityDAnchors[static_cast<size_t>(k)]);
        if (!anchor) continue;
        GameObject* prop = Place(std::string(FacilityDPrefabPrefix) + size, std::string(FacilityDChildBase) + size,
                                 *anchor, {0, 1, 0});
        // A failed load ends the whole method, so the cargo terminal and the hangar below are not
        // touched either.
        if (!prop) return;
        prop->transform().SetLocalRotation({});
    }

    struct Switched {
        const engine::Handle<GameObject>& anchor;
        const engine::Handle<GameObject>& placeholder;
        std::string_view base, prefix;
        int count;
    };
    for (const Switched& s : {Switched{facilityEAnchor, facilityEPlaceholder, FacilityEChildBase, FacilityEPrefabPrefix,
                                       held.facilityE},
                              Switched{maintenanceAnchor, maintenancePlaceholder, MaintenanceChildBase,
                                       MaintenancePrefabPrefix, held.maintenanceBase}}) {
        GameObject* anchor = Get(s.anchor);
        if (!anchor) continue;
        RemoveNamed(*anchor, s.base);
        // The placeholder is shown first and hidden only once the prop stands, so with a count of
        // 0 or a failed load the empty lot stays in view.
        SetActive(s.placeholder, true);
        if (s.count <= 0) continue;
        if (!Place(std::string(s.prefix) + size, std::string(s.base) + size, *anchor, {0, 1, 0})) return;
        SetActive(s.placeholder, false);
    }
}

void AirportSceneDresser::ShowFacilityObjects() {
    const int a = FindManager() ? manager->selection.airport : -1;
    if (a < 0 || a >= GameConstants::AirportSlots) return;
    const CompanyAirport& held = manager->companyAirports[GameConstants::PlayerCompany][static_cast<size_t>(a)];
    const int counts[] = {held.businessA, held.businessB, held.businessC};
    // Sets every business on or off, so calling it again follows a count that has gone back to 0
    // as well.
    for (size_t i = 0; i < businessObjects.size(); ++i) SetActive(businessObjects[i], counts[i] > 0);
}

void AirportSceneDresser::BuildLayout() {
    const int a = ViewedAirport();
    if (a < 0) return;
    const AirportState& s = manager->airportStates[static_cast<size_t>(a)];
    BuildLayoutFor(s.level, s.assetValueFour, RunwayCount(s.level));
}

void AirportSceneDresser::BuildLayoutFor(int level, int sceneryKind, int runways) {
    if (GameObject* anchor = Get(layoutAnchor)) {
        RemoveNamed(*anchor, LayoutChildBase);
        const int variant = LayoutVariant(level);
        const std::string path = fmt::format("{}{}", LayoutPrefabPrefix, variant);
        // The name must begin with LayoutChildBase for RemoveNamed to find it next time. Level 7
        // gives variant 8, loaded from "airport/layout/8" and named "Layout8".
        const std::string name = fmt::format(fmt::runtime(LayoutNameFormat), variant);
        // A failed load leaves the scenery, phases and runways as they were, whereas a missing
        // anchor skips the layout alone.
        if (!Place(path, name, *anchor, {0, 1, 0})) return;
    }
    BuildSceneryFor(sceneryKind);
    const int first = engine::Random::Range(0, 6);
    // The phases go into the first six slots of regionTable before the aircraft are switched on
    // below. Without a manager this is skipped and the rest still runs.
    if (FindManager()) {
        const auto phases = StartPhases(first);
        for (size_t k = 0; k < phases.size(); ++k) manager->regionTable[k] = phases[k];
    }
    // Runway j brings aircraft 2j and 2j + 1: two runways switch on aircraft 0 to 3 and switch off
    // 4 and 5.
    for (int j = 0; j < 3; ++j) {
        const bool on = j < runways;
        SetActive(runwayObjects[static_cast<size_t>(j)], on);
        SetActive(taxiingAircraft[static_cast<size_t>(2 * j)], on);
        SetActive(taxiingAircraft[static_cast<size_t>(2 * j + 1)], on);
    }
}

void AirportSceneDresser::ShowParkedAircraft() {
    const int a = ViewedAirport();
    if (a < 0) return;
    const int n = ParkedCount(manager->airportStates[static_cast<size_t>(a)].level);
    // Level 4 switches on the first four aircraft; those past the count keep the state they have.
    for (int i = 0; i < n && i < static_cast<int>(parkedAircraft.size()); ++i)
        SetActive(parkedAircraft[static_cast<size_t>(i)], true);
}

void AirportSceneDresser::BuildScenery() {
    const int a = ViewedAirport();
    if (a < 0) return;
    BuildSceneryFor(manager->airportStates[static_cast<size_t>(a)].assetValueFour);
}

void AirportSceneDresser::BuildSceneryFor(int kind) {
    GameObject* anchor = Get(sceneryAnchor);
    if (!anchor) return;
    engine::Transform& t = anchor->transform();
    // Every kind of scenery bears the same name, without a digit, so the whole name is compared
    // here and RemoveNamed would not match it.
    for (int i = 0; i < t.childCount(); ++i)
        if (GameObject& child = t.GetChild(i)->gameObject(); child.name() == SceneryChildName)
            GameObject::Destroy(&child);
    Place(std::string(SceneryPrefabPrefix) + std::string(SceneryName(kind)), std::string(SceneryChildName), *anchor,
          {0, -2, 0});
}

void AirportSceneDresser::SetDisplay(bool shown) {
    // Only the root is switched, so the props and placeholders under it keep their own states and
    // come back as they were.
    propsShown = shown;
    SetActive(propsRoot, shown);
}
