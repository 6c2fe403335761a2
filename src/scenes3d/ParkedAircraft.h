#pragma once

#include <optional>

#include "scenes3d/SceneAircraftHost.h"

// The six parked aircraft of the 3D airport view, ParkedAircraftA to F: the
// same but for the stand each one takes at each airport level. Each builds a
// model of a random type on sale in a random company's livery and stands at
// its stand for the level, moved by the drawn type's size offsets along its
// own axes. A member without a stand at a level keeps its place.
class ParkedAircraft : public SceneAircraftHost {
public:
    enum class Member { A, B, C, D, E, F };
    static constexpr int ReferenceType = 28;
    static constexpr float BaseHeight = 8.5f;

    // A stand: where the member stands at a level (at its ground height),
    // its heading, and the sign with which the sideways offset applies.
    struct Stand {
        float x, z, yaw, sign;
    };
    static std::optional<Stand> StandOf(Member m, int level);
    // Puts a model's host at a stand: there at its ground height, turned to
    // the stand's heading, then moved by its size offsets along its own axes.
    static void Place(engine::Transform& host, const Stand& stand, float groundHeight, float offsetX, float offsetZ);

    Member member() const { return member_; }

    // The model, its place at the stand, and the sound switch; a member
    // without a model stays where it is, its sound as the scene set it.
    void Start() override;
    void PlaceAtStand();
    void Hide();

protected:
    explicit ParkedAircraft(Member m) : member_(m) {}

private:
    Member member_;
};

class ParkedAircraftA final : public ParkedAircraft {
public:
    ParkedAircraftA() : ParkedAircraft(Member::A) {}
};
class ParkedAircraftB final : public ParkedAircraft {
public:
    ParkedAircraftB() : ParkedAircraft(Member::B) {}
};
class ParkedAircraftC final : public ParkedAircraft {
public:
    ParkedAircraftC() : ParkedAircraft(Member::C) {}
};
class ParkedAircraftD final : public ParkedAircraft {
public:
    ParkedAircraftD() : ParkedAircraft(Member::D) {}
};
class ParkedAircraftE final : public ParkedAircraft {
public:
    ParkedAircraftE() : ParkedAircraft(Member::E) {}
};
class ParkedAircraftF final : public ParkedAircraft {
public:
    ParkedAircraftF() : ParkedAircraft(Member::F) {}
};
