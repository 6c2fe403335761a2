#pragma once

#ifdef VELMORA_HAS_SDL

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "engine/Render.h"
#include "engine/Runtime.h"
#include "engine/sdl/SdlPlatform.h"

// The window of the picture tests, which run under the gl test (Xvfb, with
// VELMORA_GL_TEST=1) and are skipped elsewhere.
namespace gltest {

// A window's size; the pictures are taken at both of BothSizes.
struct Size {
    int width, height;
};
inline void PrintTo(const Size& s, std::ostream* os) { *os << s.width << "x" << s.height; }
inline auto BothSizes() { return testing::Values(Size{1280, 720}, Size{1920, 1080}); }
// Names of the tests over the sizes: "1280x720", or "1280" by the width alone.
inline std::string SizeName(const testing::TestParamInfo<Size>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}
inline std::string WidthName(const testing::TestParamInfo<Size>& info) { return std::to_string(info.param.width); }

inline bool Enabled() {
    const char* on = std::getenv("VELMORA_GL_TEST");
    return on && std::string(on) == "1";
}

inline bool OpenWindow(int width = 1280, int height = 720) {
    engine::sdl::WindowOptions options;
    options.width = width;
    options.height = height;
    options.vsync = false;
    options.allowOffscreen = true;  // it takes pictures: no display needed where SDL draws off screen
    return engine::sdl::Window::Open(options);
}

// Three frames run and drawn; the last is written to `file` and read back.
inline std::shared_ptr<engine::Texture2D> Shoot(const std::string& file) {
    for (int i = 0; i < 3; ++i) {
        engine::sdl::Window::PumpEvents();
        engine::Runtime::Step(1.0 / 30.0);
        engine::Renderer::RenderFrame();
        if (i == 2) {
            EXPECT_TRUE(engine::Renderer::SaveScreenshot(file));
        }
        engine::sdl::Window::Present();
    }
    return engine::Texture2D::LoadPng(file);
}

}  // namespace gltest

#endif
