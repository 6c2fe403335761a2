#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/Graphic.h"
#include "engine/Math.h"

namespace engine {

// A value each new particle draws between two bounds (the same bound twice: a fixed value).
struct ParticleRange {
    float min = 0, max = 0;
};

// A small particle system. Playing it emits a burst at once and then a steady
// rate for its duration (again and again while it loops); each particle leaves
// the emitter's origin in a cone about the emitter's direction at a speed of
// its own, falls with the gravity, and goes from its start size and colour to
// its end size and colour over its life. Positions, directions and gravity are
// in the emitter object's own space, so the particles move with the object.
//
// On a UI canvas (an object with a RectTransform) it is a graphic of the canvas
// and draws each particle as a round dot, in canvas units; in a 3D scene every
// camera that sees its layer draws each particle as a disc facing the camera,
// in world units, over the meshes in front of which it stands.
//
// The particles draw from a generator of the emitter's own (seeded by its
// settings), never from the game's random streams: an effect on screen cannot
// change what a month turn or a new game's set-up draws.
class ParticleEmitter : public Graphic {
public:
    struct Settings {
        int burst = 0;               // particles emitted when it starts to play
        float rate = 0;              // particles a second while it emits
        float duration = 1;          // seconds it emits at its rate after starting
        bool loop = false;           // starts again, burst and all, at the end of each duration
        ParticleRange life{1, 1};    // seconds
        ParticleRange speed{0, 0};   // units a second
        Vector3 direction{0, 1, 0};  // the cone's axis
        float spread = 180;          // the cone's half angle in degrees; 180 sends them every way
        // Directions stay in the object's x-y plane: the fan of a burst on a canvas.
        bool planar = false;
        Vector3 gravity{};              // units a second squared
        ParticleRange startSize{1, 1};  // diameter, units
        float endSizeFactor = 1;        // the size at the end of a life, as a share of the start size
        Color startColor = Color::white();
        Color endColor = Color::white().WithAlpha(0);
        bool playOnStart = true;
        // The object goes once the emitter has stopped and its last particle has died: a one-shot effect.
        bool destroyWhenDone = false;
        int maxParticles = 500;  // emissions beyond it are dropped
        std::uint32_t seed = 1;
    };

    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float life = 1;
        float startSize = 1;
    };

    ParticleEmitter();

    Settings settings;

    // Starts emitting from the beginning: the burst now, the rate from here on.
    void Play();
    // No more particles; those in flight live out their lives.
    void Stop() { emitting_ = false; }
    void Clear() { particles_.clear(); }
    // Emits `count` particles now, whether playing or not.
    void Emit(int count);
    // Moves the system on by `seconds`: emission, flight, ageing and the end
    // of lives. Update does it each frame with the frame's (scaled) time.
    void Simulate(float seconds);

    bool emitting() const { return emitting_; }
    // Emitting, or particles still in flight.
    bool alive() const { return emitting_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    // A particle's size and colour where it stands in its life (the emitter's
    // colour multiplies the colour, as a graphic's does).
    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;

    void Start() override;
    void Update() override;
    void Populate(MeshBuilder& mesh) override;
    bool HitTest(Vector2) const override { return false; }

private:
    float Draw(ParticleRange range);
    Vector3 DrawDirection();

    std::vector<Particle> particles_;
    std::minstd_rand random_;
    bool seeded_ = false;
    bool emitting_ = false;
    float elapsed_ = 0;  // of the current duration
    float owed_ = 0;     // particles of the rate not yet emitted, as a fraction
};

}  // namespace engine
