#pragma once

// Pictures of screens drawn by OpenGL in a real window under Xvfb, for the gl
// tests (which set VELMORA_GL_TEST=1): a window of a given size over a started
// world state, frames stepped and the last one written as a PNG file, kept in
// VELMORA_SCREENSHOT_DIR when it is set so that a person can look at it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Render.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "persistence/GameFiles.h"
#include "simulation/NewGameSetup.h"
#include "ui/UiFixture.h"
#ifdef VELMORA_HAS_SDL
#include "engine/sdl/SdlPlatform.h"
#include "support/GlWindow.h"

class GlShotTest : public UiTest {
protected:
    void SetUp() override {
        const char* on = std::getenv("VELMORA_GL_TEST");
        if (!on || std::string(on) != "1") GTEST_SKIP() << "runs under the gl test (Xvfb) only";
    }
    void TearDown() override { CloseWindow(); }

    // Opens the window and starts the world state in it.
    void OpenWindow(int width, int height) {
        CloseWindow();
        engine::sdl::WindowOptions options;
        options.width = width;
        options.height = height;
        options.vsync = false;
        options.allowOffscreen = true;  // it takes pictures: no display needed where SDL draws off screen
        ASSERT_TRUE(engine::sdl::Window::Open(options)) << "no window under the gl test";
        open_ = true;
        const int w = engine::Screen::width(), h = engine::Screen::height();
        UiTest::SetUp();  // resets the engine, the screen size with it
        engine::Screen::SetSize(w, h);
    }

    // Opens the window over a new game that starts in 2000 (seed 7), the tutorial off.
    void OpenWindowOnNewGame(int width, int height) {
        OpenWindow(width, height);
        engine::Random::SeedForTests(7);
        NewGameChoices choices;
        choices.startYear = 2000;
        ASSERT_TRUE(NewGameSetup::Start(*gm, choices));
        gm->tutorialActive = false;
    }

    // Opens the window over the game saved in `file`.
    void OpenWindowOnSave(int width, int height, const char* file) {
        OpenWindow(width, height);
        ASSERT_TRUE(GameFiles::LoadFromFile(file).ok()) << file;
    }

    void CloseWindow() {
        if (!open_) return;
        UiTest::TearDown();
        engine::sdl::Window::Close();
        open_ = false;
    }

    // Where the pictures are kept: $VELMORA_SCREENSHOT_DIR, else the data folder.
    static std::string Folder() {
        const char* dir = std::getenv("VELMORA_SCREENSHOT_DIR");
        return dir && *dir ? dir : engine::Application::persistentDataPath();
    }

    // Steps and draws a few frames and writes the last; the picture read back.
    static std::shared_ptr<engine::Texture2D> Shoot(const std::string& name, int frames = 4) {
        const std::string file = Folder() + "/" + name;
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        for (int i = 0; i < frames; ++i) {
            engine::sdl::Window::PumpEvents();
            engine::Runtime::Step(1.0 / 30.0);
            engine::Renderer::RenderFrame();
            if (i == frames - 1) {
                EXPECT_TRUE(engine::Renderer::SaveScreenshot(file));
            }
            engine::sdl::Window::Present();
        }
        std::printf("wrote %s\n", file.c_str());
        return engine::Texture2D::LoadPng(file);
    }

public:
    // The texts shown under the object in a dark colour (ink on a light face).
    static void DarkTextsBelow(const engine::GameObject& o, std::vector<const engine::Text*>& found) {
        if (!o.activeInHierarchy()) return;
        if (const auto* t = o.GetComponent<engine::Text>()) {
            const engine::Color c = t->color();
            if (!t->text().empty() && c.a > 0 && c.r + c.g + c.b < 1.6f) found.push_back(t);
        }
        for (int i = 0; i < o.transform().childCount(); ++i)
            DarkTextsBelow(o.transform().GetChild(i)->gameObject(), found);
    }

    // Pixels inside an object's rectangle darker than `darkness` (the sum of
    // the three channels): ink on a light face.
    static int InkIn(const engine::Texture2D& png, const engine::GameObject& o, float darkness = 1.2f) {
        const auto c = o.rectTransform()->GetWorldCorners();
        int ink = 0;
        for (int y = static_cast<int>(c[0].y) + 1; y < static_cast<int>(c[2].y) - 1; ++y)
            for (int x = static_cast<int>(c[0].x) + 1; x < static_cast<int>(c[2].x) - 1; ++x) {
                const engine::Color p = png.GetPixel(x, png.height() - 1 - y);
                if (p.r + p.g + p.b < darkness) ++ink;
            }
        return ink;
    }

private:
    bool open_ = false;
};

// A picture test run once for each of the two window sizes (gltest::BothSizes),
// its window open at that size when the test begins.
class SizedGlShotTest : public GlShotTest, public testing::WithParamInterface<gltest::Size> {
protected:
    void SetUp() override {
        GlShotTest::SetUp();
        if (IsSkipped()) return;
        OpenWindow(GetParam().width, GetParam().height);
    }
    // The picture `name` followed by the window's size ("name-1280x720.png").
    std::shared_ptr<engine::Texture2D> Shoot(const std::string& name) {
        return GlShotTest::Shoot(name + "-" + std::to_string(GetParam().width) + "x" +
                                 std::to_string(GetParam().height) + ".png");
    }
};

#endif
