/*
 * Start sets the two tween components going and leaves the motion to the tween engine, while the
 * texture scroller works out its offsets anew every frame. The snapshot is no component: it copies
 * mesh data when constructed and writes it back on request.
 */
#include "scenes3d/SceneBehaviours.h"

#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Time.h"
#include "engine/Tween.h"

using engine::LoopType;
using engine::Tween;
using engine::Vector3;

// ---- PositionTweenStarter ----

void PositionTweenStarter::Start() {
    if (engine::GameObject* moved = movedTarget.get())
        Tween::Move(moved->transform(), Offset, 1).SetRelative().SetLoops(-1, LoopType::Yoyo);
    // Both lambdas look the handle up again at every call, so once the target is gone reads give
    // zero and writes do nothing.
    if (drivenTarget.get())
        Tween::To([this] { return GetDrivenPosition(); }, [this](Vector3 p) { SetDrivenPosition(p); }, Offset, 1, this)
            .SetRelative()
            .SetLoops(-1, LoopType::Yoyo);
}

Vector3 PositionTweenStarter::GetDrivenPosition() const {
    const engine::GameObject* o = drivenTarget.get();
    return o ? o->transform().position() : Vector3{};
}

void PositionTweenStarter::SetDrivenPosition(Vector3 p) {
    if (engine::GameObject* o = drivenTarget.get()) o->transform().SetPosition(p);
}

// ---- TweenSequenceStarter ----

void TweenSequenceStarter::Start() {
    engine::GameObject* o = target.get();
    if (!o) return;
    engine::Transform& t = o->transform();
    engine::Sequence s = Tween::NewSequence();
    s.Append(Tween::MoveAxis(t, 1, 2, 1));
    s.Join(Tween::RotateWorld(t, {0, 135, 0}, 1));
    // Starts at second 1, after the joined move and turn, which makes the pass two seconds long.
    // The insert below reads that length, so it has to follow both appends.
    s.Append(Tween::ScaleAxis(t, 1, 0.2f, 1));
    // Over the whole pass as it stands (two seconds): x moves on by 4.
    s.Insert(0, Tween::MoveAxis(t, 0, 4, s.FullDuration()).SetRelative());
    s.SetLoops(4, LoopType::Yoyo);
}

// ---- TextureScroller ----

void TextureScroller::Start() {
    // Scales the fields in place, so a speed of 5 becomes 0.5 a second; one assigned after Start
    // is used unscaled.
    for (auto& speed : scrollSpeeds) speed = speed * 0.1f;
}

void TextureScroller::Update() {
    auto* renderer = GetComponent<engine::MeshRenderer>();
    const auto& own = renderer ? renderer->materials() : std::vector<std::shared_ptr<engine::Material>>{};
    const float t = engine::Time::time();
    for (size_t k = 0; k < Properties.size(); ++k) {
        // Computed from the clock, not added up, so the frame rate has no effect, but changing a
        // speed midway makes the offset jump.
        scrollOffsets[k] = scrollSpeeds[k] * t;
        if (!own.empty() && own.front()) own.front()->SetTextureOffset(Properties[k], scrollOffsets[k]);
    }
}

// ---- ValueSnapshot ----

ValueSnapshot::ValueSnapshot(std::shared_ptr<engine::Mesh> m) : mesh(std::move(m)) {
    if (!mesh) return;
    vertices = mesh->vertices;
    normals = mesh->normals;
}

// Writes into the shared mesh itself, so every holder sees the change; the copies stay, and it can
// be repeated.
void ValueSnapshot::Restore() const {
    if (!mesh) return;
    mesh->vertices = vertices;
    mesh->normals = normals;
    mesh->Apply();
}
