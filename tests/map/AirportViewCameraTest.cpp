// The airport view's camera on a small scene of its own (the rig, a tilted
// arm, the zoom mount and the camera), driven through the pointer and pinch
// gestures with a manual clock.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/UiHarness.h"
#include "map/AirportViewCamera.h"
#include "state/GameManager.h"
#include "state/StateTest.h"

using engine::GameObject;
using engine::Input;
using engine::UiHarness;
using engine::Vector2;
using engine::Vector3;

namespace {

class AirportViewCameraTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        gm = &Start();
        GameObject* rig = GameObject::Create("Rig");
        GameObject* arm = GameObject::Create("Arm", &rig->transform());
        arm->transform().SetLocalPosition({0, 600, 0});
        arm->transform().SetLocalEulerAngles({60, 0, 0});
        GameObject* mount = GameObject::Create("ZoomMount", &arm->transform());
        GameObject* eye = GameObject::Create("Camera", &mount->transform());
        camera = eye->AddComponent<engine::Camera>();
        camera->SetFieldOfView(40);
        control = rig->AddComponent<AirportViewCamera>();
        control->rig = rig->handle();
        control->viewCamera = camera->handle<engine::Camera>();
        control->zoomMount = mount->handle();
        UiHarness::Step();
    }
    engine::Transform& Rig() const { return control->rig->transform(); }
    float MountZ() const { return control->zoomMount->transform().localPosition().z; }

    GameManager* gm = nullptr;
    engine::Camera* camera = nullptr;
    AirportViewCamera* control = nullptr;
};

// The pinch zooms between 10 and 90 degrees by 0.125 a canvas unit of spread,
// whatever the window's pixels, and the zoom mount follows: z = 580 - 10 fov.
TEST_F(AirportViewCameraTest, APinchZoomsWithinItsRangeAndPushesTheZoomMount) {
    struct Row {
        float spread;  // canvas units
        float fov, mountZ;
    };
    const Row rows[] = {{-1000, 90, -320}, {80, 80, -220}, {1000, 10, 480}, {-16, 12, 460}};
    for (const int width : {1280, 2560}) {
        engine::Screen::SetSize(width, width * 9 / 16);
        const float scale = static_cast<float>(width) / 1280;
        for (const Row& row : rows) {
            SCOPED_TRACE(std::to_string(row.spread) + " at " + std::to_string(width));
            Input::QueuePinch({static_cast<float>(width) / 2, static_cast<float>(width) * 9 / 32}, row.spread * scale,
                              0);
            UiHarness::Step();
            EXPECT_NEAR(camera->fieldOfView(), row.fov, 1e-4);
            EXPECT_NEAR(MountZ(), row.mountZ, 1e-3);
        }
        UiHarness::Step();
    }
}

// The view turns with the twisting fingers degree for degree (not by degrees
// times pi), and a drag then moves the rig along the turned axes; the midpoint
// of pinching fingers drags like one finger.
TEST_F(AirportViewCameraTest, TheTwistTurnsTheViewByItsDegreesAndDragsFollowTheTurn) {
    Input::QueuePinch({640, 360}, 0, 1);
    UiHarness::Step();
    EXPECT_NEAR(Rig().eulerAngles().y, 1, 1e-4);
    Input::QueuePinch({640, 360}, 0, 89);
    UiHarness::Step();
    EXPECT_NEAR(Rig().eulerAngles().y, 90, 1e-3);
    UiHarness::Step(2);

    // A drag to the right pulls the scene right: the rig goes along its own -x, the world's +z now.
    const float step = (1.0f / 30.0f) * 4 * 40 / 40;
    UiHarness::Drag({600, 300}, {630, 300}, 1);
    const Vector3 p = Rig().position();
    EXPECT_NEAR(p.x, 0, 1e-3);
    EXPECT_GT(p.z, 30 * step);

    // Two fingers moving 20 units up together drag like one (and the glide takes its first step).
    UiHarness::Step(60);
    const Vector3 before = Rig().position();
    Input::QueuePinch({640, 360}, 0, 0);
    UiHarness::Step();
    Input::QueuePinch({640, 380}, 0, 0);
    UiHarness::Step();
    const Vector3 moved = Rig().position() - before;
    EXPECT_NEAR(moved.x, -20 * step * 1.9f, 0.01f);
    EXPECT_NEAR(moved.z, 0, 0.01f);
}

// The rig stays within 1200 of the origin in x and z, on the ground once held
// back; while a dialog is open over the view, touches do nothing, but a glide
// released just before runs out.
TEST_F(AirportViewCameraTest, TheRigStaysInItsSquareAndAGlideOutlastsAnOpenDialog) {
    Rig().SetPosition({1190, 5, 0});
    UiHarness::Drag({900, 300}, {400, 300}, 5);  // pulls the scene left: the rig goes right
    EXPECT_EQ(Rig().position(), Vector3(1200, 0, 0));
    UiHarness::Step(60);

    Rig().SetPosition({0, 0, 0});
    UiHarness::Drag({600, 300}, {600, 420}, 3);
    gm->screens.airportDialogOpen = true;
    const float z = Rig().position().z;
    UiHarness::Step();
    EXPECT_LT(Rig().position().z, z) << "the glide goes on";
    UiHarness::Step(80);
    const Vector3 rest = Rig().position();
    UiHarness::Drag({600, 300}, {900, 300}, 3);
    Input::QueuePinch({640, 360}, 200, 30);
    UiHarness::Step(3);
    EXPECT_EQ(Rig().position(), rest);
    EXPECT_EQ(camera->fieldOfView(), 40);
    EXPECT_NEAR(Rig().eulerAngles().y, 0, 1e-4);
}

}  // namespace
