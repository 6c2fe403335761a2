// Where a frame differs from the one drawn before it: the renderer draws
// again only there, so everything that changes what a pixel shows must lie
// inside the damage.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Render.h"
#include "engine/Runtime.h"
#include "engine/UiSupport.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class FrameDamageTest : public EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        Build();
    }
    // Two panels apart, and a half-clear one over the second.
    void Build() {
        canvas = uitest::MakeCanvas();
        left = uitest::MakePanel(canvas, "Left", {-400, 0}, {200, 100}, {0.2f, 0.4f, 0.6f, 1});
        right = uitest::MakePanel(canvas, "Right", {400, 0}, {200, 100});
        over = uitest::MakePanel(canvas, "Over", {450, 0}, {200, 100}, {1, 0, 0, 0.5f});
        Runtime::Step(1.0 / 30.0);
    }
    FrameSummary Frame() { return Renderer::BuildFrame().summary; }
    static Rect Bounds(const Graphic& g) {
        const auto c = g.rectTransform()->GetWorldCorners();
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
    static bool Inside(const Rect& inner, const std::vector<Rect>& rects) {
        for (const Rect& r : rects)
            if (inner.xMin() >= r.xMin() && inner.xMax() <= r.xMax() && inner.yMin() >= r.yMin() &&
                inner.yMax() <= r.yMax())
                return true;
        return false;
    }
    static bool Meets(const Rect& a, const std::vector<Rect>& rects) {
        for (const Rect& r : rects)
            if (Rect::Intersect(a, r).width > 0 && Rect::Intersect(a, r).height > 0) return true;
        return false;
    }

    GameObject* canvas = nullptr;
    Image *left = nullptr, *right = nullptr, *over = nullptr;
};

TEST_F(FrameDamageTest, AFrameThatChangesNothingIsDrawnNowhere) {
    const FrameSummary before = Frame();
    Runtime::Step(1.0 / 30.0);
    EXPECT_TRUE(CompareFrames(before, Frame()).nothing());
}

// What changed, came, went or moved lies inside the damage, before and after;
// what stayed as it was, apart from it, does not.
TEST_F(FrameDamageTest, TheDamageCoversWhatChangedAndNothingApart) {
    const struct Case {
        const char* what;
        std::function<void(FrameDamageTest&)> change;
        std::function<Rect(FrameDamageTest&)> changed;  // where, after the change
        bool rightStays;                                // the right panel is not damaged
    } cases[] = {
        {"a bar filled further",
         [](FrameDamageTest& t) {
             t.left->SetType(Image::Type::Filled);
             t.left->SetFillAmount(0.5f);
         },
         [](FrameDamageTest& t) { return Bounds(*t.left); }, true},
        {"a colour",
         [](FrameDamageTest& t) {
             t.left->SetColor({1, 1, 1, 1});
         },
         [](FrameDamageTest& t) { return Bounds(*t.left); }, true},
        {"a panel gone", [](FrameDamageTest& t) { t.left->gameObject().SetActive(false); },
         [](FrameDamageTest& t) { return Bounds(*t.left); }, true},
        {"a panel moved",
         [](FrameDamageTest& t) {
             t.left->rectTransform()->SetAnchoredPosition({-300, 40});
         },
         [](FrameDamageTest& t) { return Bounds(*t.left); }, true},
        // Drawn in the other order, the two overlapping panels change where they overlap.
        {"a panel put under another", [](FrameDamageTest& t) { t.over->transform().SetSiblingIndex(1); },
         [](FrameDamageTest& t) { return Rect::Intersect(Bounds(*t.right), Bounds(*t.over)); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Runtime::ResetForTests();
        Build();
        const Rect before = c.changed(*this);
        const FrameSummary earlier = Frame();
        c.change(*this);
        Runtime::Step(1.0 / 30.0);
        const FrameDamage damage = CompareFrames(earlier, Frame());
        ASSERT_FALSE(damage.everything);
        ASSERT_FALSE(damage.rects.empty());
        EXPECT_TRUE(Inside(before, damage.rects));
        EXPECT_TRUE(Inside(c.changed(*this), damage.rects));
        if (c.rightStays) {
            EXPECT_FALSE(Meets(Bounds(*right), damage.rects));
        }
    }
}

// The window's size or clear colour, or anything a camera draws, changes
// every pixel: the frame is drawn whole.
TEST_F(FrameDamageTest, TheWindowOrACameraChangingDrawsEverything) {
    FrameSummary before = Frame();
    const Color clear = Renderer::lastFrame().clearColor;
    Renderer::SetClearColor({0, 0, 0, 1});
    EXPECT_TRUE(CompareFrames(before, Frame()).everything);
    Renderer::SetClearColor(clear);
    before.width += 1;
    EXPECT_TRUE(CompareFrames(before, Frame()).everything);

    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag(Camera::kMainCameraTag);
    eye->AddComponent<Camera>();
    Runtime::Step(1.0 / 30.0);
    before = Frame();
    EXPECT_TRUE(before.windowCameras);
    EXPECT_TRUE(CompareFrames(before, Frame()).nothing());
    eye->transform().SetPosition({0, 0.5f, -3});
    EXPECT_TRUE(CompareFrames(before, Frame()).everything);
}

// A picture repainted in place shows anew where it is drawn.
TEST_F(FrameDamageTest, ATexturePaintedAgainDamagesWhereItIsShown) {
    auto texture = std::make_shared<Texture2D>(4, 4);
    right->SetSprite(Sprite::FromTexture("Painted", texture));
    Runtime::Step(1.0 / 30.0);
    const FrameSummary before = Frame();
    texture->SetPixel(1, 1, Color(1, 0, 0, 1));
    texture->Apply();
    const FrameDamage damage = CompareFrames(before, Frame());
    EXPECT_TRUE(Inside(Bounds(*right), damage.rects));
    EXPECT_FALSE(Meets(Bounds(*left), damage.rects));
}

}  // namespace
