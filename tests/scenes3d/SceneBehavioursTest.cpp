// The small scene components: the starters' tweens, the texture scroller, the
// mesh snapshot.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Runtime.h"
#include "engine/UiHarness.h"
#include "scenes3d/SceneBehaviours.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::UiHarness;
using engine::Vector3;

namespace {

// The tests set up a component's targets first, run frames at 30 a second and then read the
// transforms or the material it drives. Seconds rounds to whole frames, so times are good to a
// thirtieth of a second, and most checks on moving things leave a margin for that. The mesh
// snapshot needs no frames: it acts when it is made and when Restore is called.
class SceneBehavioursTest : public EngineTest {};

// Game time at the game's 30 frames a second.
void Seconds(float s) { UiHarness::Step(static_cast<int>(s * 30 + 0.5f)); }

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(SceneBehavioursTest, BothStartedTargetsMoveByTheOffsetAndBackForever) {
    GameObject* moved = GameObject::Create("Moved");
    GameObject* driven = GameObject::Create("Driven");
    moved->transform().SetPosition({1, 0, 0});
    driven->transform().SetPosition({0, 0, 5});
    auto* starter = GameObject::Create("Starter")->AddComponent<PositionTweenStarter>();
    starter->movedTarget = moved->handle();
    starter->drivenTarget = driven->handle();
    // Frame by frame over two passes and a half: each reaches the offset, comes
    // back to where it stood, and sets out again (it never ends).
    struct Seen {
        GameObject* o;
        Vector3 start, far;
        // The 9 lies above the tween's top of 2, so the first height seen after the top replaces
        // it.
        float highest = 0, lowestAfterTop = 9;
        bool backOut = false;
    } seen[] = {{moved, {1, 0, 0}, {-1, 2, 0}}, {driven, {0, 0, 5}, {-2, 2, 5}}};
    // 75 frames are 2.5 seconds, so one pass out or back takes 30 frames.
    for (int frame = 0; frame < 75; ++frame) {
        UiHarness::Step(1);
        for (Seen& v : seen) {
            const Vector3 p = v.o->transform().position();
            // The offset is (-2, 2, 0), so x falls by as much as y rises: halfway, at y = 1, the
            // first target has gone from x = 1 to 0.
            EXPECT_NEAR(p.x - v.start.x, -p.y, 1e-3) << "along the offset";
            EXPECT_NEAR(p.z, v.start.z, 1e-4);
            if (p.y > v.highest) v.highest = p.y;
            // The three records build on each other: the low point counts only once the top is
            // reached, and setting out again counts only after the low point. A target that stayed
            // down after one return would leave backOut false.
            if (v.highest > 1.99f) v.lowestAfterTop = std::min(v.lowestAfterTop, p.y);
            if (v.lowestAfterTop < 0.01f && p.y > 0.5f) v.backOut = true;
        }
    }
    for (const Seen& v : seen) {
        SCOPED_TRACE(v.o->name());
        EXPECT_NEAR(v.highest, v.far.y, 1e-3);
        EXPECT_NEAR(v.lowestAfterTop, 0, 1e-3);
        EXPECT_TRUE(v.backOut);
    }
}

TEST_F(SceneBehavioursTest, TheSequenceRisesTurnsShrinksAndMovesOnAndAfterFourPassesStandsWhereItStarted) {
    GameObject* target = GameObject::Create("Target");
    target->transform().SetPosition({3, 0, 0});
    GameObject::Create("Starter")->AddComponent<TweenSequenceStarter>()->target = target->handle();
    UiHarness::Step(1);
    Seconds(1);
    EXPECT_NEAR(target->transform().position().y, 2, 0.1f);
    EXPECT_NEAR(target->transform().eulerAngles().y, 135, 2);
    const float x = target->transform().position().x;  // on its way over the whole pass
    // The move in x runs from 3 to 7 over a pass of two seconds, so after one second it must be
    // somewhere around the middle, 5.
    EXPECT_GT(x, 4);
    EXPECT_LT(x, 6.5f);
    Seconds(1);
    EXPECT_NEAR(target->transform().localScale().y, 0.2f, 0.02f);
    EXPECT_NEAR(target->transform().position().x, 7, 0.1f);
    // Four passes of two seconds are over after 8 seconds, and this brings the run to 9, so the
    // target must also have stayed where it ended.
    Seconds(7);  // the three passes left, and a little more
    ExpectNear(target->transform().position(), {3, 0, 0}, 0.05f);
    EXPECT_NEAR(target->transform().localScale().y, 1, 0.02f);
}

TEST_F(SceneBehavioursTest, AScrollerSpeedOfOneMovesItsTextureATenthASecond) {
    GameObject* o = GameObject::Create("Sea");
    auto* renderer = o->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<engine::Material>());
    auto* scroller = o->AddComponent<TextureScroller>();
    scroller->scrollSpeeds[0] = {1, 0};
    scroller->scrollSpeeds[3] = {0, -2};
    Seconds(10);
    // The component scales its own speed field down to a tenth, so 1 becomes 0.1 and ten seconds
    // give an offset of 1.0. In the same way -2 becomes -0.2 and ends at -2.0, which shows that
    // the offset is not wrapped into 0 to 1.
    EXPECT_NEAR(scroller->scrollSpeeds[0].x, 0.1f, 1e-6);
    const auto& own = renderer->materials().front();
    EXPECT_NEAR(own->GetTextureOffset(TextureScroller::Properties[0]).x, 1.0f, 0.01f);
    EXPECT_NEAR(own->GetTextureOffset(TextureScroller::Properties[3]).y, -2.0f, 0.02f);
    EXPECT_EQ(renderer->sharedMaterials().size(), 1u);
}

TEST_F(SceneBehavioursTest, ASnapshotWritesTheKeptGeometryBack) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}};
    mesh->normals = {{0, 1, 0}, {0, 1, 0}};
    const ValueSnapshot snapshot(mesh);
    mesh->vertices[1] = {5, 5, 5};
    mesh->normals[0] = {1, 0, 0};
    // The version is read after the edits above, so a higher one can only come from Restore.
    const auto before = mesh->version();
    snapshot.Restore();
    ExpectNear(mesh->vertices[1], {1, 0, 0});
    ExpectNear(mesh->normals[0], {0, 1, 0});
    EXPECT_GT(mesh->version(), before) << "drawn anew";
}

}  // namespace
