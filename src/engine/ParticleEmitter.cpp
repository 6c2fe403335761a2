#include "engine/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Render.h"
#include "engine/Time.h"

namespace engine {

ParticleEmitter::ParticleEmitter() : Graphic(Kind::ParticleEmitter) { raycastTarget_ = false; }

float ParticleEmitter::Draw(ParticleRange range) {
    if (!seeded_) {
        random_.seed(settings.seed);
        seeded_ = true;
    }
    if (!(range.max > range.min)) return range.min;
    return std::uniform_real_distribution<float>(range.min, range.max)(random_);
}

// Uniform over the cap of the sphere (or the arc of the circle, in the plane)
// within the spread of the axis.
Vector3 ParticleEmitter::DrawDirection() {
    const float spread = math::Clamp(settings.spread, 0, 180) * math::kDeg2Rad;
    const Vector3 axis =
        settings.direction.normalized().sqrMagnitude() > 0 ? settings.direction.normalized() : Vector3::up();
    if (settings.planar) {
        const float angle = std::atan2(axis.y, axis.x) + Draw({-spread, spread});
        return {std::cos(angle), std::sin(angle), 0};
    }
    const float cosine = Draw({std::cos(spread), 1});
    const float sine = std::sqrt(std::max(0.0f, 1 - cosine * cosine));
    const float turn = Draw({0, 2 * 3.14159265358979323846f});
    const Vector3 aroundZ{sine * std::cos(turn), sine * std::sin(turn), cosine};
    // Carried from +z onto the axis.
    const Vector3 z = Vector3::forward();
    const Vector3 normal = Vector3::Cross(z, axis);
    if (normal.sqrMagnitude() < 1e-12f) return Vector3::Dot(z, axis) > 0 ? aroundZ : -aroundZ;
    return Quaternion::AngleAxis(Vector3::Angle(z, axis), normal) * aroundZ;
}

void ParticleEmitter::Emit(int count) {
    const int room = std::max(0, settings.maxParticles - static_cast<int>(particles_.size()));
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.life = std::max(Draw(settings.life), 1e-3f);
        p.velocity = DrawDirection() * Draw(settings.speed);
        p.startSize = std::max(Draw(settings.startSize), 0.0f);
        particles_.push_back(p);
    }
}

void ParticleEmitter::Play() {
    elapsed_ = 0;
    owed_ = 0;
    emitting_ = settings.duration > 0 && (settings.rate > 0 || settings.loop);
    Emit(settings.burst);
}

void ParticleEmitter::Simulate(float seconds) {
    if (!(seconds > 0)) return;
    const Vector3 g = settings.gravity;
    for (Particle& p : particles_) {
        p.age += seconds;
        p.position += p.velocity * seconds + g * (0.5f * seconds * seconds);
        p.velocity += g * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });

    float left = seconds;
    while (emitting_ && left > 0) {
        const float step = std::min(left, settings.duration - elapsed_);
        owed_ += std::max(settings.rate, 0.0f) * step;
        const float whole = std::floor(owed_);
        owed_ -= whole;
        Emit(static_cast<int>(whole));
        elapsed_ += step;
        left -= step;
        if (elapsed_ < settings.duration) break;
        if (!settings.loop) {
            emitting_ = false;
            break;
        }
        elapsed_ = 0;
        Emit(settings.burst);
    }
    if (settings.destroyWhenDone && !alive()) GameObject::Destroy(&gameObject());
}

float ParticleEmitter::SizeOf(const Particle& p) const {
    return p.startSize * math::Lerp(1, settings.endSizeFactor, math::Clamp01(p.age / p.life));
}

Color ParticleEmitter::ColorOf(const Particle& p) const {
    return Color::Lerp(settings.startColor, settings.endColor, math::Clamp01(p.age / p.life)) * color_;
}

void ParticleEmitter::Start() {
    if (settings.playOnStart && !emitting_ && particles_.empty()) Play();
}

void ParticleEmitter::Update() { Simulate(Time::deltaTime()); }

void ParticleEmitter::Populate(MeshBuilder& mesh) {
    mesh.SetTexture(Texture2D::White());
    for (const Particle& p : particles_) {
        const float half = SizeOf(p) / 2;
        const Color c = ColorOf(p);
        if (half <= 0 || c.a <= 0) continue;
        const Rect dot{p.position.x - half, p.position.y - half, 2 * half, 2 * half};
        mesh.AddRect(dot, {0, 0, 1, 1}, c, c, half);
    }
}

}  // namespace engine
