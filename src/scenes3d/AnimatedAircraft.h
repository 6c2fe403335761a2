#pragma once

#include <optional>
#include <string_view>

#include "engine/Math.h"
#include "scenes3d/SceneAircraftHost.h"

// The six aircraft of the 3D airport scene that land, taxi to a gate, wait,
// are pushed back, taxi out and take off, endlessly: AnimatedAircraftA to F,
// one class each that differs from the others only in the numbers of its row
// of the class table (runway, gates by airport level, start phase, model
// build). A and B use the runway at z = 246, C and D the one at 402, E and F
// the one at 558; every aircraft lands towards -x, leaves the runway at its
// west end, taxis east and then south into its gate, and back out east and
// north to take off towards -x again.
//
// The machine runs once a frame: its speed factors apply once a frame, its
// moves by the frame's time, at the game's fixed 30 frames a second (so a
// turn of 15 degrees a second steps half a degree a frame and never jumps the
// one-degree window that ends the turn north).
class AnimatedAircraft : public SceneAircraftHost {
public:
    enum class Class { A, B, C, D, E, F };
    static constexpr int StateCount = 18;
    // The ends of the runways and taxiways the machine turns at.
    static constexpr float ApproachX = 3000, ApproachHeight = 204;
    static constexpr float RunwayExitX = -1016;
    static constexpr float TaxiwayLineZ = 160;
    static constexpr float PushbackLineZ = 60;
    static constexpr float LiftOffX = -650, NoseUpX = -580, AwayX = -5000;

    // A class's row of the class table.
    struct ClassFigures {
        int startPhaseEntry;  // of GameManager::regionTable
        int referenceType;
        float baseHeight;
        float runwayZ;
        float entryLineZ;     // ends the taxi north (state 13)
        float taxiOutFactor;  // of the speed in state 11 (A also in state 12)
        float taxiOutTurnX;   // ends the taxi out east (state 11)
        int firstGateLevel;   // the levels with a gate run from here to 7
        std::string_view label;
    };
    static const ClassFigures& Figures(Class c);
    // The taxi-out turn line at an airport level: A turns at 808 at level 7.
    static float TaxiOutTurnLine(Class c, int level);

    // The gate of a class at an airport level for a model's size offsets: its
    // parked pose (at the ground height, heading 180), the line past which
    // the taxi east turns into it and the line at which the roll to the stand
    // stops; none at a level without one.
    struct Gate {
        float parkedX, parkedZ, turnLineX, stopLineZ;
    };
    static std::optional<Gate> GateOf(Class c, int level, float offsetX, float offsetZ);

    // ---- the machine ----
    float speed = 60;
    float topSpeed = 110;
    int state = 0;
    float timer = 0;
    float taxiSpeed = 15;    // also the turn rate of every taxi turn
    float pushbackSpeed = 8; // also the turn rate of the pushback turn
    float waitLimit = 180;
    engine::Quaternion targetRotation;

    Class aircraftClass() const { return class_; }

    // The model, the start pose of the class's start phase, the sound switch.
    void Start() override;
    void Update() override { UpdateMotion(); }
    // Places the aircraft at a point of its cycle: 0 on approach, 1 rolling
    // off the runway, 2 taxiing in, 3 parked (F: taxiing in from the middle),
    // 4 taxiing out (F: parked), 5 on its take-off run. Another phase only
    // sets the timer back.
    void SetStartPose(int phase);
    // One frame of the machine.
    void UpdateMotion();
    void Hide();

protected:
    explicit AnimatedAircraft(Class c) : class_(c) {}

private:
    // The level of the airport shown (0 when there is none).
    int Level() const;
    void PlaceParked();
    void SlerpPitch(float pitch, float factor);
    float Grow(float to, float factor) const { return speed < to ? speed * factor : to; }
    float Decay(float to, float factor) const { return speed > to ? speed * factor : to; }

    Class class_;
};

class AnimatedAircraftA final : public AnimatedAircraft {
public:
    AnimatedAircraftA() : AnimatedAircraft(Class::A) {}
};
class AnimatedAircraftB final : public AnimatedAircraft {
public:
    AnimatedAircraftB() : AnimatedAircraft(Class::B) {}
};
class AnimatedAircraftC final : public AnimatedAircraft {
public:
    AnimatedAircraftC() : AnimatedAircraft(Class::C) {}
};
class AnimatedAircraftD final : public AnimatedAircraft {
public:
    AnimatedAircraftD() : AnimatedAircraft(Class::D) {}
};
class AnimatedAircraftE final : public AnimatedAircraft {
public:
    AnimatedAircraftE() : AnimatedAircraft(Class::E) {}
};
class AnimatedAircraftF final : public AnimatedAircraft {
public:
    AnimatedAircraftF() : AnimatedAircraft(Class::F) {}
};
