/*
 * Builds an aircraft out of a handful of figures: one mesh for the body and one for each of three
 * landing gears. Build works in metres, with the nose towards +z, up +y and the right side +x, and
 * Finish scales the collected parts. Order matters, because later parts are placed by earlier
 * ones: the tailplane reads the fuselage rings or the fin, and the engines and main gears read the
 * wing stations or the rings. One pair of bounds goes through all four Finish calls, so it covers
 * body and gear together.
 */
#include "scenes3d/AircraftMesh.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/Mesh.h"
#include "scenes3d/MeshMaker.h"
#include "ui/Livery.h"

using engine::Vector2;
using engine::Vector3;
using Surface = AircraftMesh::Surface;

namespace {

constexpr float kPi = 3.14159265358979323846f;
float Tan(float degrees) { return std::tan(degrees * kPi / 180); }

// The mesh of a part, its triangles in surface order, scaled; each surface
// with triangles is a part of the mesh, named in `surfaces`.
AircraftMesh::Part Finish(const MeshMaker& mm, float scale, Vector3& lo, Vector3& hi, Vector3 offset = {}) {
    AircraftMesh::Part part;
    std::vector<int> used;
    part.mesh = mm.Finish(scale, used, &lo, &hi, offset);
    for (int s : used) part.surfaces.push_back(static_cast<Surface>(s));
    return part;
}

// A cross-section of a round body at one place along it.
struct Ring {
    float z, radius, centreY, centreX = 0;
};

// The fuselage's sixteen corners round each ring, in degrees from the top
// towards the right, closer together where the window band and the cheat
// line run; face j lies between corners j and j + 1.
constexpr std::array<float, 16> kFuselageAngles = {0, 35, 60, 71, 79, 99, 125, 155, 180, 205, 235, 261, 281, 289, 300, 325};
enum class Band { Upper, Windows, Stripe, Lower };
// The two sides mirror as j and 15 - j: face 3 spans 71 to 79 degrees and face 12 spans 281 to
// 289. These numbers, like faces 2, 3, 12 and 13 of the windscreen in Build, are positions in
// kFuselageAngles, so a corner added there shifts them.
Band BandOf(int face) {
    if (face == 3 || face == 12) return Band::Windows;
    if (face == 4 || face == 11) return Band::Stripe;
    if (face >= 5 && face <= 10) return Band::Lower;
    return Band::Upper;
}

// A tube through rings along z, smoothly shaded; `surfaceOf` (segment, face) picks the paint.
template <class F>
void Tube(MeshMaker& mm, const std::vector<Ring>& rings, const std::vector<float>& anglesDegrees, F surfaceOf) {
    const size_t n = anglesDegrees.size();
    // Corners are kept by number so that neighbouring faces share them, which makes the shading
    // smooth. No ends are made: a caller closes them with a face or lets the radius shrink to
    // almost nothing.
    std::vector<std::vector<std::uint32_t>> index(rings.size());
    for (size_t i = 0; i < rings.size(); ++i) {
        const Ring& r = rings[i];
        // The slope of the radius along the tube tilts the normals forward or back.
        const Ring& before = rings[i == 0 ? 0 : i - 1];
        const Ring& after = rings[i + 1 < rings.size() ? i + 1 : i];
        const float dz = after.z - before.z;
        // A radius falling from 1 to 0.5 over a z step of 1 gives a slope of -0.5, and the normal
        // then leans to +z by 0.5. The sign holds for rings listed in either direction, as both
        // differences flip. Two rings at the same z would divide by zero, so their normals stay
        // radial.
        const float slope = std::fabs(dz) > 1e-6f ? (after.radius - before.radius) / dz : 0;
        for (size_t j = 0; j < n; ++j) {
            const float a = anglesDegrees[j] * kPi / 180;
            const Vector3 radial{std::sin(a), std::cos(a), 0};
            const Vector3 p{r.centreX + radial.x * r.radius, r.centreY + radial.y * r.radius, r.z};
            index[i].push_back(mm.Add(p, Vector3::Normalize(radial + Vector3{0, 0, -slope})));
        }
    }
    for (size_t i = 0; i + 1 < rings.size(); ++i)
        for (size_t j = 0; j < n; ++j) {
            // Closes the ring: with sixteen corners, face 15 joins corner 15 to corner 0.
            const size_t k = (j + 1) % n;
            mm.Quad(surfaceOf(static_cast<int>(i), static_cast<int>(j)), index[i][j], index[i][k], index[i + 1][k],
                    index[i + 1][j]);
        }
}

std::vector<Vector3> RingPoints(const Ring& r, int sides) {
    std::vector<Vector3> points;
    for (int j = 0; j < sides; ++j) {
        const float a = 2 * kPi * static_cast<float>(j) / static_cast<float>(sides);
        points.push_back({r.centreX + std::sin(a) * r.radius, r.centreY + std::cos(a) * r.radius, r.z});
    }
    return points;
}

// A lifting surface's section: its leading edge, chord and thickness.
struct Station {
    // The chord runs from here towards -z, so the trailing edge is at le.z - chord.
    Vector3 le;
    float chord, thickness;
};

// Stations at increasing span (x), interpolated.
Station At(const std::vector<Station>& st, float x) {
    // Places beyond either end take the end station unchanged, so the list must not be empty.
    // Between stations the values run linearly: with chords of 4 at x = 1 and 2 at x = 9, x = 3
    // gives t = 0.25 and a chord of 3.5.
    if (x <= st.front().le.x) return st.front();
    for (size_t i = 1; i < st.size(); ++i)
        if (x <= st[i].le.x) {
            const float t = (x - st[i - 1].le.x) / std::max(st[i].le.x - st[i - 1].le.x, 1e-6f);
            return {Vector3::Lerp(st[i - 1].le, st[i].le, t), engine::math::Lerp(st[i - 1].chord, st[i].chord, t),
                    engine::math::Lerp(st[i - 1].thickness, st[i].thickness, t)};
        }
    return st.back();
}

// A wing or a tailplane on both sides, flat shaded: its section is pointed at
// both edges, thickest at 30 % of the chord.
void Wing(MeshMaker& mm, Surface s, const std::vector<Station>& stations) {
    for (float side : {1.0f, -1.0f}) {
        auto section = [&](const Station& st) {
            const Vector3 le{st.le.x * side, st.le.y, st.le.z};
            return std::array<Vector3, 4>{le, le + Vector3{0, st.thickness / 2, -0.3f * st.chord},
                                          le + Vector3{0, 0, -st.chord}, le + Vector3{0, -st.thickness / 2, -0.3f * st.chord}};
        };
        auto middle = [&](const Station& st) { return Vector3{st.le.x * side, st.le.y, st.le.z - 0.3f * st.chord}; };
        for (size_t i = 0; i + 1 < stations.size(); ++i) {
            const auto a = section(stations[i]), b = section(stations[i + 1]);
            // Mirroring reverses the corners' order on the left side, so the order alone can't
            // tell outside from inside; each face is handed a point within the section as well.
            const Vector3 inside = (middle(stations[i]) + middle(stations[i + 1])) * 0.5f;
            for (size_t e = 0; e < 4; ++e) mm.Face(s, {a[e], a[(e + 1) % 4], b[(e + 1) % 4], b[e]}, inside);
        }
        const auto tip = section(stations.back());
        // Only the tip is closed; the root is left open. The station before the last supplies the
        // inner point, so a wing needs at least two stations.
        mm.Face(s, {tip[0], tip[1], tip[2], tip[3]}, middle(stations[stations.size() - 2]));
    }
}

struct Nacelle {
    // Middle of the nacelle's length, not its front.
    Vector3 centre;
    float radius, length;
    bool propeller;
    float propellerRadius = 0;
};

void AddNacelle(MeshMaker& mm, const Nacelle& n) {
    const float front = n.centre.z + n.length / 2;
    // Pairs of distance behind the front and radius, as fractions of the nacelle's length and
    // greatest radius: a jet nacelle 4 m long reaches full width 0.24 m back.
    const std::vector<std::pair<float, float>> profile =
        n.propeller ? std::vector<std::pair<float, float>>{{0, 0.55f}, {0.12f, 0.9f}, {0.45f, 1.0f}, {1.0f, 0.3f}}
                    : std::vector<std::pair<float, float>>{{0, 0.88f}, {0.06f, 1.0f}, {0.5f, 1.0f}, {1.0f, 0.6f}};
    std::vector<Ring> rings;
    for (const auto& [f, r] : profile) rings.push_back({front - f * n.length, r * n.radius, n.centre.y, n.centre.x});
    constexpr int sides = 12;
    std::vector<float> angles;
    for (int j = 0; j < sides; ++j) angles.push_back(360.0f * static_cast<float>(j) / sides);
    Tube(mm, rings, angles, [](int, int) { return Surface::Engines; });
    const Vector3 behind{n.centre.x, n.centre.y, n.centre.z};
    mm.Face(Surface::Intake, RingPoints(rings.front(), sides), behind);
    mm.Face(Surface::Intake, RingPoints(rings.back(), sides), behind);
    if (!n.propeller) return;
    // The spinner and four blades in an X.
    const float r0 = rings.front().radius;
    std::vector<Ring> spinner{{front, r0, n.centre.y, n.centre.x}, {front + 0.9f * r0, 0.02f, n.centre.y, n.centre.x}};
    Tube(mm, spinner, angles, [](int, int) { return Surface::Engines; });
    const Vector3 hub{n.centre.x, n.centre.y, front + 0.3f * r0};
    for (int b = 0; b < 4; ++b) {
        const float a = kPi / 4 + kPi / 2 * static_cast<float>(b);
        const Vector3 out{std::cos(a), std::sin(a), 0}, across{-std::sin(a), std::cos(a), 0};
        const float half = n.propellerRadius / 2;
        // The box is centred half a blade out and reaches half a blade each way, so it runs from
        // the hub's axis to propellerRadius.
        mm.Box(Surface::Metal, hub + out * half, out * half, across * (0.06f * n.propellerRadius), {0, 0, 0.02f * n.propellerRadius});
    }
}

}  // namespace

std::string_view AircraftMesh::SurfaceName(Surface surface) {
    // The livery's materials must come first in Surface, in Livery's order, followed by these four
    // in this order. If SurfaceCount grows without a name added here, the new surface's name is
    // empty, with no error from the compiler.
    static constexpr std::array<std::string_view, SurfaceCount - Livery::MaterialNames.size()> ours = {
        "Cockpit", "Intake", "Metal", "Tyre"};
    const auto s = static_cast<size_t>(surface);
    return s < Livery::MaterialNames.size() ? Livery::MaterialNames[s] : ours[s - Livery::MaterialNames.size()];
}

AircraftMesh AircraftMesh::Build(const AircraftShape& shape) {
    const float L = shape.length, S = shape.span, C = shape.height, D = shape.fuselageDiameter, R = D / 2;
    const bool rear = shape.mount == AircraftShape::Mount::Rear;
    const float yW = -WheelDepth(C) / UnitsPerMetre;  // the wheels' bottom, metres
    const float clearance = C * (shape.delta ? 0.2f : shape.highWing ? 0.07f : 0.1f);
    const float yF = yW + clearance + R;  // the fuselage's axis
    const float top = yW + C;
    const float zN = L / 2, zT = -L / 2;
    MeshMaker mm;

    // ---- fuselage: nose cone, a straight cabin, and a tail cone whose bottom sweeps up ----
    const float noseLength = std::min(D * (shape.delta ? 4.2f : shape.propellers ? 1.3f : 1.7f), 0.3f * L);
    // The limits of 0.3 and 0.35 of the length leave at least 0.35 L of straight cabin, however
    // thick the body is.
    const float tailLength = std::min(D * (shape.delta ? 2.0f : 2.8f), 0.35f * L);
    std::vector<Ring> rings;
    // The first ring has radius 0 and closes the nose by itself. The ordinary profile is a quarter
    // ellipse, blunt at the tip: s = 0.18 already has 0.57 R. The droop fades to 0 at s = 1, where
    // the cabin starts on the axis.
    for (float s : {0.0f, 0.06f, 0.18f, 0.35f, 0.55f, 0.78f, 1.0f}) {
        const float r = shape.delta ? R * std::pow(s, 0.8f) : R * std::sqrt(s * (2 - s));
        const float droop = shape.delta ? 0.05f * R * (1 - s) : 0.25f * R * (1 - s) * (1 - s);
        rings.push_back({zN - s * noseLength, r, yF - droop});
    }
    // Raising the axis by 0.78 of the lost radius keeps the top nearly level: at t = 1 the radius
    // is 0.2 R and the axis 0.62 R higher, so the underside has climbed 1.42 R while the top has
    // sunk only 0.18 R.
    for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        const float r = R * (1 - 0.8f * std::pow(t, 1.2f));
        rings.push_back({zT + tailLength * (1 - t), r, yF + (R - r) * 0.78f});
    }
    // Seven nose rings make segments 0 to 5, so this number must follow the count of places in the
    // nose loop; the tail cone is segments 7 to 10.
    const int cabin = 6;  // the segment between the nose and the tail cone
    const std::vector<float> angles(kFuselageAngles.begin(), kFuselageAngles.end());
    Tube(mm, rings, angles, [&](int segment, int face) {
        const Band band = BandOf(face);
        if (band == Band::Lower) return Surface::Belly;
        if (segment == cabin) {
            if (band == Band::Windows) return shape.freighter ? Surface::Body : Surface::Windows;
            return band == Band::Stripe ? Surface::Stripe : Surface::Body;
        }
        if (segment < cabin) {  // the nose, its windscreen on the segment before the cabin
            // Segment 4 covers 55 to 78 % of the nose's length, on two faces each side from 60 to
            // 79 degrees.
            if (segment == 4 && (face == 2 || face == 3 || face == 12 || face == 13)) return Surface::Cockpit;
            return band == Band::Stripe && segment >= 3 ? Surface::Stripe : Surface::Body;
        }
        return band == Band::Stripe && segment <= cabin + 2 ? Surface::Stripe : Surface::Body;
    });
    {
        std::vector<Vector3> end;
        for (float a : kFuselageAngles) {
            const float r = rings.back().radius, rad = a * kPi / 180;
            end.push_back({std::sin(rad) * r, rings.back().centreY + std::cos(rad) * r, rings.back().z});
        }
        mm.Face(Surface::Body, end, {0, rings.back().centreY, rings.back().z + 1});
    }
    // The fuselage's radius and axis height at a place along it.
    auto fuselageAt = [&](float z) {
        // Rings run from nose to tail with z falling, so the first ring at or behind z ends the
        // segment wanted. Places beyond either end take the end ring.
        if (z >= rings.front().z) return rings.front();
        for (size_t i = 1; i < rings.size(); ++i)
            if (z >= rings[i].z) {
                const float t = (rings[i - 1].z - z) / std::max(rings[i - 1].z - rings[i].z, 1e-6f);
                return Ring{z, engine::math::Lerp(rings[i - 1].radius, rings[i].radius, t),
                            engine::math::Lerp(rings[i - 1].centreY, rings[i].centreY, t)};
            }
        return rings.back();
    };

    // ---- wings ----
    std::vector<Station> wing;
    float wingRootChord;
    float wingQuarter;  // the root's quarter chord along z
    if (shape.delta) {
        const float y = yF - 0.5f * R;
        wing = {{{0.5f * R, y, 0.2f * L}, 0.62f * L, 0.035f * 0.62f * L},
                {{0.42f * S / 2, y - 0.02f * S, -0.05f * L}, 0.37f * L, 0.03f * 0.37f * L},
                {{S / 2, y - 0.035f * S, -0.31f * L}, 0.08f * L, 0.03f * 0.08f * L}};
        wingRootChord = 0.62f * L;
        wingQuarter = 0.2f * L - 0.25f * wingRootChord;
    } else {
        wingRootChord = std::min(shape.propellers ? 0.11f * S : 0.19f * S, 0.3f * L);
        const float tipChord = std::min(shape.propellers ? 0.065f * S : 0.055f * S, wingRootChord);
        wingQuarter = rear ? -0.04f * L : shape.propellers ? 0.06f * L : 0.05f * L;
        const float x0 = 0.5f * R, x1 = S / 2;
        const float y0 = shape.highWing ? yF + 0.78f * R : yF - 0.55f * R;
        const float le0 = wingQuarter + 0.25f * wingRootChord;
        const float dihedral = shape.highWing ? -1.5f : 5.0f;
        const float thickness = shape.propellers ? 0.14f : 0.12f;
        // Over a run of 15 m, 5 degrees of dihedral raise the tip by 1.3 m and 25 degrees of sweep
        // set its leading edge 7 m back.
        wing = {{{x0, y0, le0}, wingRootChord, thickness * wingRootChord},
                {{x1, y0 + (x1 - x0) * Tan(dihedral), le0 - (x1 - x0) * Tan(shape.wingSweep)}, tipChord, 0.09f * tipChord}};
    }
    Wing(mm, Surface::Wings, wing);

    // ---- fin, with the emblem on both sides ----
    const float finRootChord = shape.delta ? 0.3f * L : std::clamp(0.16f * L, 1.1f * D, 0.25f * L) * (shape.tTail ? 1.05f : 1.0f);
    const float finTipChord = finRootChord * (shape.tTail ? 0.72f : shape.delta ? 0.3f : 0.42f);
    const float finSweep = shape.delta ? 55.0f : shape.tTail ? 36.0f : shape.propellers ? 30.0f : 42.0f;
    const float finRootY = yF + 0.5f * R;
    const float finTipY = shape.tTail ? top - 0.04f * C : top;
    const float finRootLe = zT + 0.025f * L + finRootChord;
    // Nothing reaches behind the tail: the length figure is the whole length.
    const float finTipLe = std::max(finRootLe - (finTipY - finRootY) * Tan(finSweep), zT + finTipChord);
    const float finThickness = shape.delta ? 0.06f : 0.1f;
    // Interpolates by height because the fin's stations share x = 0, which At could not tell
    // apart. Unlike At it does not clamp, so a height outside the fin extends the taper.
    auto finAt = [&](float y) {
        const float t = (y - finRootY) / std::max(finTipY - finRootY, 1e-6f);
        const float chord = engine::math::Lerp(finRootChord, finTipChord, t);
        return Station{{0, y, engine::math::Lerp(finRootLe, finTipLe, t)}, chord, finThickness * chord};
    };
    {
        // Six points make the sides run parallel from 15 to 80 % of the chord, which gives the
        // emblem a flat ground.
        auto section = [](const Station& st) {
            const Vector3 le = st.le;
            const float h = st.thickness / 2, c = st.chord;
            return std::array<Vector3, 6>{le, le + Vector3{h, 0, -0.15f * c}, le + Vector3{h, 0, -0.8f * c},
                                          le + Vector3{0, 0, -c}, le + Vector3{-h, 0, -0.8f * c}, le + Vector3{-h, 0, -0.15f * c}};
        };
        const Station root = finAt(finRootY), tip = finAt(finTipY);
        const auto a = section(root), b = section(tip);
        const Vector3 inside{0, (finRootY + finTipY) / 2, (root.le.z + tip.le.z) / 2 - 0.5f * (root.chord + tip.chord) / 2};
        for (size_t e = 0; e < 6; ++e) mm.Face(Surface::Tail, {a[e], a[(e + 1) % 6], b[(e + 1) % 6], b[e]}, inside);
        mm.Face(Surface::Tail, {b[0], b[1], b[2], b[3], b[4], b[5]}, {0, finTipY - 1, tip.le.z - tip.chord / 2});

        const float visible = finTipY - (yF + 0.85f * R);
        const float y = yF + 0.85f * R + visible * (shape.tTail ? 0.45f : 0.5f);
        const Station at = finAt(y);
        // Whichever is scarcer, height or chord, sets the square: 5 m of visible fin and a 4 m
        // chord allow 3.1 and 2.4, so it is 2.4 m wide.
        const float side = std::min(0.62f * visible, 0.6f * at.chord);
        const float z = at.le.z - 0.48f * at.chord;
        // Held 15 mm off the fin's side at this height, so that the two surfaces don't share a
        // plane and flicker.
        const float x = at.thickness / 2 + 0.015f;
        const float h = side / 2;
        // Seen from either side the emblem reads the right way round: u runs towards the nose on the right, to the tail on the left.
        for (float s : {1.0f, -1.0f}) {
            const Vector3 n{s, 0, 0};
            const std::uint32_t v0 = mm.Add({s * x, y + h, z + s * -h}, n, {0, 0});
            const std::uint32_t v1 = mm.Add({s * x, y + h, z + s * h}, n, {1, 0});
            const std::uint32_t v2 = mm.Add({s * x, y - h, z + s * h}, n, {1, 1});
            const std::uint32_t v3 = mm.Add({s * x, y - h, z + s * -h}, n, {0, 1});
            mm.Quad(Surface::Logo, v0, v1, v2, v3);
        }
    }

    // ---- tailplane: on the tail cone, or on top of the fin ----
    if (!shape.delta) {
        const float span = (shape.tTail ? 0.3f : shape.propellers ? 0.34f : 0.36f) * S;
        const float rootChord = (shape.tTail ? 0.08f : 0.09f) * L;
        const float tipChord = 0.45f * rootChord;
        const float sweep = shape.wingSweep + 5;
        float x0, y0, le0;
        if (shape.tTail) {
            const Station tip = finAt(finTipY);
            x0 = 0.01f;
            y0 = finTipY + 0.3f * tip.thickness;
            le0 = tip.le.z - 0.05f * tip.chord;
        } else {
            le0 = zT + 0.05f * L + rootChord;
            x0 = 0.25f * R;
            // The tail cone's axis climbs, so the height is read at the middle of the root chord.
            y0 = fuselageAt(le0 - rootChord / 2).centreY + 0.1f * R;
        }
        const float x1 = std::max(span / 2, x0 + 0.5f);
        const float rise = shape.tTail ? 0.0f : (x1 - x0) * Tan(4);
        // The tip's leading edge stays at least one tip chord ahead of zT, so a strong sweep can't
        // push the tip past the tail.
        Wing(mm, Surface::Tailplane,
             {{{x0, y0, le0}, rootChord, 0.1f * rootChord},
              {{x1, y0 + rise, std::max(le0 - (x1 - x0) * Tan(sweep), zT + tipChord)}, tipChord, 0.1f * tipChord}});
    }

    // ---- engines ----
    std::vector<Nacelle> nacelles;
    // Takes one side's distance and adds the matching pair, reading height and depth from the
    // finished wing. `frontZ` is the nacelle's front; half the length comes off it for the centre.
    auto underWing = [&](float x, float radius, float length, bool propeller, float propellerRadius) {
        const Station w = At(wing, x);
        float y, frontZ;
        if (shape.delta) {
            y = w.le.y - w.thickness / 2 - radius;
            frontZ = w.le.z - w.chord + 0.65f * length;
        } else if (propeller) {
            y = shape.highWing ? w.le.y - 0.2f * radius : w.le.y + 0.15f * radius;
            frontZ = w.le.z + 0.3f * length;
        } else {
            // Hung under the wing, but never down to the ground: a big fan tucks up into the wing.
            y = std::max(w.le.y - w.thickness / 2 - 1.05f * radius, yW + radius + 0.04f * C);
            frontZ = w.le.z + 0.5f * length;
            // The pylon from the nacelle up into the wing.
            const float bottom = w.le.y - 0.5f * w.thickness, topOfNacelle = y + radius;
            // The pylon dips 0.1 of the radius into both nacelle and wing: for a radius of 1 m and
            // a gap of 0.05 m, half is 0.125 m. A nacelle tucked up into the wing makes the gap
            // negative, and the minimum keeps the box from turning inside out.
            const float half = std::max((bottom - topOfNacelle) / 2 + 0.1f * radius, 0.05f);
            for (float s : {1.0f, -1.0f})
                mm.Box(Surface::Engines, {s * x, topOfNacelle + half - 0.1f * radius, frontZ - 0.55f * length},
                       {0.12f * radius, 0, 0}, {0, half, 0}, {0, 0, 0.4f * length});
        }
        for (float s : {1.0f, -1.0f})
            nacelles.push_back({{s * x, y, frontZ - length / 2}, radius, length, propeller, propellerRadius});
    };
    const float semi = S / 2;
    if (shape.propellers) {
        const float propellerRadius = (shape.engines == 4 ? 0.062f : 0.075f) * S;
        const float radius = std::max(0.028f * S, 0.35f), length = (shape.engines == 4 ? 0.17f : 0.19f) * S;
        // The propeller discs clear the fuselage by at least 0.35 m: a body radius of 1.4 m and
        // blades of 2 m put the engine 3.75 m out or further.
        const float inner = std::max((shape.engines == 4 ? 0.27f : 0.3f) * semi, R + propellerRadius + 0.35f);
        underWing(inner, radius, length, true, propellerRadius);
        if (shape.engines == 4)
            underWing(std::min(inner + 2 * propellerRadius + 0.5f, 0.8f * semi), radius, length, true, propellerRadius);
    } else if (shape.delta) {
        const float radius = std::max(0.028f * S, 0.3f), length = 0.18f * L;
        for (float f : {0.2f, 0.33f}) underWing(f * semi, radius, length, false, 0);
    } else if (rear) {
        const float radius = std::max(0.03f * S, 0.3f), length = 4.4f * radius;
        const float z = zT + 0.24f * L;
        const Ring at = fuselageAt(z);
        const float x = at.radius + 1.3f * radius;
        for (float s : {1.0f, -1.0f}) {
            nacelles.push_back({{s * x, at.centreY + 0.3f * R, z}, radius, length, false});
            // A stub bridges the gap of 0.3 radius between body and nacelle, starting just inside
            // the one and ending 0.85 radius inside the other.
            mm.Box(Surface::Engines, {s * (at.radius + 0.55f * radius), at.centreY + 0.3f * R, z - 0.05f * length},
                   {0.6f * radius, 0, 0}, {0, 0.12f * radius, 0}, {0, 0, 0.3f * length});
        }
        // The third engine sits on top of the fuselage, sunk into it by 0.45 of its radius.
        if (shape.engines == 3) {
            const Ring c = fuselageAt(z - 0.02f * L);
            nacelles.push_back({{0, c.centreY + c.radius + 0.55f * radius, z - 0.02f * L}, radius, length, false});
        }
    } else {
        const float radius = std::max((shape.engines == 2 ? 0.0325f : shape.engines == 3 ? 0.026f : 0.0225f) * S, 0.3f);
        const float length = 4.6f * radius;
        if (shape.engines == 4) {
            underWing(0.36f * semi, radius, length, false, 0);
            underWing(0.66f * semi, radius, length, false, 0);
        } else {
            underWing(0.34f * semi, radius, length, false, 0);
        }
        // The mount alone decides on the tail engine; with three engines, the branch above has
        // added one pair under the wings and this is the third.
        if (shape.mount == AircraftShape::Mount::WingsAndTail)
            nacelles.push_back({{0, yF + 0.9f * R + 0.75f * radius, finRootLe - 0.45f * finRootChord}, radius,
                                0.8f * finRootChord, false});
    }
    for (const Nacelle& n : nacelles) AddNacelle(mm, n);

    // ---- the landing gear: the nose gear and two main gears, each about its hinge ----
    AircraftMesh result;
    Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    result.body = Finish(mm, UnitsPerMetre, lo, hi);
    const float wheel = 0.22f + 0.024f * C;
    const float noseZ = zN - (shape.delta ? 0.2f : 0.13f) * L;
    const Ring noseRing = fuselageAt(noseZ);
    // Counted from the root's leading edge, the main gear stands at 55 % of the chord, or 45 %
    // with a high wing.
    const float mainZ = shape.delta ? -0.1f * L : wingQuarter - (shape.highWing ? 0.2f : 0.3f) * wingRootChord;
    const Ring mainRing = fuselageAt(mainZ);
    const float mainX = shape.delta ? 0.3f * semi : shape.highWing ? 0.95f * mainRing.radius : std::max(0.9f * R, 0.1f * S);
    const float mainHingeY = shape.highWing ? mainRing.centreY - 0.75f * mainRing.radius
                                            : At(wing, mainX).le.y - 0.5f * At(wing, mainX).thickness;
    // Nose, left, right: the loop takes index 0 for the nose gear, and result.gear keeps this
    // order.
    const Vector3 hinges[3] = {{0, noseRing.centreY - 0.8f * noseRing.radius, noseZ},
                               {-mainX, mainHingeY, mainZ},
                               {mainX, mainHingeY, mainZ}};
    for (int g = 0; g < 3; ++g) {
        MeshMaker gm;
        const bool nose = g == 0;
        const float r = nose ? 0.75f * wheel : wheel;
        // Negative, as the axle lies under the hinge: with the wheels' bottom at -3, a tyre radius
        // of 0.5 and the hinge at -1 it is -1.5, which puts the tyre's lowest point back at -3.
        const float axle = yW + r - hinges[g].y;  // below the hinge
        gm.Cylinder(Surface::Metal, {0, 0.2f * r, 0}, {0, axle, 0}, 0.1f * r + 0.03f, 6);
        // Main gears get two rows, four tyres each, once the span passes 45 m; the nose gear keeps
        // a single pair.
        const bool bogie = !nose && S > 45;
        const std::vector<float> rows = bogie ? std::vector<float>{-0.85f, 0.85f} : std::vector<float>{0.0f};
        for (float dz : rows)
            for (float dx : {-0.55f, 0.55f}) {
                const Vector3 c{dx * r, axle, dz * r};
                gm.Cylinder(Surface::Tyre, c - Vector3{0.22f * r, 0, 0}, c + Vector3{0.22f * r, 0, 0}, r, 10);
            }
        if (bogie) gm.Box(Surface::Metal, {0, axle, 0}, {0.08f * r, 0, 0}, {0, 0.08f * r, 0}, {0, 0, 1.0f * r});
        // Gear points are relative to the hinge, so a gear can be turned about its own origin; the
        // hinge needs the same scaling as the points.
        const Vector3 hinge = hinges[g] * UnitsPerMetre;
        result.gear[static_cast<size_t>(g)] = {Finish(gm, UnitsPerMetre, lo, hi, hinge), hinge};
    }
    result.boundsMin = lo;
    result.boundsMax = hi;
    return result;
}
