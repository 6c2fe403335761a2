#include "scenes3d/AircraftShape.h"

#include <algorithm>
#include <cmath>

#include "state/AircraftType.h"

namespace {

float Figure(float value) { return std::isfinite(value) && value > AircraftShape::MinFigure ? value : AircraftShape::MinFigure; }

// No passenger type shares its series: a freighter designed as one.
bool BuiltAsFreighter(const AircraftType& type, std::span<const AircraftType> catalogue) {
    if (type.cabinClasses != 0) return false;
    return std::none_of(catalogue.begin(), catalogue.end(), [&](const AircraftType& t) {
        return t.cabinClasses != 0 && t.groupIndex == type.groupIndex && t.seriesIndex == type.seriesIndex;
    });
}

}  // namespace

AircraftShape AircraftShape::Of(const AircraftType& type, std::span<const AircraftType> catalogue) {
    AircraftShape s;
    s.length = Figure(type.sceneValueA);
    s.span = Figure(type.sceneValueB);
    s.height = Figure(type.sceneValueC);
    s.engines = std::clamp(type.columnEleven, 2, 4);
    s.freighter = type.cabinClasses == 0;
    // Slow types fly on propellers; a three-engined type is always a jet.
    s.propellers = type.speed < 0.62f && s.engines != 3;
    s.delta = type.speed > 1.2f;
    if (s.engines == 3)
        s.mount = s.span >= 45 ? Mount::WingsAndTail : Mount::Rear;
    else if (s.engines == 2 && !s.propellers && !s.delta && s.height < 9.4f)
        s.mount = Mount::Rear;  // a small twin jet stands low: its engines sit beside the tail
    s.highWing = (s.propellers && s.engines == 2) || BuiltAsFreighter(type, catalogue);
    s.tTail = s.mount == Mount::Rear || (s.highWing && s.propellers && s.engines == 2);
    const float mach = std::isfinite(type.speed) ? type.speed : 0.0f;
    s.wingSweep = s.propellers ? 3 : std::clamp((mach - 0.6f) * 150, 0.0f, 38.0f) + 4;
    // The height figure includes the tail, which grows with the fuselage.
    s.fuselageDiameter = s.delta ? s.length / 22 : std::clamp(0.30f * s.height + 0.6f, s.length / 14, s.length / 7);
    return s;
}
