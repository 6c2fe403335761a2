/*
 * Moves an aircraft of the airport scene through a loop of eighteen numbered states, from approach
 * to gate and back into the air. Start builds the model and picks the state to begin in; after
 * that UpdateMotion runs one state a frame, and state 17 leads back to state 0. The states hand
 * speed, timer and pose on to one another, so each relies on the values its predecessor leaves.
 * Runway, gate and turn lines come from two constant tables, read by class and by the current
 * airport level.
 */
#include "scenes3d/AnimatedAircraft.h"

#include <fmt/format.h>

#include <array>

#include "engine/Audio.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "scenes3d/AircraftMotion.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"

using namespace AircraftMotion;

namespace {

using Class = AnimatedAircraft::Class;

// Figures indexes this table with the enum value, so the rows must stand in the order of Class, A
// first.
constexpr std::array<AnimatedAircraft::ClassFigures, 6> kClasses{{
    {0, 28, 8.5f, 246, 190, 1.02f, 790, 0, "AnimatedAircraftA"},
    {1, 72, 6.5f, 246, 190, 1.01f, 790, 0, "AnimatedAircraftB"},
    {2, 28, 8.5f, 402, 344, 1.01f, 790, 2, "AnimatedAircraftC"},
    {3, 72, 6.5f, 402, 344, 1.01f, 790, 2, "AnimatedAircraftD"},
    {4, 28, 8.5f, 558, 498, 1.01f, 790, 5, "AnimatedAircraftE"},
    {5, 72, 6.5f, 558, 498, 1.01f, 790, 5, "AnimatedAircraftF"},
}};

// A gate as the table gives it: x = xSign x offsetX + the figure, z = the
// figure - offsetZ. The turn line lies 58 west of the parked pose and the
// stop line on its z, but for two gates: C at level 7 stops at +16 against a
// parked z of -16, and F at level 5 at -216.5 against -261.5. Both stop short
// of their stand on their own lead-in line (from the taxiway turn, at z 45,
// south to the stand), never past it and never off it: the layouts draw
// those lead-ins through both points, and an aircraft that taxis in there
// simply waits a little further from the terminal than one that starts parked.
struct GateRow {
    Class c;
    int level;
    float xSign, parkedX, parkedZ, turnX, stopZ;
};
// One row for each class and level that has a gate: A and B from level 0, C and D from 2, E and F
// from 5. GateOf takes the first match, so a second row for the same pair would have no effect.
constexpr GateRow kGates[] = {
    {Class::A, 0, 1, 405.5f, -280.5f, 347.5f, -280.5f}, {Class::A, 1, 1, 305, -262.5f, 247.5f, -262.5f},
    {Class::A, 2, 1, 697.5f, -290.5f, 639.5f, -290.5f}, {Class::A, 3, -1, 654, -155.5f, 596, -155.5f},
    {Class::A, 4, 1, 626, -64.5f, 568, -64.5f},         {Class::A, 5, 1, 683, -95.5f, 625, -95.5f},
    {Class::A, 6, -1, 752, -61.5f, 694, -61.5f},        {Class::A, 7, 1, 808, -134.5f, 750, -134.5f},
    {Class::B, 0, 1, 589, -289, 531, -289},             {Class::B, 1, 1, 482, -272, 424, -272},
    {Class::B, 2, 1, 521, -298, 463, -298},             {Class::B, 3, -1, 567.5f, -95, 509.5f, -95},
    {Class::B, 4, -1, 442, -141, 384, -141},            {Class::B, 5, 1, 595, -178, 537, -178},
    {Class::B, 6, -1, 633, -12.5f, 575, -12.5f},        {Class::B, 7, 1, 722, -229.5f, 664, -229.5f},
    {Class::C, 2, 1, 261.5f, -290.5f, 203.5f, -290.5f}, {Class::C, 3, 1, 448, -85.5f, 390, -85.5f},
    {Class::C, 4, 1, 327, -64.5f, 269, -64.5f},         {Class::C, 5, -1, 489, -261.5f, 431, -261.5f},
    {Class::C, 6, -1, 546.5f, -3.5f, 488.5f, -3.5f},    {Class::C, 7, -1, 531.5f, -16, 473.5f, 16},
    {Class::D, 2, 1, 435.5f, -298, 377.5f, -298},       {Class::D, 3, 1, 363, -234, 305, -234},
    {Class::D, 4, 1, 231, -231, 173, -231},             {Class::D, 5, -1, 400.5f, -180, 342.5f, -180},
    {Class::D, 6, 1, 374, -12.5f, 316, -12.5f},         {Class::D, 7, 1, 428.5f, -47.5f, 370.5f, -47.5f},
    {Class::E, 5, 1, 309, -100.5f, 251, -100.5f},       {Class::E, 6, 1, 239.5f, -62, 181.5f, -62},
    {Class::E, 7, -1, 185, -124, 127, -124},            {Class::F, 5, 1, 218.5f, -261.5f, 160.5f, -216.5f},
    {Class::F, 6, 1, 152, -215, 94, -215},              {Class::F, 7, 1, 103.5f, -274, 45.5f, -274},
};

}  // namespace

const AnimatedAircraft::ClassFigures& AnimatedAircraft::Figures(Class c) { return kClasses[static_cast<size_t>(c)]; }

// A's stand at level 7 has an x figure of 808, already east of the usual line at 790, so the turn
// north is moved out to match.
float AnimatedAircraft::TaxiOutTurnLine(Class c, int level) {
    return c == Class::A && level == 7 ? 808.0f : Figures(c).taxiOutTurnX;
}

// With offsets 10 and 5, A at level 0 parks at x 10 + 405.5 = 415.5 and z -280.5 - 5 = -285.5. At
// level 3 its xSign is -1, which gives x 654 - 10 = 644.
std::optional<AnimatedAircraft::Gate> AnimatedAircraft::GateOf(Class c, int level, float offsetX, float offsetZ) {
    for (const GateRow& g : kGates)
        if (g.c == c && g.level == level)
            return Gate{g.xSign * offsetX + g.parkedX, g.parkedZ - offsetZ, g.xSign * offsetX + g.turnX, g.stopZ - offsetZ};
    return std::nullopt;
}

// Without a manager or with a selection outside the airport slots this answers 0, a level at which
// just A and B have a gate.
int AnimatedAircraft::Level() const {
    if (!manager) return 0;
    const int a = manager->selection.airport;
    if (a < 0 || a >= GameConstants::AirportSlots) return 0;
    return manager->airportStates[static_cast<size_t>(a)].level;
}

void AnimatedAircraft::Start() {
    const ClassFigures& f = Figures(class_);
    // Without a model the aircraft still goes round: its next approach draws again.
    Build(f.referenceType, f.baseHeight);
    // The saved phase is looked up by class, so D, for instance, reads entry 3 of the region
    // table.
    const int phase = manager ? manager->regionTable[static_cast<size_t>(f.startPhaseEntry)] : 0;
    SetStartPose(phase);
    // The sound setting is read here once; the states never look at it again.
    if (auto* sound = GetComponent<engine::AudioSource>()) {
        const auto* gm = GlobalRegistry::Get<GameManager>(GlobalRegistry::gameManager);
        sound->SetEnabled(gm && gm->soundOn != 0);
    }
    engine::Debug::Log(fmt::format("{} starts at phase {}", f.label, phase));
}

// Without a gate at this level the position stays as it was, but the state is still 8, so the wait
// and the pushback follow as usual.
void AnimatedAircraft::PlaceParked() {
    state = 8;
    speed = 0;
    if (const auto gate = GateOf(class_, Level(), offsetX, offsetZ))
        transform().SetPosition({gate->parkedX, groundHeight, gate->parkedZ});
    SetHeading(transform(), 180);
}

void AnimatedAircraft::SetStartPose(int phase) {
    timer = 0;
    const ClassFigures& f = Figures(class_);
    const bool lastClass = class_ == Class::F;
    engine::Transform& t = transform();
    // Puts the aircraft into the middle of the cycle at taxi speed. The z of 102 used for taxiing
    // fits the turn off the runway: at 15 units and 15 degrees a second the radius is 15 / 0.262 =
    // 57.3, and 160 - 57.3 is about 102.7.
    auto taxi = [&](int newState, engine::Vector3 at, float heading) {
        state = newState;
        speed = taxiSpeed;
        t.SetPosition(at);
        SetHeading(t, heading);
    };
    switch (phase) {
        case 0:
            state = 0;
            speed = 60;
            t.SetPosition({ApproachX, ApproachHeight, f.runwayZ});
            SetHeading(t, 270);
            break;
        case 1: taxi(2, {RunwayExitX, groundHeight, f.runwayZ}, 270); break;
        case 2: taxi(5, {-600, groundHeight, 102}, 90); break;
        case 3:
            if (lastClass)
                taxi(5, {50, groundHeight, 102}, 90);
            else
                PlaceParked();
            break;
        case 4:
            if (lastClass)
                PlaceParked();
            else
                taxi(11, {750, groundHeight, 102}, 90);
            break;
        case 5: taxi(15, {800, groundHeight, f.runwayZ}, 270); break;
        default: break;
    }
}

// The target rotation is a westward one, so this belongs only in states that move towards -x (0,
// 1, 15 and 16). The factor is the share of the remaining turn made in this frame, which makes the
// pitch ease in.
void AnimatedAircraft::SlerpPitch(float pitch, float factor) {
    targetRotation = PitchWest(pitch);
    SlerpTowards(transform(), targetRotation, factor);
}

void AnimatedAircraft::UpdateMotion() {
    const float dt = engine::Time::deltaTime();
    const ClassFigures& f = Figures(class_);
    engine::Transform& t = transform();
    // Puts one coordinate (0 is x, 1 is y, 2 is z) exactly on a line the aircraft has just
    // crossed, so that overshoot does not carry into the next state.
    const auto snap = [&t](int axis, float value) {
        engine::Vector3 p = t.position();
        (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = value;
        t.SetPosition(p);
    };
    // The gate's lines are read each frame: the level may change while the aircraft taxis.
    const auto gate = [&] {
        // With no gate at the current level all lines are 0: the aircraft turns in at x 0 and
        // stops at z 0 instead of taxiing on without end.
        return GateOf(class_, Level(), offsetX, offsetZ).value_or(Gate{0, 0, 0, 0});
    };
    switch (state) {
        case 0:
            MoveLeftWorld(t, speed, dt);
            SlerpPitch(-8, dt * 0.1f);
            // Height is tested before the descent step, so touchdown is noticed one frame after
            // the ground is reached. From 204 to a ground height of 4, for example, takes 200 / 5
            // = 40 s, in which the aircraft covers 2400 units at speed 60 and lands near x 600.
            if (t.position().y <= groundHeight) {
                snap(1, groundHeight);
                state = 1;
            } else {
                MoveDownWorld(t, 5, dt);
            }
            break;
        case 1:
            speed = Decay(taxiSpeed, 0.998f);
            MoveLeftWorld(t, speed, dt);
            SlerpPitch(0, dt * 0.2f);
            if (t.position().x < RunwayExitX) state = 2;
            break;
        case 2:
            MoveForward(t, speed, dt);
            TurnLeft(t, taxiSpeed, dt);
            if (Heading(t) <= 180) {
                SetHeading(t, 180);
                state = 3;
            }
            break;
        case 3:
            MoveForward(t, speed, dt);
            if (t.position().z < TaxiwayLineZ) {
                snap(2, TaxiwayLineZ);
                state = 4;
            }
            break;
        case 4:
            MoveForward(t, speed, dt);
            TurnLeft(t, taxiSpeed, dt);
            if (Heading(t) <= 90) {
                SetHeading(t, 90);
                state = 5;
            }
            break;
        case 5:
            MoveForward(t, speed, dt);
            // The x is not snapped here. The turn needs about 57.3 units and the line lies 58 west
            // of the stand, so the aircraft comes out within about a unit of its parked x.
            if (t.position().x >= gate().turnLineX) state = 6;
            break;
        case 6:
            MoveForward(t, speed, dt);
            TurnRight(t, taxiSpeed, dt);
            if (Heading(t) >= 180) {
                SetHeading(t, 180);
                state = 7;
            }
            break;
        case 7: {
            // The speed fades to 1, not to 0. Fading alone covers about 250 units from speed 15,
            // too little for stands more than 300 units south of the turn; the last stretch is
            // crept at 1 unit a second.
            speed = Decay(1, 0.998f);
            MoveForward(t, speed, dt);
            const float stop = gate().stopLineZ;
            if (t.position().z <= stop) {
                snap(2, stop);
                state = 8;
                speed = 0;
            }
            break;
        }
        case 8:
            // The timer counts frames, not seconds: 0.1 a frame passes 180 after about 1800
            // frames, a minute at 30 frames a second. State 17 uses the same timer, so it must be
            // back at 0 on leaving.
            timer += 0.1f;
            if (timer > waitLimit) {
                timer = 0;
                // Grow multiplies the speed, so from 0 the aircraft would never move. From 0.5 it
                // reaches 8 in about 280 frames.
                speed = 0.5f;
                state = 9;
            }
            break;
        case 9:
            speed = Grow(pushbackSpeed, 1.01f);
            MoveBack(t, speed, dt);
            if (t.position().z >= PushbackLineZ) {
                snap(2, PushbackLineZ);
                state = 10;
            }
            break;
        case 10:
            // Backing up while the nose swings from south to east. The 90 degrees take about 338
            // frames at 8 degrees a second, which leaves a speed near 1 for state 11 to grow from.
            speed = Decay(0.1f, 0.994f);
            MoveBack(t, speed, dt);
            TurnLeft(t, pushbackSpeed, dt);
            if (Heading(t) <= 90) {
                SetHeading(t, 90);
                state = 11;
            }
            break;
        case 11: {
            speed = Grow(taxiSpeed, f.taxiOutFactor);
            MoveForward(t, speed, dt);
            const float line = TaxiOutTurnLine(class_, Level());
            if (t.position().x >= line) {
                snap(0, line);
                state = 12;
            }
            break;
        }
        case 12:
            if (class_ == Class::A) speed = Grow(taxiSpeed, 1.02f);
            MoveForward(t, speed, dt);
            TurnLeft(t, taxiSpeed, dt);
            // The heading wraps from 0 to just under 360, so the end of the turn is caught in the
            // last degree. A step that jumped this window would send the aircraft round another
            // full circle.
            if (Heading(t) < 1) {
                SetHeading(t, 0);
                state = 13;
            }
            break;
        case 13:
            MoveForward(t, speed, dt);
            // The entry line lies one turn radius short of the runway: for A, 190 + 57.3 = 247.3
            // against a runway z of 246.
            if (t.position().z >= f.entryLineZ) {
                snap(2, f.entryLineZ);
                state = 14;
            }
            break;
        case 14: {
            MoveForward(t, speed, dt);
            TurnLeft(t, taxiSpeed, dt);
            const float h = Heading(t);
            // Turning left from 0 the heading runs from 360 down to 270. The lower bound keeps a
            // heading still at 0 from counting as a finished turn.
            if (h > 180 && h < 270) {
                SetHeading(t, 270);
                state = 15;
            }
            break;
        }
        case 15:
            // Growth stops once the speed has passed topSpeed, so it ends slightly above 110. From
            // taxi speed 15 that takes about 200 frames.
            if (speed < topSpeed) speed *= 1.01f;
            MoveLeftWorld(t, speed, dt);
            // The nose comes up at x -580 with a gentle climb of 3 a second; the steep climb of 15
            // starts at -650.
            if (t.position().x < NoseUpX) {
                SlerpPitch(-10, dt);
                MoveUpWorld(t, 3, dt);
            }
            if (t.position().x <= LiftOffX) {
                snap(0, LiftOffX);
                state = 16;
            }
            break;
        case 16:
            if (speed < topSpeed) speed *= 1.01f;
            MoveLeftWorld(t, speed, dt);
            SlerpPitch(-16, dt);
            MoveUpWorld(t, 15, dt);
            if (t.position().x <= AwayX) {
                snap(0, AwayX);
                state = 17;
            }
            break;
        case 17:
            timer += 0.1f;
            if (timer > waitLimit) {
                state = 0;
                timer = 0;
                speed = 60;
                // The jump back to the approach happens out at x -5000, and the model is built
                // anew for the next round.
                t.SetPosition({ApproachX, ApproachHeight, f.runwayZ});
                Build(f.referenceType, f.baseHeight);
            }
            break;
        default: break;
    }
}

void AnimatedAircraft::Hide() { gameObject().SetActive(false); }
