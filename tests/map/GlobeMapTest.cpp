// The globe headless: where markers stand, their looks, and which route arcs
// are drawn with which colours, widths and containers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/CanvasGroup.h"
#include "engine/MeshRenderer.h"
#include "engine/Physics.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/UiHarness.h"
#include "engine/WorldText.h"
#include "engine/Camera.h"
#include "engine/Line3D.h"
#include "map/EarthLines.h"
#include "map/GlobeMap.h"
#include "map/GlobePlaces.h"
#include "map/GlobePrefabs.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/SceneNames.h"
#include "state/StateTest.h"
#include "ui/Theme.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kDeg = 3.14159265358979323846f / 180.0f;

class GlobeMapTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        gm = &Start();
        engine::UiHarness::Step();
        GlobePrefabs::Register();
        for (auto& flag : gm->airportFlag) flag = 1;
        gm->qualityLevel = 0;
        gm->highQuality = true;
        gm->currentMonth = 240;
    }
    void TearDown() override {
        engine::SystemInfo::SetSystemMemorySizeForTests(0);
        GlobePrefabs::labelShadows = true;
        StateTest::TearDown();
    }

    // The globe panel as a scene makes it, started.
    GlobeMap* MakeGlobe() {
        GameObject* root = engine::Instantiate(*engine::Resources::LoadPrefab(GlobeMap::PrefabPath));
        engine::UiHarness::Step();
        auto* map = root->transform().Find("Globe")->gameObject().GetComponent<GlobeMap>();
        EXPECT_EQ(GlobalRegistry::globeMap.get(), map);
        return map;
    }

    // Routes of one kind between airport pairs that differ from route to route.
    void GiveRoutes(int company, int count, int kind, int openMonth = 0) {
        const int first = gm->routeCount[static_cast<size_t>(company)];
        for (int r = first; r < first + count; ++r) {
            Route& route = gm->routes[static_cast<size_t>(company)][static_cast<size_t>(r)];
            route = Route{};
            route.kind = kind;
            route.airports = {r % 400, 400 + r % 80};
            route.openMonth = openMonth;
        }
        gm->routeCount[static_cast<size_t>(company)] = first + count;
    }

    // Pairs (i, j) with i below `rows` served by a route of `kind`.
    void ServePairs(int rows, int kind) {
        for (int i = 0; i < rows; ++i)
            for (int j = i + 1; j < GlobeMap::MarkerCount; ++j) {
                gm->airportPairs.Write(static_cast<size_t>(i), static_cast<size_t>(j)).a[static_cast<size_t>(kind)] = 1;
                gm->airportPairs.Write(static_cast<size_t>(j), static_cast<size_t>(i)).a[static_cast<size_t>(kind)] = 1;
            }
    }

    static engine::MeshRenderer& RendererOf(const GlobeMap& map, int airport) {
        return *map.markers[static_cast<size_t>(airport)]->GetComponent<engine::MeshRenderer>();
    }

    GameManager* gm = nullptr;
};

void ExpectNear(Vector3 a, Vector3 b, float tolerance, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

TEST_F(GlobeMapTest, AirportsLandOnTheSphereByLatitudeAndLongitudeAndTurnWithTheMarkers) {
    struct Case {
        float lat, lon;  // degrees
        Vector3 sphere;  // AirportToSphere, radius 0.5
        Vector3 world;   // the marker's place after the turn, before it sinks in (globe radius 1.5)
    };
    const float c = std::cos(150 * kDeg), s = std::sin(150 * kDeg);
    const Case cases[] = {
        {0, 0, {-0.5f, 0, 0}, {-1.5f * c, 0, 1.5f * s}},
        {90, 37, {0, 0, 0.5f}, {0, 1.5f, 0}},
        {-90, -120, {0, 0, -0.5f}, {0, -1.5f, 0}},
        {0, 180, {0.5f, 0, 0}, {1.5f * c, 0, -1.5f * s}},
        {0, -180, {0.5f, 0, 0}, {1.5f * c, 0, -1.5f * s}},
        {0, 90, {0, 0.5f, 0}, {-1.5f * s, 0, -1.5f * c}},
        {45, 0, {-0.5f * std::cos(45 * kDeg), 0, 0.5f * std::sin(45 * kDeg)},
         {-1.5f * std::cos(45 * kDeg) * c, 1.5f * std::sin(45 * kDeg), 1.5f * std::cos(45 * kDeg) * s}},
    };
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
        gm->airports[static_cast<size_t>(i)].position = {cases[i].lon * kDeg, cases[i].lat * kDeg};
    GlobeMap* map = MakeGlobe();
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const std::string what = "lat " + std::to_string(cases[i].lat) + " lon " + std::to_string(cases[i].lon);
        ExpectNear(map->AirportToSphere(i), cases[i].sphere, 1e-5f, what);
        // The marker looks outwards and sits 0.0025 under the surface.
        const Vector3 outward = Vector3::Normalize(cases[i].world);
        ExpectNear(*map->MarkerPosition(i), cases[i].world - outward * 0.0025f, 1e-4f, what);
        ExpectNear(map->markers[static_cast<size_t>(i)]->transform().forward(), outward, 1e-4f, what);
    }
    EXPECT_FALSE(map->MarkerPosition(GlobeMap::MarkerCount).has_value());
    EXPECT_EQ(GlobeMap::AirportFromName(GlobeMap::MarkerName(486)), 486);
    EXPECT_EQ(GlobeMap::AirportFromName("Marker487"), -1);
    EXPECT_EQ(GlobeMap::AirportFromName("IdleLabel"), -1);
}

TEST_F(GlobeMapTest, TheEarthUnderEachMarkerIsItsAirportsPlaceOnTheMap) {
    GlobeMap* map = MakeGlobe();  // the real airports
    const auto& mesh = *map->GetComponent<engine::MeshRenderer>()->mesh();
    ASSERT_TRUE(mesh.IsValid());
    // A few airports around the world, and at the date line: the nearest vertex of the
    // Earth's grid under the marker carries the airport's longitude and latitude as its map place.
    for (int airport : {0, 97, 211, 403, 455, 485}) {
        const Vector3 local = map->transform().InverseTransformPoint(*map->MarkerPosition(airport));
        size_t best = 0;
        for (size_t v = 1; v < mesh.vertices.size(); ++v)
            if ((mesh.vertices[v] - local).sqrMagnitude() < (mesh.vertices[best] - local).sqrMagnitude()) best = v;
        const auto& position = gm->airports[static_cast<size_t>(airport)].position;
        const float u = (position[0] + 180 * kDeg) / (360 * kDeg);
        const float v = (90 * kDeg - position[1]) / (180 * kDeg);
        const float du = std::fabs(mesh.uv[best].x - u);
        EXPECT_LT(std::min(du, 1 - du), 1.0f / 160) << airport;
        EXPECT_NEAR(mesh.uv[best].y, v, 1.0f / 80) << airport;
    }
}

TEST_F(GlobeMapTest, AirportsStandOnLandInTheEarthTextures) {
    // Both maps against the airports' positions: an airport a pixel or two off
    // the coast (an island field, a causeway) is allowed, but only a handful.
    for (const char* name : {"textures/earth_plain.png", "textures/earth_detail.png"}) {
        auto texture = engine::Texture2D::LoadPng(engine::Application::assetsPath() + "/" + name);
        ASSERT_TRUE(texture) << name;
        ASSERT_EQ(texture->width(), 4096);
        ASSERT_EQ(texture->height(), 2048);
        int atSea = 0;
        for (int i = 0; i < GameConstants::AirportsInUse; ++i) {
            const auto& position = gm->airports[static_cast<size_t>(i)].position;
            const int x = static_cast<int>((position[0] / kDeg + 180) / 360 * 4096);
            const int y = static_cast<int>((90 - position[1] / kDeg) / 180 * 2048);
            bool land = false;
            for (int dy = -2; dy <= 2 && !land; ++dy)
                for (int dx = -2; dx <= 2 && !land; ++dx) {
                    const Color p = texture->GetPixel((x + dx + 4096) % 4096, std::clamp(y + dy, 0, 2047));
                    land = !(p.b > p.r + 0.15f && p.r < 0.3f);  // not the blue of the sea
                }
            atSea += land ? 0 : 1;
        }
        EXPECT_LE(atSea, 5) << name;
    }
}

TEST_F(GlobeMapTest, MarkersWearTheLookOfTheirOwnerAndAreTintedOnlyWhenTheirSlotsAreAllHeld) {
    const int home = 403, owned = 10, full = 11, plain = 12, empty = 486, hidden = 13, unopened = 14;
    gm->companyHomeAirport[0] = home;
    gm->airportStates[home].owner = 1;  // the home airport is owned too
    gm->airportStates[owned].owner = 1;
    gm->airportStates[static_cast<size_t>(owned + 100)].owner = 3;  // a rival's
    gm->airportStates[full].capacity = gm->airportStates[full].slotsHeld = 120;
    gm->airportStates[home].capacity = 200;
    gm->airportStates[home].slotsHeld = 260;
    gm->airportStates[empty].capacity = gm->airportStates[empty].slotsHeld = 0;
    gm->airportFlag[hidden] = 0;
    gm->airports[unopened].state = 0;
    GlobeMap* map = MakeGlobe();
    const Color red = Theme::Of(gm->colorRed);
    struct Case {
        int airport, look;
        bool tinted;
    };
    for (const Case& k : {Case{home, GlobeMap::HomeLook, true}, Case{owned, GlobeMap::OwnedLook, false},
                          Case{full, GlobeMap::PlainLook, true}, Case{plain, GlobeMap::PlainLook, false},
                          Case{empty, GlobeMap::PlainLook, false}, Case{owned + 100, GlobeMap::PlainLook, false}}) {
        const auto& r = RendererOf(*map, k.airport);
        EXPECT_EQ(r.sharedMaterial(), map->markerMaterials[static_cast<size_t>(k.look)]) << k.airport;
        EXPECT_EQ(r.mesh(), map->markerMeshes[static_cast<size_t>(k.look)]) << k.airport;
        EXPECT_EQ(r.color() == red, k.tinted) << k.airport;
    }
    // Flag 0: never shown, also not by hiding the airports that are not open.
    EXPECT_FALSE(map->markers[hidden]->activeSelf());
    EXPECT_TRUE(map->markers[unopened]->activeSelf());
    map->HideUnopenedMarkers();
    EXPECT_FALSE(map->markers[unopened]->activeSelf());
    EXPECT_FALSE(map->markers[hidden]->activeSelf());

    // Viewing a rival: its home and its airports take the looks, the tint stays.
    gm->selection.viewedCompany = 2;
    gm->companyHomeAirport[2] = owned + 100;
    map->RefreshMarkerColours();
    EXPECT_EQ(RendererOf(*map, owned + 100).sharedMaterial(), map->markerMaterials[GlobeMap::HomeLook]);
    EXPECT_EQ(RendererOf(*map, home).sharedMaterial(), map->markerMaterials[GlobeMap::PlainLook]);
    EXPECT_EQ(RendererOf(*map, home).color(), red);
    EXPECT_EQ(RendererOf(*map, owned).color(), map->markerMaterials[GlobeMap::PlainLook]->color);

    // Highlighting moves the selected look from one marker to the next.
    map->HighlightMarker(owned);
    map->HighlightMarker(full);
    EXPECT_EQ(RendererOf(*map, owned).sharedMaterial(), map->markerMaterials[GlobeMap::PlainLook]);
    EXPECT_EQ(RendererOf(*map, full).sharedMaterial(), map->markerMaterials[GlobeMap::SelectedLook]);
    EXPECT_EQ(map->highlightedMarker, full);
}

TEST_F(GlobeMapTest, InTheSetupSceneMarkersKeepThePlainLookAndNoArcIsDrawn) {
    gm->companyHomeAirport[0] = 403;
    gm->airportStates[403].capacity = gm->airportStates[403].slotsHeld = 50;
    GiveRoutes(0, 10, 0);
    ServePairs(2, 0);
    GlobeMap* map = nullptr;
    engine::SceneManager::RegisterScene(std::string(SceneNames::NewGame), [&] {
        engine::Instantiate(*engine::Resources::LoadPrefab(GlobeMap::PrefabPath));
    });
    engine::SceneManager::LoadScene(SceneNames::NewGame);
    engine::UiHarness::Step();
    map = GlobalRegistry::Get<GlobeMap>(GlobalRegistry::globeMap);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(RendererOf(*map, 403).sharedMaterial(), map->markerMaterials[GlobeMap::PlainLook]);
    EXPECT_FALSE(RendererOf(*map, 403).hasOwnColor());
    EXPECT_TRUE(map->routeLines.empty());
    EXPECT_TRUE(map->networkLines.empty());
}

TEST_F(GlobeMapTest, ArcCountsAndColoursByDisplayModeAndBudget) {
    GiveRoutes(0, 2100, 0);
    GiveRoutes(0, 30, 1);
    ServePairs(12, 0);  // about 5,700 pairs with passenger routes
    ServePairs(1, 1);   // 486 with freight routes
    // A pair served by freight alone: no network arc among the passenger ones.
    gm->airportPairs.Write(300, 301).a = {0, 2};
    struct Case {
        int mode, memory;
        size_t routes, network;
        Color net;
    };
    const GlobeMap probe;
    for (const Case& k : {Case{0, 0, 2000, 2000, probe.networkColourPassenger},
                          Case{0, 512, 2000, 0, probe.networkColourPassenger},
                          Case{1, 0, 30, 487, probe.networkColourFreight},
                          Case{2, 0, 0, 0, {}}}) {
        SCOPED_TRACE(k.mode);
        engine::SystemInfo::SetSystemMemorySizeForTests(k.memory);
        gm->qualityLevel = k.mode;
        GlobeMap* map = MakeGlobe();
        EXPECT_EQ(map->lineBudget, k.memory ? 2000 : 4000);
        ASSERT_EQ(map->routeLines.size(), k.routes);
        ASSERT_EQ(map->networkLines.size(), k.network);
        EXPECT_EQ(map->routeLinesDrawn, static_cast<int>(k.routes));
        // The player's routes wear the player's colour, whichever kind shows.
        for (const auto& l : map->routeLines) {
            EXPECT_EQ(l->color(), map->PlayerArcColour());
            EXPECT_EQ(l->width(), 2);
            EXPECT_EQ(l->points().size(), 15u);
        }
        bool freightPair = false;
        for (const auto& l : map->networkLines) {
            EXPECT_EQ(l->color(), k.net);
            EXPECT_EQ(l->width(), 1.5f);
            freightPair = freightPair || l->points().front() == *map->MarkerPosition(300) +
                                                                     map->markers[300]->transform().forward() * 0.01f;
        }
        EXPECT_EQ(freightPair, k.mode == 1);
        // Route arc k under container k / 1000, network arc k under k / 1080.
        if (k.routes == 2000) {
            EXPECT_EQ(&map->routeLines[999]->transform().parent()->gameObject(), map->routeContainers[0].get());
            EXPECT_EQ(&map->routeLines[1000]->transform().parent()->gameObject(), map->routeContainers[1].get());
        }
        if (k.network == 2000) {
            EXPECT_EQ(&map->networkLines[1079]->transform().parent()->gameObject(), map->networkContainers[0].get());
            EXPECT_EQ(&map->networkLines[1080]->transform().parent()->gameObject(), map->networkContainers[1].get());
        }
        GameObject::Destroy(&map->transform().parent()->gameObject());
        engine::UiHarness::Step();
    }
}

TEST_F(GlobeMapTest, DisplayModeTwoNeverReadsPastThePairTablesTwoKinds) {
    // Behind a pair's two route counts lie its weekly flights: mode 2 must not take them for a third kind.
    for (int j = 1; j < GlobeMap::MarkerCount; ++j) gm->airportPairs.Write(0, static_cast<size_t>(j)).b = {7, 7};
    gm->qualityLevel = 2;
    GlobeMap* map = MakeGlobe();
    map->DrawPairArcs(map->arcPoints, 4000);
    EXPECT_TRUE(map->networkLines.empty());
    map->FocusAirport(0);
    EXPECT_TRUE(map->focusNetworkLines.empty());
}

TEST_F(GlobeMapTest, ARivalsRouteOpenedLastMonthStandsOutButNeverThePlayers) {
    GiveRoutes(0, 3, 0, 239);
    GiveRoutes(1, 2, 0, 239);
    GiveRoutes(1, 2, 0, 238);
    gm->highQuality = false;
    GlobeMap* map = MakeGlobe();
    ASSERT_EQ(map->routeLines.size(), 3u);
    for (const auto& l : map->routeLines) EXPECT_EQ(l->color(), map->PlayerArcColour());
    gm->selection.viewedCompany = 1;
    map->RefreshRoutes();
    ASSERT_EQ(map->routeLines.size(), 4u);
    EXPECT_EQ(map->routeLines[0]->color(), map->routeColourNew);
    EXPECT_EQ(map->routeLines[1]->color(), map->routeColourNew);
    EXPECT_EQ(map->routeLines[2]->color(), map->routeColourRival);
}

TEST_F(GlobeMapTest, ThePlayersArcsTakeTheLiverysMostColourfulPartMadeBrightEnoughToRead) {
    // A white livery with one part of colour: a navy cheat line, a red tail, a grey fin (the orange then).
    const std::pair<std::pair<int, std::array<int32_t, 3>>, Color> liveries[] = {
        {{2, {0, 0, 128}}, {0.25f, 0.25f, 1, 1}},
        {{3, {200, 40, 40}}, {1, 0.4f, 0.4f, 1}},
        {{0, {90, 90, 96}}, {1, 0.25f + 0.75f * 170.0f / 255.0f, 0.25f, 1}}};
    for (const auto& [coloured, arc] : liveries) {
        SCOPED_TRACE(coloured.first);
        for (auto& part : gm->companyClassTable[0]) part = {240, 240, 240};
        gm->companyClassTable[0][static_cast<size_t>(coloured.first)] = coloured.second;
        GlobeMap map;
        map.manager = gm;
        const Color c = map.PlayerArcColour();
        EXPECT_NEAR(c.r, arc.r, 1e-5f);
        EXPECT_NEAR(c.g, arc.g, 1e-5f);
        EXPECT_NEAR(c.b, arc.b, 1e-5f);
        EXPECT_EQ(c.a, 1);
    }
}

TEST_F(GlobeMapTest, TheLegendNamesTheArcsOnTheGlobe) {
    GiveRoutes(0, 3, 0);
    GiveRoutes(1, 3, 0, 239);
    gm->companyNames[1] = "Highmoor Airlines";
    GlobeMap* map = MakeGlobe();
    ASSERT_TRUE(map->legend);
    struct Case {
        int viewed, mode;
        bool network;
        std::vector<std::string> rows;  // none: the legend is hidden
    };
    for (const Case& k : {Case{0, 0, true, {"Your routes", "", "World network"}},
                          Case{0, 1, false, {"Your routes", "", ""}},
                          Case{1, 0, true, {"Highmoor Airlines", "Opened last month", "World network"}},
                          Case{0, 2, true, {}}}) {
        SCOPED_TRACE(::testing::Message() << k.viewed << " " << k.mode << " " << k.network);
        gm->selection.viewedCompany = k.viewed;
        gm->qualityLevel = k.mode;
        gm->highQuality = k.network;
        map->RefreshRoutes();
        ASSERT_EQ(map->legend->activeSelf(), !k.rows.empty());
        for (size_t i = 0; i < k.rows.size(); ++i) {
            const GlobeMap::LegendRow& row = map->legendRows[i];
            EXPECT_EQ(row.object->activeSelf(), !k.rows[i].empty()) << i;
            if (k.rows[i].empty()) continue;
            EXPECT_EQ(row.text->text(), k.rows[i]);
        }
        if (!k.rows.empty()) {
            EXPECT_EQ(map->legendRows[0].swatch->color(), map->RouteColour());
        }
    }
}

// Ends 0.01 above a globe of radius 1.5, `degrees` apart along the equator.
TEST_F(GlobeMapTest, AnArcFollowsTheGreatCircleAboveTheSurfaceAndNeverSwingsOutIntoSpace) {
    const float radius = 1.5f, end = radius + 0.01f;
    for (const float degrees : {0.5f, 12.0f, 50.0f, 120.0f, 179.5f, 180.0f}) {
        SCOPED_TRACE(degrees);
        const Vector3 from{end, 0, 0};
        const Vector3 to{end * std::cos(degrees * kDeg), 0, end * std::sin(degrees * kDeg)};
        std::vector<Vector3> points(GlobeMap::ArcPointCount);
        GlobeMap::ArcPoints({}, radius, from, to, points);
        EXPECT_EQ(points.front(), from);
        EXPECT_EQ(points.back(), to);
        const float top = radius * (GlobeMap::ArcLiftMin + GlobeMap::ArcLiftPerHalfTurn * degrees / 180) + end;
        float previousAngle = -1;
        for (size_t i = 0; i < points.size(); ++i) {
            const Vector3& p = points[i];
            // Above the surface, and no higher than its lift over the ends.
            EXPECT_GE(p.magnitude(), end - 1e-4f) << i;
            EXPECT_LE(p.magnitude(), top + 1e-4f) << i;
            // On the great circle of the two ends (the half-turn picks one), going one way.
            if (degrees < 180) {
                EXPECT_NEAR(p.y, 0, 1e-4f) << i;
            }
            const float angle = Vector3::Angle(from, p);
            EXPECT_GT(angle, previousAngle) << i;
            previousAngle = angle;
            // The straight piece drawn to the next point stays above the surface too.
            if (i + 1 < points.size()) {
                EXPECT_GT(((p + points[i + 1]) * 0.5f).magnitude(), radius) << i;
            }
        }
        EXPECT_NEAR(Vector3::Angle(from, points.back()), degrees, 0.05f);
        // Highest halfway.
        EXPECT_NEAR(points[7].magnitude(), top, 1e-3f);
    }
}

// Every arc of a globe with routes and a network all round the world.
TEST_F(GlobeMapTest, EveryArcOnTheGlobeRunsBetweenItsMarkersAboveTheSurface) {
    GiveRoutes(0, 200, 0);
    ServePairs(2, 0);
    GlobeMap* map = MakeGlobe();
    ASSERT_EQ(map->routeLines.size(), 200u);
    ASSERT_GT(map->networkLines.size(), 900u);
    for (const GlobeMap::LineList* list : {&map->routeLines, &map->networkLines})
        for (const auto& line : *list) {
            const auto& points = line->points();
            ASSERT_EQ(points.size(), 15u);
            for (const Vector3& p : points) ASSERT_GT(p.magnitude(), 1.5f);
        }
    const Route& route = gm->routes[0][0];
    const auto& first = map->routeLines[0]->points();
    EXPECT_EQ(first.front(), *map->MarkerPosition(route.airports[0]) +
                                 map->markers[static_cast<size_t>(route.airports[0])]->transform().forward() * 0.01f);
    EXPECT_EQ(first.back(), *map->MarkerPosition(route.airports[1]) +
                                map->markers[static_cast<size_t>(route.airports[1])]->transform().forward() * 0.01f);
}

TEST_F(GlobeMapTest, FocusNetworkSwitchAndHighlightArcs) {
    GiveRoutes(0, 5, 0);          // airports r and 400 + r
    gm->routes[0][4].kind = 1;    // one freight route among them
    ServePairs(3, 0);
    GlobeMap* map = MakeGlobe();
    const size_t network = map->networkLines.size();
    ASSERT_GT(network, 0u);

    // The focus view of airport 2: its own route, and its 486 network pairs; the main layers fade out.
    map->FocusAirport(2);
    EXPECT_EQ(map->focusMode, 1);
    EXPECT_EQ(map->focusRouteLines.size(), 1u);
    EXPECT_EQ(map->focusNetworkLines.size(), 486u);
    EXPECT_EQ(map->routeContainers[0]->GetComponent<engine::CanvasGroup>()->alpha(), 0);
    EXPECT_EQ(map->networkContainers[0]->GetComponent<engine::CanvasGroup>()->alpha(), 0);
    EXPECT_EQ(map->focusNetworkContainer->GetComponent<engine::CanvasGroup>()->alpha(), 1);
    gm->highQuality = false;
    map->SetNetworkVisible();
    EXPECT_EQ(map->focusNetworkContainer->GetComponent<engine::CanvasGroup>()->alpha(), 0);

    // Outside the focus view, hiding the network destroys its arcs; showing it draws them again.
    map->focusMode = 0;
    map->SetNetworkVisible();
    EXPECT_TRUE(map->networkLines.empty());
    EXPECT_EQ(map->networkLinesDrawn, 0);
    gm->highQuality = true;
    map->SetNetworkVisible();
    EXPECT_EQ(map->networkLines.size(), network);
    EXPECT_EQ(map->networkContainers[0]->GetComponent<engine::CanvasGroup>()->alpha(), 1);

    // The pick highlight: yellow, width 4; a freight route created while passenger arcs show leaves it as it is.
    map->pickA = 10;
    map->pickB = 20;
    map->pickC = 30;
    map->DrawPickHighlight(true);
    map->DrawStopLegHighlight(true);
    ASSERT_EQ(map->highlightLines.size(), 2u);
    EXPECT_EQ(map->highlightLines[0]->color(), Color(1, 1, 0, 1));
    EXPECT_EQ(map->highlightLines[0]->width(), 4);
    map->StyleHighlightLine(1);
    EXPECT_EQ(map->highlightLines.size(), 2u);
    // A passenger route: the first highlight becomes the next route arc, under the second route container.
    const size_t routes = map->routeLines.size();
    map->StyleHighlightLine(0);
    ASSERT_EQ(map->routeLines.size(), routes + 1);
    EXPECT_EQ(map->highlightLines.size(), 1u);
    const engine::Line3D& styled = *map->routeLines.back();
    EXPECT_EQ(styled.width(), 2);
    EXPECT_EQ(styled.color(), map->PlayerArcColour());
    EXPECT_EQ(&styled.transform().parent()->gameObject(), map->routeContainers[1].get());
    EXPECT_EQ(styled.gameObject().name(), std::to_string(routes));
    EXPECT_EQ(map->routeLinesDrawn, static_cast<int>(routes) + 1);

    // A refresh keeps the highlight and redraws the rest (the focus view too).
    map->focusMode = 1;
    gm->selection.tappedAirport = 3;
    map->pickA = -1;
    map->RefreshRoutes();
    EXPECT_EQ(map->highlightLines.size(), 1u);
    EXPECT_EQ(map->routeLines.size(), 4u);
    EXPECT_EQ(map->focusRouteLines.size(), 1u);  // airport 3's route
}

TEST_F(GlobeMapTest, LabelsArePooledAndSmallDevicesGetThemWithoutShadows) {
    engine::SystemInfo::SetSystemMemorySizeForTests(512);
    GlobeMap* map = MakeGlobe();
    ASSERT_EQ(map->labels.size(), 80u);
    for (const auto& label : map->labels) {
        EXPECT_EQ(label->name(), GlobeMap::IdleLabelName);
        EXPECT_EQ(label->transform().parent(), &map->labelParent->transform());
        EXPECT_EQ(label->transform().Find("Name")->gameObject().GetComponent<engine::Shadow>(), nullptr);
    }
    EXPECT_EQ(map->LabelPoolSize(), 80);
}

TEST(EarthLinesTest, ReadsCoastsAndBordersAndLeavesOutLinesThatDoNotRead) {
    const auto lines = EarthLines::Parse(
        "# a comment\n"
        "c -5.5,50.1 -5.0,50.3 -4.2,50.4\n"
        "b 6.1,49.5 6.4,49.8\n"
        "c 1.0,2.0\n"              // one point is no line
        "b 1.0,2.0 3.0,95.0\n"     // a latitude past the pole
        "c 1.0;2.0 3.0,4.0\n"      // no comma
        "x 1.0,2.0 3.0,4.0\n"      // no such kind
        "b 179.9,-16.1 -179.9,-16.2");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_FALSE(lines[0].border);
    EXPECT_EQ(lines[0].lonLat.size(), 3u);
    EXPECT_EQ(lines[0].lonLat[2], (engine::Vector2{-4.2f, 50.4f}));
    EXPECT_TRUE(lines[1].border);
    EXPECT_TRUE(lines[2].border);
}

TEST_F(GlobeMapTest, CoastlinesShowOnlyZoomedInAndOnlyWhereTheViewReaches) {
    GlobeMap* map = MakeGlobe();
    auto* lines = dynamic_cast<EarthLines*>(map->earthLines.get());
    ASSERT_NE(lines, nullptr);
    ASSERT_GT(lines->pieces.size(), 1000u);
    for (const auto& piece : lines->pieces)
        for (const Vector3& p : piece.object->GetComponent<engine::Line3D>()->points()) ASSERT_GE(p.magnitude(), 1.5f);

    // Over London: nothing in the whole view, a few pieces close up, none on the far side of the world.
    engine::Camera* camera = engine::Camera::main();
    const Vector3 london = *map->MarkerPosition(NearestAirport(*gm, -0.008f, 0.898f));
    map->cameraPivot->transform().SetRotation(engine::Quaternion::LookRotation(-london));
    const auto* group = lines->gameObject().GetComponent<engine::CanvasGroup>();
    for (const float fov : {60.0f, 30.0f, 20.0f, 8.0f}) {
        SCOPED_TRACE(fov);
        camera->SetFieldOfView(fov);
        engine::UiHarness::Step();
        EXPECT_EQ(group->alpha() > 0, fov < EarthLines::FadeFieldOfView);
        if (fov >= EarthLines::FadeFieldOfView) {
            EXPECT_EQ(lines->piecesShown, 0);
            continue;
        }
        EXPECT_GT(lines->piecesShown, 5);
        EXPECT_LT(lines->piecesShown, static_cast<int>(lines->pieces.size()) / 10);
        for (const auto& piece : lines->pieces)
            if (piece.object->activeSelf()) {
                EXPECT_LT(Vector3::Angle(piece.direction, london), 60);
            }
    }
}

}  // namespace
