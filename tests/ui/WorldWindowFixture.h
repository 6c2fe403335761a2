#pragma once

// The world and HUD scenes in a real window of a given size, for the picture
// tests under Xvfb (skipped elsewhere): one fixture per suite, parameterised
// by the window's size.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/Screen.h"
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

}  // namespace gltest

#endif
