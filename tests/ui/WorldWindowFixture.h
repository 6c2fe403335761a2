#pragma once

// The world and HUD scenes in a real window of a given size, for the picture
// tests under Xvfb (skipped elsewhere): one fixture per suite, parameterised
// by the window's size.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "ui/WorldFixture.h"
#include "support/GlWindow.h"

#ifdef VELMORA_HAS_SDL

namespace gltest {

struct Size {
    int width, height;
};
inline void PrintTo(const Size& s, std::ostream* os) { *os << s.width << "x" << s.height; }

class WorldWindowTest : public WorldTest, public testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        if (!Enabled()) GTEST_SKIP() << "runs under the gl test (Xvfb) only";
        ASSERT_TRUE(OpenWindow(GetParam().width, GetParam().height)) << "no window under the gl test";
        WorldTest::SetUp();
        // The engine's reset puts the headless screen size back; the window's is this.
        engine::Screen::SetSize(GetParam().width, GetParam().height);
    }
    void TearDown() override {
        WorldTest::TearDown();
        engine::sdl::Window::Close();
    }
};

// Every label drawn fits its box on one line, in the real font at the
// window's scale; the number of labels looked at is added to `labels`.
inline void ExpectLabelsFit(int& labels) {
    using namespace engine;
    for (Canvas* canvas : Canvas::RootsInDrawOrder()) {
        std::vector<Text*> texts;
        std::function<void(Transform&)> walk = [&](Transform& t) {
            if (!t.gameObject().activeInHierarchy()) return;
            if (auto* text = t.gameObject().GetComponent<Text>()) texts.push_back(text);
            for (int i = 0; i < t.childCount(); ++i) walk(*t.GetChild(i));
        };
        walk(canvas->transform());
        for (Text* text : texts) {
            if (text->text().empty()) continue;
            const float scale = Canvas::ScaleFactor();
            const TextLayout layout = text->Layout(scale);
            const Vector2 box = text->rectTransform()->size() * scale;
            EXPECT_EQ(layout.lines.size(), 1u) << text->text() << " wraps";
            EXPECT_LE(layout.width, box.x + 1) << text->text() << " is wider than its box";
            EXPECT_LE(layout.height, box.y + 1) << text->text() << " is taller than its box";
            ++labels;
        }
    }
}

}  // namespace gltest

#endif
