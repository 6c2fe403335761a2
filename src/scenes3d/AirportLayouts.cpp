#include "scenes3d/AirportLayouts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "scenes3d/AirportProps.h"
#include "scenes3d/AirportSceneDresser.h"
#include "scenes3d/AnimatedAircraft.h"
#include "scenes3d/MeshMaker.h"
#include "scenes3d/ParkedAircraft.h"
#include "scenes3d/SceneLooks.h"
#include "ui/GameLayers.h"

using engine::GameObject;
using engine::Vector3;
using namespace SceneLooks;
using Area = AirportLayouts::Area;

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr int kClasses = 6, kMembers = 6;
// The radius of every taxi turn: 15 units a second turning 15 degrees a second.
constexpr float kTurnRadius = 15 / (15 * kPi / 180);
// The heights of the flat layers, so that none fights another for a pixel.
constexpr float kApronY = 0.02f, kTaxiwayY = 0.05f, kLineY = 0.1f;

// A gate of the level as the table gives it for the reference type.
struct GateAt {
    float parkedX, parkedZ, turnX, stopZ;
};

std::vector<GateAt> Gates(int level) {
    std::vector<GateAt> gates;
    for (int c = 0; c < kClasses; ++c)
        if (const auto g = AnimatedAircraft::GateOf(static_cast<AnimatedAircraft::Class>(c), level, 0, 0))
            gates.push_back({g->parkedX, g->parkedZ, g->turnLineX, g->stopLineZ});
    return gates;
}

std::vector<ParkedAircraft::Stand> Stands(int level) {
    std::vector<ParkedAircraft::Stand> stands;
    for (int m = 0; m < kMembers; ++m)
        if (const auto s = ParkedAircraft::StandOf(static_cast<ParkedAircraft::Member>(m), level)) stands.push_back(*s);
    return stands;
}

Area Around(Vector3 p, float hx, float hz) { return {p.x - hx, p.x + hx, p.z - hz, p.z + hz}; }

// What may not be built on: the area and the gate it belongs to (-1: none).
struct Clear {
    Area area;
    int gate;
};

std::vector<Clear> ClearAreas(int level) {
    std::vector<Clear> clear;
    const auto gates = Gates(level);
    for (size_t i = 0; i < gates.size(); ++i) {
        const GateAt& g = gates[i];
        const int owner = static_cast<int>(i);
        // The aircraft at its stand (its nose at the stand's z - 16 for every
        // type, its tail reaching north), and its lead-in from the taxiway.
        clear.push_back({{g.parkedX - 34, g.parkedX + 34, g.parkedZ - 20, g.parkedZ + 40}, owner});
        clear.push_back({{g.parkedX - 24, g.parkedX + 24, std::min(g.stopZ, g.parkedZ) - 20, 60}, owner});
    }
    for (const auto& s : Stands(level)) clear.push_back({Around({s.x, 0, s.z}, 40, 40), -1});
    for (const auto& p : AirportProps::FuelTanks) clear.push_back({Around(p.position, p.halfWidth, p.halfDepth), -1});
    for (const auto& p : AirportProps::Businesses) clear.push_back({Around(p.position, p.halfWidth, p.halfDepth), -1});
    for (const auto* p : {&AirportProps::CargoTerminal, &AirportProps::Hangar})
        clear.push_back({Around(p->position, p->halfWidth, p->halfDepth), -1});
    // The taxiways, the pushback and everything north of them.
    clear.push_back({{-4000, 4000, 40, 4000}, -1});
    return clear;
}

bool Free(const Area& a, const std::vector<Clear>& clear, int owner) {
    return std::none_of(clear.begin(), clear.end(),
                        [&](const Clear& c) { return c.gate != owner && c.area.Overlaps(a); });
}

enum class Kind { Lounge, Bridge, Pier, Terminal, Tower, Shed };
struct Building {
    Kind kind;
    Area area;
    float height;
};

// The buildings of a level: a lounge behind each gate with its boarding
// bridge, the terminal south of every stand, a pier from each lounge to it
// where the way is clear, the tower, and sheds on the west side.
struct Plan {
    std::vector<Building> buildings;
    float apronSouth = 0, apronEast = 0, terminalSouth = 0;
};

Plan MakePlan(int level) {
    Plan plan;
    const float L = static_cast<float>(std::max(level, 0));
    const auto gates = Gates(level);
    const auto clear = ClearAreas(level);
    float south = -300, west = 1e9f, east = 700;
    for (const Clear& c : clear) {
        if (c.area.z0 < -3000 || c.area.x1 < -150) continue;  // the taxiway band and the props
        south = std::min(south, c.area.z0);
    }
    std::vector<int> lounges;
    for (size_t i = 0; i < gates.size(); ++i) {
        const GateAt& g = gates[i];
        west = std::min(west, g.parkedX);
        east = std::max(east, g.parkedX);
        const Area lounge{g.parkedX - 20, g.parkedX + 20, g.parkedZ - 46, g.parkedZ - 22};
        if (!Free(lounge, clear, static_cast<int>(i))) continue;
        plan.buildings.push_back({Kind::Lounge, lounge, 8 + 0.6f * L});
        plan.buildings.push_back({Kind::Bridge, {g.parkedX + 6, g.parkedX + 10, g.parkedZ - 22, g.parkedZ - 13}, 6});
        lounges.push_back(static_cast<int>(i));
        south = std::min(south, lounge.z0);
    }
    for (const auto& s : Stands(level)) east = std::max(east, s.x);
    if (west > east) west = 200;
    const float top = south - 18, depth = 34 + 5 * L;
    const Area terminal{west - 40, east + 40, top - depth, top};
    plan.buildings.push_back({Kind::Terminal, terminal, 10 + 2 * L});
    for (int i : lounges) {
        const GateAt& g = gates[static_cast<size_t>(i)];
        const Area pier{g.parkedX - 5, g.parkedX + 5, top, g.parkedZ - 46};
        if (pier.z1 > pier.z0 && Free(pier, clear, i)) plan.buildings.push_back({Kind::Pier, pier, 6 + 0.4f * L});
    }
    const Area tower{-44, -16, -262, -234};
    if (Free(tower, clear, -1)) plan.buildings.push_back({Kind::Tower, tower, 28 + 5 * L});
    // Sheds of the general aviation apron, more at a larger airport.
    const int sheds = std::clamp(level - 1, 0, 4);
    for (int k = 0; k < sheds; ++k) {
        const float x = -960 + 52 * static_cast<float>(k);
        const Area shed{x - 20, x + 20, -60, -24};
        if (Free(shed, clear, -1)) plan.buildings.push_back({Kind::Shed, shed, 10});
    }
    plan.apronSouth = top - 4;
    plan.apronEast = std::max(east + 80, 960.0f);
    plan.terminalSouth = top - depth;
    return plan;
}

// A flat quad on the ground at height y.
void Flat(MeshMaker& mm, Look look, const Area& a, float y) {
    mm.Face(look, {{a.x0, y, a.z0}, {a.x1, y, a.z0}, {a.x1, y, a.z1}, {a.x0, y, a.z1}}, {(a.x0 + a.x1) / 2, y - 1, (a.z0 + a.z1) / 2});
}

// A painted line of `width` from a to b on the ground.
void Line(MeshMaker& mm, Look look, Vector3 a, Vector3 b, float width) {
    const Vector3 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.z * d.z);
    if (length < 1e-3f) return;
    const Vector3 side = Vector3{-d.z, 0, d.x} * (width / 2 / length);
    const float y = kLineY;
    mm.Face(look, {Vector3{a.x, y, a.z} + side, Vector3{b.x, y, b.z} + side, Vector3{b.x, y, b.z} - side,
                   Vector3{a.x, y, a.z} - side},
            {a.x, y - 1, a.z});
}

// A quarter turn of the taxi line about a centre, from angle a0 to a1 (degrees, 0 along +x, 90 along +z).
void Arc(MeshMaker& mm, Vector3 centre, float a0, float a1) {
    constexpr int steps = 8;
    Vector3 last{};
    for (int i = 0; i <= steps; ++i) {
        const float a = (a0 + (a1 - a0) * static_cast<float>(i) / steps) * kPi / 180;
        const Vector3 p{centre.x + kTurnRadius * std::cos(a), 0, centre.z + kTurnRadius * std::sin(a)};
        if (i > 0) Line(mm, MarkingYellow, last, p, 1.2f);
        last = p;
    }
}

void Block(MeshMaker& mm, Look look, const Area& a, float y0, float y1) {
    mm.Box(look, {(a.x0 + a.x1) / 2, (y0 + y1) / 2, (a.z0 + a.z1) / 2}, {(a.x1 - a.x0) / 2, 0, 0}, {0, (y1 - y0) / 2, 0},
           {0, 0, (a.z1 - a.z0) / 2});
}

// A building: its walls, a band of glass along its apron side, its roof.
void Put(MeshMaker& mm, const Building& b, int level) {
    const Area& a = b.area;
    const float h = b.height;
    const auto glass = [&](float y0, float y1, float inset) {
        mm.Box(Glass, {(a.x0 + a.x1) / 2, (y0 + y1) / 2, a.z1 + 0.15f}, {(a.x1 - a.x0) / 2 - inset, 0, 0},
               {0, (y1 - y0) / 2, 0}, {0, 0, 0.2f});
    };
    switch (b.kind) {
        case Kind::Lounge:
            Block(mm, Wall, a, 0, h);
            glass(h * 0.35f, h * 0.85f, 1.5f);
            Block(mm, Roof, {a.x0 - 0.8f, a.x1 + 0.8f, a.z0 - 0.8f, a.z1 + 0.8f}, h, h + 0.8f);
            break;
        case Kind::Bridge:
            Block(mm, Metal, a, 3.5f, 6.5f);
            Block(mm, Steel, {a.x0 + 1, a.x1 - 1, a.z1 - 2, a.z1 - 1}, 0, 3.5f);  // its leg
            break;
        case Kind::Pier:
            Block(mm, WallWarm, a, 0, h);
            Block(mm, Roof, a, h, h + 0.6f);
            break;
        case Kind::Terminal: {
            Block(mm, WallWarm, a, 0, h);
            glass(h * 0.3f, h * 0.8f, 4);
            Block(mm, Roof, {a.x0 - 1.5f, a.x1 + 1.5f, a.z0 - 1.5f, a.z1 + 1.5f}, h, h + 1.2f);
            if (level >= 4) {  // a hall above, set back
                const Area hall{a.x0 + 30, a.x1 - 30, a.z0 + 8, a.z1 - 10};
                Block(mm, Wall, hall, h + 1.2f, h * 1.6f);
                mm.Box(Glass, {(hall.x0 + hall.x1) / 2, h * 1.4f, hall.z1 + 0.15f}, {(hall.x1 - hall.x0) / 2 - 3, 0, 0},
                       {0, h * 0.12f, 0}, {0, 0, 0.2f});
                Block(mm, Roof, {hall.x0 - 1, hall.x1 + 1, hall.z0 - 1, hall.z1 + 1}, h * 1.6f, h * 1.6f + 1);
            }
            break;
        }
        case Kind::Tower: {
            const Vector3 c{(a.x0 + a.x1) / 2, 0, (a.z0 + a.z1) / 2};
            const float r = (a.x1 - a.x0) / 2;
            mm.Cylinder(Wall, c, c + Vector3{0, h, 0}, r * 0.45f, 12);
            mm.Cylinder(Glass, c + Vector3{0, h, 0}, c + Vector3{0, h + 6, 0}, r, 12);
            mm.Cylinder(RoofDark, c + Vector3{0, h + 6, 0}, c + Vector3{0, h + 7.5f, 0}, r + 1, 12);
            mm.Cylinder(Red, c + Vector3{0, h + 7.5f, 0}, c + Vector3{0, h + 14, 0}, 0.4f, 6);
            Block(mm, Wall, {a.x0 - 6, a.x1 + 6, a.z0 - 6, a.z0 + 4}, 0, 6);
            break;
        }
        case Kind::Shed:
            Block(mm, Steel, a, 0, h);
            mm.Box(WallDark, {(a.x0 + a.x1) / 2, h * 0.4f, a.z1 + 0.15f}, {(a.x1 - a.x0) / 2 - 3, 0, 0}, {0, h * 0.4f, 0},
                   {0, 0, 0.2f});
            Block(mm, RoofDark, {a.x0 - 0.5f, a.x1 + 0.5f, a.z0 - 0.5f, a.z1 + 0.5f}, h, h + 0.8f);
            break;
    }
}

int RunwaysOf(int level) { return AirportSceneDresser::RunwayCount(level); }

int LevelOf(std::string_view variant) {
    int v = 0;
    const auto [end, error] = std::from_chars(variant.data(), variant.data() + variant.size(), v);
    return error == std::errc() && end == variant.data() + variant.size() && v >= 1 && v <= 8 ? v - 1 : -1;
}

}  // namespace

std::vector<Area> AirportLayouts::KeepClear(int level) {
    std::vector<Area> areas;
    for (const Clear& c : ClearAreas(level)) areas.push_back(c.area);
    return areas;
}

std::vector<Area> AirportLayouts::Buildings(int level) {
    std::vector<Area> areas;
    for (const Building& b : MakePlan(level).buildings) areas.push_back(b.area);
    return areas;
}

GameObject* AirportLayouts::MakeLayout(int level) {
    const Plan plan = MakePlan(level);
    MeshMaker mm;
    mm.uvScale = GroundTiling;
    const float lastRunway = AnimatedAircraft::Figures(static_cast<AnimatedAircraft::Class>(2 * (RunwaysOf(level) - 1))).runwayZ;
    // The apron from the service side in the west to past the last stand, the
    // taxiway along its north edge, the connectors up to the runways.
    Flat(mm, Concrete, {-980, plan.apronEast, plan.apronSouth, 72}, kApronY);
    Flat(mm, Asphalt, {WestConnectorX - 22, EastConnectorX + 22, 72, 124}, kTaxiwayY);
    for (float x : {WestConnectorX, EastConnectorX})
        Flat(mm, Asphalt, {x - 22, x + 22, 124, lastRunway + RunwayHalfWidth - 2}, kTaxiwayY);
    // The road in front of the terminal, its car park, and the road to the service side.
    const float road = plan.terminalSouth - 24;
    Flat(mm, AsphaltDark, {-980, plan.apronEast, road - 10, road + 10}, kTaxiwayY);
    Flat(mm, Lot, {200, plan.apronEast - 60, road - 90, road - 14}, kTaxiwayY);
    mm.uvScale = 0;

    // Taxi lines: along the taxiway and up the connectors, rounding their corners.
    Line(mm, MarkingYellow, {WestConnectorX + kTurnRadius, 0, TaxiwayZ}, {EastConnectorX - kTurnRadius, 0, TaxiwayZ}, 1.2f);
    Arc(mm, {WestConnectorX + kTurnRadius, 0, TaxiwayZ + kTurnRadius}, 180, 270);
    Arc(mm, {EastConnectorX - kTurnRadius, 0, TaxiwayZ + kTurnRadius}, 270, 360);
    for (float x : {WestConnectorX, EastConnectorX})
        Line(mm, MarkingYellow, {x, 0, TaxiwayZ + kTurnRadius}, {x, 0, lastRunway - RunwayHalfWidth}, 1.2f);
    // Each gate's lead-in: the turn off the taxiway and the line south to the
    // stand, through the parked pose and the stop line both.
    for (const GateAt& g : Gates(level)) {
        Arc(mm, {g.turnX, 0, TaxiwayZ - kTurnRadius}, 90, 0);
        const float end = std::min(g.stopZ, g.parkedZ) - 12;
        Line(mm, MarkingYellow, {g.parkedX, 0, TaxiwayZ - kTurnRadius}, {g.parkedX, 0, end}, 1.2f);
        Line(mm, MarkingYellow, {g.parkedX - 8, 0, end}, {g.parkedX + 8, 0, end}, 1.5f);
    }
    // The parked aircraft's stands: a line along the heading and a bar at the nose.
    for (const auto& s : Stands(level)) {
        const float yaw = s.yaw * kPi / 180;
        const Vector3 f{std::sin(yaw), 0, std::cos(yaw)}, r{std::cos(yaw), 0, -std::sin(yaw)};
        const Vector3 c{s.x, 0, s.z};
        Line(mm, MarkingYellow, c - f * 30, c + f * 24, 1.2f);
        Line(mm, MarkingYellow, c + f * 24 - r * 7, c + f * 24 + r * 7, 1.5f);
    }
    for (const Building& b : plan.buildings) Put(mm, b, level);
    GameObject* layout = MakeModel("Layout", mm, GameLayers::AirportScene);
    return layout;
}

GameObject* AirportLayouts::MakeRunway() {
    MeshMaker mm;
    mm.uvScale = GroundTiling;
    Flat(mm, Asphalt, {RunwayWestX, RunwayEastX, -RunwayHalfWidth, RunwayHalfWidth}, 0.06f);
    mm.uvScale = 0;
    // Centre line dashes, edge lines, the threshold bars at both ends and the aiming points.
    for (float x = RunwayWestX + 80; x < RunwayEastX - 80; x += 60) Line(mm, MarkingWhite, {x, 0, 0}, {x + 30, 0, 0}, 1.0f);
    for (float side : {-1.0f, 1.0f})
        Line(mm, MarkingWhite, {RunwayWestX + 5, 0, side * (RunwayHalfWidth - 1.5f)},
             {RunwayEastX - 5, 0, side * (RunwayHalfWidth - 1.5f)}, 0.8f);
    for (float end : {RunwayWestX + 12, RunwayEastX - 42})
        for (int i = 0; i < 8; ++i) {
            const float z = -RunwayHalfWidth + 3 + static_cast<float>(i) * 5.3f;
            Line(mm, MarkingWhite, {end, 0, z}, {end + 30, 0, z}, 2.2f);
        }
    for (float x : {RunwayEastX - 260, RunwayWestX + 230})
        for (float side : {-1.0f, 1.0f})
            Line(mm, MarkingWhite, {x, 0, side * 9}, {x + 45, 0, side * 9}, 4.0f);
    return MakeModel("Runway", mm, GameLayers::AirportScene);
}

void AirportLayouts::Register() {
    engine::Resources::RegisterPrefabFamily(std::string(AirportSceneDresser::LayoutPrefabPrefix),
                                            [](std::string_view variant) -> engine::Prefab::Builder {
                                                const int level = LevelOf(variant);
                                                if (level < 0) return {};
                                                return [level] { return MakeLayout(level); };
                                            });
    engine::Resources::RegisterPrefab("airport/runway", MakeRunway);
}
