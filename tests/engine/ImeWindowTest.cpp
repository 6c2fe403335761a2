// An input method composing into the fields of a real window: its editing
// events come as the window system sends them (SDL's plain and extended
// editing events, typed text, clicks and keys, the window's focus) through the
// window's event path, while listeners destroy and rebuild the field being
// composed into and the focus moves on. It runs only under the gl test (Xvfb).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/InputField.h"
#include "engine/Render.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/UiHarness.h"
#include "support/EngineTest.h"
#include "UiSupport.h"
#ifdef VELMORA_HAS_SDL
#include <SDL.h>

#include "engine/sdl/SdlPlatform.h"
#include "support/GlWindow.h"
#endif

using namespace engine;

namespace {

#ifdef VELMORA_HAS_SDL

class ImeWindowTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (!gltest::Enabled()) GTEST_SKIP() << "runs under the gl test (Xvfb) only";
        ASSERT_TRUE(gltest::OpenWindow()) << "no window under the gl test";
        canvas_ = uitest::MakeCanvas()->handle();
    }
    void TearDown() override {
        EngineTest::TearDown();
        sdl::Window::Close();
    }

    // A field "Canvas/<name>" at `y`, its text in "Canvas/<name>/Text".
    InputField* MakeField(const std::string& name, float y) {
        Image* box = uitest::MakePanel(canvas_.get(), name, {0, y}, {600, 60});
        auto* field = box->gameObject().AddComponent<InputField>();
        auto* text = GameObject::CreateUI("Text", &box->transform())->AddComponent<Text>();
        text->rectTransform()->Stretch();
        text->SetColor(Color::black());
        field->SetTextComponent(text);
        return field;
    }

    // Frames as the window runs them: its events read, a frame stepped and drawn.
    static void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            sdl::Window::PumpEvents();
            Runtime::Step(1.0 / 30.0);
            Renderer::RenderFrame();
            sdl::Window::Present();
        }
    }
    static void PushComposition(const std::string& text, int start) {
        SDL_Event e{};
        e.type = SDL_TEXTEDITING;
        SDL_strlcpy(e.edit.text, text.c_str(), sizeof(e.edit.text));
        e.edit.start = start;
        e.edit.length = 0;
        SDL_PushEvent(&e);
    }
    // A composition longer than the plain event holds: the text is the receiver's to free.
    static void PushLongComposition(const std::string& text, int start) {
        SDL_Event e{};
        e.type = SDL_TEXTEDITING_EXT;
        e.editExt.text = SDL_strdup(text.c_str());
        e.editExt.start = start;
        SDL_PushEvent(&e);
    }
    static void PushTyped(const std::string& text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, text.c_str(), sizeof(e.text.text));
        SDL_PushEvent(&e);
    }
    static void PushKey(SDL_Keycode key) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.key.keysym.sym = key;
            SDL_PushEvent(&e);
        }
    }
    // A click where the object is drawn (window points from the upper left),
    // pressed in one frame and let go in the next.
    static void Click(const GameObject& object) {
        const Vector2 at = UiHarness::CenterOf(object);
        const int x = static_cast<int>(at.x), y = Screen::height() - static_cast<int>(at.y);
        SDL_Event move{};
        move.type = SDL_MOUSEMOTION;
        move.motion.x = x;
        move.motion.y = y;
        SDL_PushEvent(&move);
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = x;
            e.button.y = y;
            SDL_PushEvent(&e);
            Frames();
        }
    }
    static void PushWindowFocus(bool gained) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&e);
    }

    Handle<GameObject> canvas_;
};

TEST_F(ImeWindowTest, CompositionsReachTheFieldWhileItsListenersRebuildItAndTheFocusMoves) {
    InputField* first = MakeField("First", 120);
    MakeField("Second", -120);
    Frames(2);
    Click(first->gameObject());
    ASSERT_TRUE(first->isFocused());
    PushTyped("東京");
    PushComposition("きょう", 2);
    Frames();
    EXPECT_EQ(first->text(), "東京");
    EXPECT_EQ(UiHarness::TextOf("Canvas/First/Text"), "東京きょう");

    // Longer than the plain event: whole, and freed once read.
    const std::string longer = "とうきょうとちよだくまるのうちいちちょうめ";
    PushLongComposition(longer, 3);
    Frames();
    EXPECT_EQ(UiHarness::TextOf("Canvas/First/Text"), "東京" + longer);

    // Every change destroys the field shown and builds a new one in its
    // place, focused, with the text so far; the composition goes on meanwhile.
    int rebuilt = 0;
    Handle<GameObject> shown = first->gameObject().handle();
    std::function<void(InputField&)> rebuildOnChange = [&](InputField& field) {
        field.onValueChanged.AddListener([&](const std::string& text) {
            if (GameObject* o = shown.get()) GameObject::Destroy(o);
            InputField* next = MakeField("First", 120);
            shown = next->gameObject().handle();
            next->SetTextWithoutNotify(text);
            next->ActivateInputField();
            rebuildOnChange(*next);
            ++rebuilt;
        });
    };
    rebuildOnChange(*first);
    PushTyped("駅");
    Frames();
    PushComposition("まえ", 1);
    PushKey(SDLK_BACKSPACE);
    Frames(2);
    // In one frame: typed text, and a key whose change rebuilds the field
    // first; the field given up still takes the text, and its change builds
    // the field that stays.
    PushTyped("前");
    PushKey(SDLK_BACKSPACE);
    PushComposition("まえに", 3);
    Frames(3);
    EXPECT_EQ(rebuilt, 4);
    InputField* now = UiHarness::Find("Canvas/First")->GetComponent<InputField>();
    ASSERT_NE(now, nullptr);
    EXPECT_TRUE(now->isFocused());
    EXPECT_EQ(now->text(), "東前");
    EXPECT_EQ(UiHarness::TextOf("Canvas/First/Text"), "東前まえに");

    // The focus moves on to the second field while a composition is open; its
    // end of the edit takes the field away, in the frame the method types.
    GameObject* second = UiHarness::Find("Canvas/Second");
    ASSERT_NE(second, nullptr);
    auto* secondField = second->GetComponent<InputField>();
    secondField->onEndEdit.AddListener([second](const std::string&) { GameObject::Destroy(second); });
    PushComposition("よこ", 2);
    Click(*second);
    EXPECT_TRUE(secondField->isFocused());
    EXPECT_FALSE(UiHarness::Find("Canvas/First")->GetComponent<InputField>()->isFocused());
    PushComposition("よこはま", 4);
    PushTyped("横浜");
    PushKey(SDLK_RETURN);
    PushComposition("か", 1);
    Frames(2);
    EXPECT_EQ(UiHarness::Find("Canvas/Second"), nullptr);

    // The window loses and regains its focus while the method composes into the first field.
    Click(*UiHarness::Find("Canvas/First"));
    PushComposition("ゆき", 2);
    PushWindowFocus(false);
    Frames();
    PushWindowFocus(true);
    PushComposition("", 0);
    Frames(2);
    InputField* last = UiHarness::Find("Canvas/First")->GetComponent<InputField>();
    EXPECT_EQ(UiHarness::TextOf("Canvas/First/Text"), last->text());
}

#endif

}  // namespace
