#pragma once

// The world and HUD scenes in a real window of a given size, for the picture
// tests under Xvfb (skipped elsewhere): one fixture per suite, parameterised
// by the window's size.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <ostream>
#include <vector>

#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/UiHarness.h"
#include "ui/WorldFixture.h"
#include "support/GlWindow.h"

#ifdef VELMORA_HAS_SDL

namespace gltest {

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

// Lets the frames settle, checks that every label fits, and keeps the
// window as `name`-<width>.png in $VELMORA_SCREENSHOT_DIR (the build folder
// under ctest) or the data folder, for a person to look at.
inline void KeepPicture(const std::string& name, int width, int& labels) {
    SCOPED_TRACE(name);
    engine::UiHarness::Step(10);
    ExpectLabelsFit(labels);
    const char* kept = std::getenv("VELMORA_SCREENSHOT_DIR");
    const std::string folder = kept && *kept ? kept : engine::Application::persistentDataPath();
    const std::string file = folder + "/" + name + "-" + std::to_string(width) + ".png";
    ASSERT_TRUE(Shoot(file)) << file;
    std::printf("wrote %s\n", file.c_str());
}

}  // namespace gltest

#endif
