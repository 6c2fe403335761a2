// The demo canvas drawn by OpenGL in a real window, read back as a PNG and
// checked pixel by pixel. It runs only under the `gl` test (Xvfb), which sets
// VELMORA_GL_TEST=1; elsewhere it is skipped.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LineKit.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/RectTransform.h"
#include "engine/Render.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/UiDemo.h"
#include "engine/UiHarness.h"
#include "support/EngineTest.h"
#ifdef VELMORA_HAS_SDL
#include "engine/sdl/SdlPlatform.h"
#endif

using namespace engine;

namespace {

#ifdef VELMORA_HAS_SDL

struct Rgb {
    int r, g, b;
};

class Picture {
public:
    explicit Picture(std::shared_ptr<Texture2D> t) : t_(std::move(t)) {}
    int width() const { return t_->width(); }
    int height() const { return t_->height(); }
    // Window pixels, origin at the lower left, as the engine places things.
    Rgb At(float x, float y) const {
        const int px = static_cast<int>(x), py = t_->height() - 1 - static_cast<int>(y);
        const auto* p =
            &t_->pixels()[(static_cast<size_t>(py) * static_cast<size_t>(t_->width()) + static_cast<size_t>(px)) * 4];
        return {p[0], p[1], p[2]};
    }

private:
    std::shared_ptr<Texture2D> t_;
};

bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

int Luma(Rgb c) { return (c.r * 3 + c.g * 6 + c.b) / 10; }

Rect Bounds(const std::string& path) {
    GameObject* o = UiHarness::Find(path);
    EXPECT_NE(o, nullptr) << path;
    if (!o) return {};
    const auto c = o->rectTransform()->GetWorldCorners();
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

// Ink of a label: pixels much darker than its card, and the height they span.
struct Ink {
    int pixels = 0;
    int dark = 0;  // close to the text colour itself
    int rows = 0;
};

Ink InkIn(const Picture& pic, const Rect& r, Rgb paper, Rgb ink) {
    Ink result;
    int top = -1, bottom = -1;
    for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y)
        for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x) {
            const Rgb c = pic.At(static_cast<float>(x), static_cast<float>(y));
            if (Luma(paper) - Luma(c) > 60) {
                ++result.pixels;
                if (Near(c, ink, 40)) ++result.dark;
                if (top < 0 || y > top) top = y;
                if (bottom < 0 || y < bottom) bottom = y;
            }
        }
    result.rows = top < 0 ? 0 : top - bottom + 1;
    return result;
}

class GlScreenshotTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const char* on = std::getenv("VELMORA_GL_TEST");
        if (!on || std::string(on) != "1") GTEST_SKIP() << "runs under the gl test (Xvfb) only";
        sdl::WindowOptions options;
        options.vsync = false;
        options.allowOffscreen = true;  // it takes pictures: no display needed where SDL draws off screen
        ASSERT_TRUE(sdl::Window::Open(options)) << "no window under the gl test";
    }
    void TearDown() override {
        EngineTest::TearDown();  // the scene goes before the backends
        sdl::Window::Close();
    }
};

TEST_F(GlScreenshotTest, DemoCanvasShowsPanelsTextButtonsAndTheGraph) {
    ASSERT_EQ(Screen::width(), 1280);
    ASSERT_EQ(Screen::height(), 720);
    UiDemo::Build();
    UiDemo::PressFirstButton();
    const std::string file = Application::persistentDataPath() + "/demo.png";
    for (int i = 0; i < 3; ++i) {
        sdl::Window::PumpEvents();
        Runtime::Step(1.0 / 30.0);
        Renderer::RenderFrame();
        if (i == 2) {
            ASSERT_TRUE(Renderer::SaveScreenshot(file));
        }
        sdl::Window::Present();
    }
    auto png = Texture2D::LoadPng(file);
    ASSERT_TRUE(png);
    const Picture pic(png);
    ASSERT_EQ(pic.width(), 1280);
    ASSERT_EQ(pic.height(), 720);

    // Panels: flat colours inside, corners cut round.
    const Rgb card{240, 242, 247};
    const Rect textCard = Bounds("Demo/TextCard");
    EXPECT_TRUE(Near(pic.At(textCard.xMax() - 30, textCard.yMin() + 100), card, 3));
    EXPECT_FALSE(Near(pic.At(textCard.xMin() + 1, textCard.yMax() - 2), card, 40)) << "corner not rounded";
    const Rect graphCard = Bounds("Demo/GraphCard");
    EXPECT_TRUE(Near(pic.At(graphCard.xMax() - 12, graphCard.yMax() - 40), {31, 36, 48}, 3));
    const Rgb top = pic.At(4, 716), bottom = pic.At(4, 4);
    EXPECT_GT(Luma(top), Luma(bottom) + 15) << "background gradient";

    // A texture: its four by two blocks, unsmoothed, each 16 pixels square; row 0 is the top.
    const Rect legend = Bounds("Demo/GraphCard/Legend");
    const Rgb yellow{255, 214, 51}, blue{41, 97, 168}, green{46, 143, 92};
    EXPECT_TRUE(Near(pic.At(legend.xMin() + 8, legend.yMax() - 8), yellow, 2));
    EXPECT_TRUE(Near(pic.At(legend.xMin() + 40, legend.yMax() - 8), blue, 2));
    EXPECT_TRUE(Near(pic.At(legend.xMin() + 8, legend.yMin() + 8), green, 2));
    EXPECT_TRUE(Near(pic.At(legend.xMax() - 8, legend.yMin() + 8), yellow, 2));

    // Text in three sizes: dark ink of decreasing height, the larger ones reaching the full ink colour.
    const Rgb inkColour{33, 38, 51};
    const Ink large = InkIn(pic, Bounds("Demo/TextCard/Large"), card, inkColour);
    const Ink medium = InkIn(pic, Bounds("Demo/TextCard/Medium"), card, inkColour);
    const Ink small = InkIn(pic, Bounds("Demo/TextCard/Small"), card, {77, 84, 102});
    EXPECT_GT(large.pixels, 2000);
    EXPECT_GT(medium.pixels, 600);
    EXPECT_GT(small.pixels, 300);
    EXPECT_GT(large.rows, medium.rows);
    EXPECT_GT(large.dark, large.pixels / 2) << "large text is not crisp";
    EXPECT_GT(medium.dark, medium.pixels / 3) << "medium text is not crisp";
    // The small text wraps to two lines (each lower than a line of the medium text) inside its rectangle.
    EXPECT_GT(small.rows, 24);
    EXPECT_LT(small.rows, 2 * medium.rows);
    const Rect smallRect = Bounds("Demo/TextCard/Small");
    EXPECT_EQ(InkIn(pic, {smallRect.xMax(), smallRect.yMin(), 20, smallRect.height}, card, inkColour).pixels, 0);
    EXPECT_EQ(InkIn(pic, {smallRect.xMin(), smallRect.yMin() - 20, smallRect.width, 20}, card, inkColour).pixels, 0);

    // White title on the blue header.
    int white = 0;
    const Rect title = Bounds("Demo/Header/Title");
    for (float y = title.yMin(); y < title.yMax(); ++y)
        for (float x = title.xMin(); x < title.xMin() + 200; ++x) white += Near(pic.At(x, y), {255, 255, 255}, 10);
    EXPECT_GT(white, 800);

    // A button pressed and one not: the pressed one is tinted darker.
    const Rect pressed = Bounds("Demo/PressedButton");
    const Rect normal = Bounds("Demo/Button");
    const Rgb p = pic.At(pressed.xMin() + 20, pressed.center().y);
    const Rgb n = pic.At(normal.xMin() + 20, normal.center().y);
    EXPECT_TRUE(Near(n, {46, 143, 92}, 3));
    EXPECT_TRUE(Near(p, {29, 89, 57}, 4));
    EXPECT_GT(Luma(n), Luma(p) * 13 / 10);

    // The graph: yellow along every segment of the series, white along the axes.
    int segments = 0;
    Transform& lines = UiHarness::Find("Demo/DemoLines")->transform();
    for (int i = 0; i < lines.childCount(); ++i) {
        auto* line = lines.GetChild(i)->gameObject().GetComponent<Line2D>();
        ASSERT_NE(line, nullptr);
        const Vector2 mid = (line->points()[0] + line->points()[1]) * 0.5f;
        bool found = false;
        for (int dy = -2; dy <= 2 && !found; ++dy)
            for (int dx = -2; dx <= 2 && !found; ++dx) {
                const Rgb c = pic.At(mid.x + static_cast<float>(dx), mid.y + static_cast<float>(dy));
                const bool yellow = c.r > 200 && c.g > 170 && c.b < 120;
                const bool whiteish = c.r > 200 && c.g > 200 && c.b > 200;
                found = line->gameObject().name() == "Series" ? yellow : whiteish;
            }
        EXPECT_TRUE(found) << line->gameObject().name() << " " << i << " at " << mid.x << "," << mid.y;
        segments += line->gameObject().name() == "Series";
    }
    EXPECT_EQ(segments, 23);
}

// A frame draws again only where it changed (over the clear colour, or over a
// copy of what the cameras drew): the picture must be the one the frame
// drawn whole gives, pixel for pixel.
TEST_F(GlScreenshotTest, AFrameDrawnInPartIsTheFrameDrawnWhole) {
    GameObject* demo = UiDemo::Build();
    UiHarness::Find("Demo/Background")->SetActive(false);  // what is behind the UI shows around the cards
    // A label straight over what is behind the UI, and one on a card.
    GameObject* note = GameObject::CreateUI("Note", &demo->transform());
    note->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -300}, {600, 60});
    Text* noteText = note->AddComponent<Text>();
    noteText->SetFontSize(30);
    noteText->SetColor(Color::white());
    auto pixels = [](const char* what) {
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(Renderer::backend().ReadPixels(rgba, w, h)) << what;
        return rgba;
    };
    auto frame = [] {
        sdl::Window::PumpEvents();
        Runtime::Step(1.0 / 30.0);
        Renderer::RenderFrame();
        sdl::Window::Present();
    };
    // The clear colour a shade apart and back: the same frame, drawn whole.
    auto whole = [&] {
        const Color clear = Renderer::lastFrame().clearColor;
        Renderer::SetClearColor({clear.r, clear.g, clear.b + 1.0f / 255, clear.a});
        frame();
        Renderer::SetClearColor(clear);
        frame();
    };
    for (const bool withCamera : {false, true}) {
        SCOPED_TRACE(withCamera ? "over a camera's picture" : "over the clear colour");
        if (withCamera) {
            GameObject* eye = GameObject::Create("Main Camera");
            eye->SetTag(Camera::kMainCameraTag);
            eye->transform().SetPosition({0, 0, -3});
            eye->AddComponent<Camera>();
            GameObject* box = GameObject::Create("Box");
            auto* renderer = box->AddComponent<MeshRenderer>();
            renderer->SetMesh(Mesh::Cylinder(0.8f, 1.5f, 16));
            renderer->SetSharedMaterial(std::make_shared<Material>());
        }
        for (int i = 0; i < 3; ++i) frame();
        // Twice: the first change over a camera's picture that stayed the
        // same draws everything once more and keeps that picture apart.
        Text* large = UiHarness::Find("Demo/TextCard/Large")->GetComponent<Text>();
        large->SetText("Changed");
        noteText->SetText("A note");
        frame();
        const FrameSummary before = Renderer::lastFrame().summary;
        large->SetText("Changed again");
        noteText->SetText("Another note, longer");
        UiHarness::Find("Demo/TextCard")->GetComponent<Image>()->SetColor({0.9f, 0.95f, 1, 1});
        frame();
        const FrameDamage damage = CompareFrames(before, Renderer::lastFrame().summary);
        ASSERT_FALSE(damage.everything);
        ASSERT_FALSE(damage.rects.empty());
        const std::vector<std::uint8_t> inPart = pixels("in part");
        whole();
        EXPECT_TRUE(inPart == pixels("whole"));
    }
}

TEST_F(GlScreenshotTest, SoundPlaysOnTheDummyDeviceAndEnds) {
    ASSERT_TRUE(Audio::hasDevice()) << "SDL_AUDIODRIVER=dummy should give a device";
    std::vector<float> tone(4410);
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.2f * std::sin(static_cast<float>(i) * 0.06f);
    auto clip = std::make_shared<AudioClip>("tone", tone, 1, 44100);  // 0.1 s
    GameObject* o = GameObject::Create("Speaker");
    auto* source = o->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(clip, 0.5f);
    Runtime::StepFrames(6, 0.05);  // 0.3 s: the loop goes round
    EXPECT_TRUE(source->isPlaying());
    source->Pause();
    source->UnPause();
    source->SetTime(0.05f);
    source->SetLoop(false);
    Runtime::StepFrames(4, 0.05);
    EXPECT_FALSE(source->isPlaying());
    GameObject::Destroy(o);
    Runtime::Step(0.05);
}

#endif

}  // namespace
