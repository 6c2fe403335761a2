// Local Euler angles read back as the engine reports them, in [0, 360): what
// a turn that tests its heading against a window relies on.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

class TransformTest : public EngineTest {};

TEST_F(TransformTest, LocalEulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 set, read;
    } cases[] = {
        {{0, 90, 0}, {0, 90, 0}},       {{0, -10, 0}, {0, 350, 0}},     {{0, 370, 0}, {0, 10, 0}},
        {{0, 360, 0}, {0, 0, 0}},       {{0, -720.5f, 0}, {0, 359.5f, 0}}, {{-8, 270, 0}, {352, 270, 0}},
        {{0, -1e-6f, 0}, {0, 0, 0}},  // just below 0 rounds to 360 in a float: it reads 0, never 360
    };
    GameObject* o = GameObject::Create("Aircraft");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set.y);
        o->transform().SetLocalEulerAngles(c.set);
        const Vector3 read = o->transform().localEulerAngles();
        EXPECT_NEAR(read.x, c.read.x, 1e-3);
        EXPECT_NEAR(read.y, c.read.y, 1e-3);
        EXPECT_NEAR(read.z, c.read.z, 1e-3);
        EXPECT_LT(read.y, 360.0f);
        EXPECT_GE(read.y, 0.0f);
    }
    // A turn by the angles that were read: a heading of 0.3 turned left by half a degree reads 359.8.
    o->transform().SetLocalEulerAngles({0, 0.3f, 0});
    const Vector3 e = o->transform().localEulerAngles();
    o->transform().SetLocalEulerAngles({e.x, e.y - 0.5f, e.z});
    EXPECT_NEAR(o->transform().localEulerAngles().y, 359.8f, 1e-3);
    // A rotation set as a quaternion reads its own angles, in the same range.
    o->transform().SetLocalRotation(Quaternion::Euler(0, -90, 0));
    EXPECT_NEAR(o->transform().localEulerAngles().y, 270, 1e-3);
}

}  // namespace
