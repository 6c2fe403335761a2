#pragma once

#include <span>

struct AircraftType;

// What an aircraft type's model is built from, in metres, derived from the
// type's figures: length, span and height (AircraftType::sceneValueA, B and
// C), the engine count, the cruise speed and whether it carries freight.
struct AircraftShape {
    enum class Mount {
        Wings,         // under (or, for propellers, on) the wings
        Rear,          // on the rear fuselage, with a T-tail
        WingsAndTail,  // two under the wings and one in the fin
    };

    float length = 0;  // nose to tail
    float span = 0;    // wing tip to wing tip
    float height = 0;  // ground to the top of the tail
    int engines = 2;
    Mount mount = Mount::Wings;
    bool propellers = false;
    bool delta = false;      // a supersonic type: a slender delta wing and no tailplane
    bool highWing = false;
    bool tTail = false;
    bool freighter = false;  // no window band
    float fuselageDiameter = 0;
    float wingSweep = 0;     // of the wing's leading edge, degrees: faster types sweep further

    // The figures below this are taken as this, so that a type with broken
    // figures still gets a small whole model.
    static constexpr float MinFigure = 1.0f;

    // The shape of a type; the catalogue tells a freighter built as one from a
    // passenger type's freighter version (it has a high wing).
    static AircraftShape Of(const AircraftType& type, std::span<const AircraftType> catalogue);
};
