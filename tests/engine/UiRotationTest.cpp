// An element turned about its pivot (a dial's hand, a compass card): drawn
// turned, hit only where it is drawn, and cut by the upright window of a
// mask above it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/CanvasGroup.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Render.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/UiSupport.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Fixture for a turned hand. Hand() builds it under a given parent, LastQuad() reads back what the
// renderer drew, and Near() compares a point with that. Middle() is the origin of the expected
// points, because a panel placed at {0, 0} is centred on its parent.
class UiRotationTest : public EngineTest {
protected:
    // A hand 200 long and 20 wide, turned about its left end at the window's middle.
    Image* Hand(GameObject& parent, float degrees) {
        Image* hand = uitest::MakePanel(&parent, "Hand", {0, 0}, {200, 20});
        // With the pivot on the left edge at half height, the placed position {0, 0} becomes the
        // hand's left end, so the turn leaves that end at the middle and swings only the rest.
        hand->rectTransform()->SetPivot({0, 0.5f});
        hand->transform().SetLocalEulerAngles({0, 0, degrees});
        hand->SetRaycastTarget(true);
        return hand;
    }
    static Vector2 Middle() { return {Screen::width() / 2.0f, Screen::height() / 2.0f}; }
    // The window points of the corners the frame draws for the last graphic.
    static std::vector<Vector2> LastQuad() {
        const DrawList& list = Renderer::BuildFrame();
        std::vector<Vector2> corners;
        // A plain image draws four corners, so the last four vertices belong to the graphic drawn
        // last. The hand must therefore be the last graphic on the canvas.
        for (size_t i = list.vertices.size() - 4; i < list.vertices.size(); ++i)
            corners.push_back({list.vertices[i].x, list.vertices[i].y});
        return corners;
    }
    // Matches any corner within 0.01 of a pixel, so the tests depend neither on the order of the
    // vertices nor on rounding.
    static bool Near(const std::vector<Vector2>& corners, Vector2 p) {
        return std::any_of(corners.begin(), corners.end(), [p](Vector2 c) { return (c - p).magnitude() < 0.01f; });
    }
};

TEST_F(UiRotationTest, ATurnedHandIsDrawnAndHitWhereItPointsAndNotWhereItWouldStandUpright) {
    GameObject* canvas = uitest::MakeCanvas();
    Image* hand = Hand(*canvas, 30);
    Runtime::Step(1.0 / 30.0);
    const Vector2 m = Middle();
    const float c = std::cos(30 / 57.29578f), s = std::sin(30 / 57.29578f);
    // Takes a point in the hand's own axes, x along it from the pivot and y across it, to the
    // window. At 30 degrees c is about 0.866 and s is 0.5, so at(200, 10) lies about 168.2 right
    // of the middle and 108.7 above it.
    const auto at = [&](float x, float y) { return Vector2{m.x + c * x - s * y, m.y + s * x + c * y}; };
    const auto corners = LastQuad();
    for (const Vector2 corner : {at(0, -10), at(0, 10), at(200, 10), at(200, -10)})
        EXPECT_TRUE(Near(corners, corner)) << corner.x << "," << corner.y;

    const auto hits = [](Vector2 p) { return EventSystem::RaycastAll(p); };
    ASSERT_EQ(hits(at(180, 0)).size(), 1u);
    EXPECT_EQ(hits(at(180, 0)).front(), &hand->gameObject());
    // Measured in the turned hand's axes this point is 90 off its centre line (180 * 0.5), far
    // beyond the half width of 10.
    EXPECT_TRUE(hits({m.x + 180, m.y}).empty()) << "where the hand would lie upright";
    EXPECT_TRUE(hits(at(180, 30)).empty()) << "inside its upright bounds, beside the hand";
}

TEST_F(UiRotationTest, AHandTurnedOutOfAnUprightMaskIsCutAtTheMasksEdges) {
    GameObject* canvas = uitest::MakeCanvas();
    Image* window = uitest::MakePanel(canvas, "Window", {0, 0}, {100, 100});
    window->gameObject().AddComponent<Mask>();
    // At 90 degrees the hand points straight up from the middle and reaches 200, while the window
    // ends 50 above the middle. A point 40 up is in both; one 80 up is on the hand but outside the
    // window.
    Image* hand = Hand(window->gameObject(), 90);
    Runtime::Step(1.0 / 30.0);
    const DrawList& list = Renderer::BuildFrame();
    ASSERT_FALSE(list.batches.empty());
    const DrawBatch& last = list.batches.back();
    ASSERT_TRUE(last.clipped);
    // The clip is the window's own rectangle, 50 to each side of the middle, and does not turn
    // with the hand it cuts.
    const Vector2 m = Middle();
    EXPECT_NEAR(last.clip.x, m.x - 50, 0.01f);
    EXPECT_NEAR(last.clip.y, m.y - 50, 0.01f);
    EXPECT_NEAR(last.clip.width, 100, 0.01f);
    EXPECT_NEAR(last.clip.height, 100, 0.01f);
    EXPECT_TRUE(EventSystem::RaycastAll({m.x, m.y + 80}).empty()) << "the hand's tip lies outside the window";
    const auto inside = EventSystem::RaycastAll({m.x, m.y + 40});
    ASSERT_FALSE(inside.empty());
    EXPECT_EQ(inside.front(), &hand->gameObject());
}

}  // namespace
