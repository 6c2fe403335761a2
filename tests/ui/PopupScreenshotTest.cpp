// The message window of each kind drawn by OpenGL under Xvfb (the gl test,
// which sets VELMORA_GL_TEST=1; skipped elsewhere), saved as PNG files and
// checked for its plate, its buttons and the ink of its text.
#include <gtest/gtest.h>

#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Render.h"
#include "engine/Runtime.h"
#include "engine/UiHarness.h"
#include "ui/UiFixture.h"
#include "support/GlWindow.h"

using namespace engine;

namespace {

#ifdef VELMORA_HAS_SDL

// GoogleTest calls TearDown even after a skip or a failed assertion in SetUp, so the calls there
// can run without UiTest::SetUp having come before. In a full run the window is opened first and
// closed last, so the scene is built and taken down while it exists.
class PopupScreenshotTest : public UiTest {
protected:
    void SetUp() override {
        if (!gltest::Enabled()) GTEST_SKIP() << "runs under the gl test (Xvfb) only";
        ASSERT_TRUE(gltest::OpenWindow()) << "no window under the gl test";
        UiTest::SetUp();
    }
    void TearDown() override {
        UiTest::TearDown();
        sdl::Window::Close();
    }

    std::shared_ptr<Texture2D> Shoot(const std::string& file) { return gltest::Shoot(file); }
};

struct Rgb {
    int r, g, b;
};
// Takes a point whose y grows upwards and reads a picture whose rows count downwards: with a
// height of 720, y 0 is row 719. There is no range check, so the point must lie inside the
// picture.
Rgb At(const Texture2D& t, const Vector2& p) {
    const int x = static_cast<int>(p.x), y = t.height() - 1 - static_cast<int>(p.y);
    // Four bytes per pixel, row after row: in a picture 100 wide, x 3 of row 2 starts at byte (2 *
    // 100 + 3) * 4 = 812. The fourth byte is not used.
    const auto* px =
        &t.pixels()[(static_cast<size_t>(y) * static_cast<size_t>(t.width()) + static_cast<size_t>(x)) * 4];
    return {px[0], px[1], px[2]};
}
// Weighted brightness in whole numbers from 0 to 255: white gives 255, pure red 76 and pure blue
// 25.
int Luma(Rgb c) { return (c.r * 3 + c.g * 6 + c.b) / 10; }

// Bright pixels (text ink) inside an object's rectangle.
int InkIn(const Texture2D& t, const GameObject& o) {
    const auto c = o.rectTransform()->GetWorldCorners();
    int ink = 0;
    // Leaves out the rim of the rectangle: corners at 10 and 20 give rows 11 to 18.
    for (int y = static_cast<int>(c[0].y) + 1; y < static_cast<int>(c[2].y) - 1; ++y)
        for (int x = static_cast<int>(c[0].x) + 1; x < static_cast<int>(c[2].x) - 1; ++x)
            if (Luma(At(t, {static_cast<float>(x), static_cast<float>(y)})) > 170) ++ink;
    return ink;
}

TEST_F(PopupScreenshotTest, EachKindShowsItsPlateButtonsAndText) {
    struct Case {
        int kind, id;
        const char* button;
        bool redPlate;
    };
    for (const Case c : {Case{1, 4, "Ok", false}, Case{2, 44, "Ok", true}, Case{3, 8, "Yes", false}}) {
        SCOPED_TRACE(c.kind);
        auto* screen = NewScreen("Screen");
        screen->ShowMessage(c.kind, c.id);
        const std::string file = Application::persistentDataPath() + "/popup-kind" + std::to_string(c.kind) + ".png";
        auto png = Shoot(file);
        ASSERT_TRUE(png);
        std::printf("wrote %s\n", file.c_str());

        GameObject* plate = UiHarness::Find("MessagePopup/Window/Plate");
        ASSERT_NE(plate, nullptr);
        const auto corners = plate->rectTransform()->GetWorldCorners();
        // Just inside the left edge and 30 below the middle of the plate.
        const Rgb inside = At(*png, {corners[0].x + 8, (corners[0].y + corners[2].y) * 0.5f - 30});
        if (c.redPlate)
            EXPECT_GT(inside.r, inside.b + 40);
        else
            EXPECT_GT(inside.b, inside.r);
        EXPECT_LT(Luma(inside), 110) << "a dark plate under white text";
        // One pixel in from the top left corner. A square corner would show the plate's own colour
        // here, so a different brightness means that it is cut.
        const Rgb corner = At(*png, {corners[1].x + 1, corners[1].y - 1});
        EXPECT_NE(Luma(corner), Luma(inside)) << "corners cut round";

        const Rgb button =
            At(*png, UiHarness::CenterOf(*UiHarness::Find(std::string("MessagePopup/Window/Plate/") + c.button)) +
                         Vector2{-80, 0});
        EXPECT_GT(button.b, button.r + 100) << "the primary teal button";
        // Ink is brighter than 170 and the plate was found darker than 110, so pixels of that
        // plate colour add nothing to the count.
        EXPECT_GT(InkIn(*png, *UiHarness::Find("MessagePopup/Window/Plate/Message")), 200) << "the message is drawn";
        EXPECT_GT(InkIn(*png, *UiHarness::Find("MessagePopup/Window/Plate/Icon")), 20) << "the icon glyph is drawn";

        // Each kind is looked up by the same path, so this window must be gone before the next one
        // opens.
        screen->CloseDialog();
        Runtime::Step(1.0 / 30.0);
    }
}

#endif

}  // namespace
