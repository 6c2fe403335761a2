#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/LineKit.h"
#include "engine/Render.h"
#include "engine/Screen.h"
#include "engine/UiHarness.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class LineKitTest : public EngineTest {};

TEST_F(LineKitTest, DestroyingOneCanvasRemovesOnlyItsOwnLines) {
    Line2D* graph = LineKit::MakeLine("Graph", {{100, 100}, {300, 200}}, 2);
    GameObject* routes = LineKit::CreateCanvas("Routes", 3);
    Line2D* arc = LineKit::MakeLine("Arc", {{10, 10}, {20, 10}, {20, 40}}, 3, routes);
    graph->SetColor(Color(1, 1, 0, 1));
    EXPECT_TRUE(Renderer::BuildFrame().vertices.empty());  // not drawn yet
    graph->Draw();
    arc->Draw3D();
    EXPECT_EQ(Renderer::BuildFrame().vertices.size(), 4u * 3);  // one quad per segment

    Handle<Line2D> graphHandle = graph->handle<Line2D>();
    Handle<Line2D> arcHandle = arc->handle<Line2D>();
    GameObject* shared = LineKit::SharedCanvas();
    GameObject::Destroy(shared);
    UiHarness::Step();
    EXPECT_FALSE(graphHandle);
    EXPECT_TRUE(arcHandle);
    EXPECT_EQ(Renderer::BuildFrame().vertices.size(), 4u * 2);

    // Made again on next use, with the default order until set.
    EXPECT_NE(LineKit::SharedCanvas(), nullptr);
    EXPECT_EQ(LineKit::SharedSortingOrder(), 0);
    LineKit::SetSharedSortingOrder(-5);
    EXPECT_EQ(LineKit::SharedCanvas()->GetComponent<Canvas>()->sortingOrder(), -5);
}

TEST_F(LineKitTest, ASegmentIsACapsuleOfItsWidthAlongItsPoints) {
    Line2D* line = LineKit::MakeLine("Tick", {{100, 100}, {100, 160}}, 4);
    line->Draw();
    const DrawList& list = Renderer::BuildFrame();
    ASSERT_EQ(list.vertices.size(), 4u);
    float xMin = 1e9f, xMax = -1e9f, yMin = 1e9f, yMax = -1e9f;
    for (const auto& v : list.vertices) {
        xMin = std::min(xMin, v.x), xMax = std::max(xMax, v.x);
        yMin = std::min(yMin, v.y), yMax = std::max(yMax, v.y);
        EXPECT_FLOAT_EQ(v.radius, 2);
        EXPECT_FLOAT_EQ(v.halfHeight, 2);   // across: half the width
        EXPECT_FLOAT_EQ(v.halfWidth, 32);   // along: half the length plus the round caps
    }
    EXPECT_FLOAT_EQ(xMin, 97);  // 2 px half width + 1 px of smoothing
    EXPECT_FLOAT_EQ(xMax, 103);
    EXPECT_FLOAT_EQ(yMin, 100 - 3);
    EXPECT_FLOAT_EQ(yMax, 160 + 3);

    // Drawn lines keep their place on the canvas when the window grows.
    Screen::SetSize(2560, 1440);
    const DrawList& big = Renderer::BuildFrame();
    ASSERT_EQ(big.vertices.size(), 4u);
    float bx = 1e9f;
    for (const auto& v : big.vertices) bx = std::min(bx, v.x);
    EXPECT_FLOAT_EQ(bx, 2 * 100 - 2 - 1);
}

}  // namespace
