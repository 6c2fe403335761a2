#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CanvasGroup.h"
#include "engine/EventSystem.h"
#include "engine/Clipboard.h"
#include "engine/InputField.h"
#include "engine/Resources.h"
#include "engine/ScrollRect.h"
#include "engine/Slider.h"
#include "engine/Toggle.h"
#include "engine/UiHarness.h"
#include "support/EngineTest.h"
#include "UiSupport.h"

using namespace engine;
using uitest::MakeButton;
using uitest::MakeCanvas;
using uitest::MakePanel;

namespace {

class WidgetTest : public EngineTest {};

// A 400 x 300 viewport at the canvas centre holding a 400 x 1000 content, top aligned.
struct ScrollFixture {
    ScrollRect* scroll;
    RectTransform* content;
    explicit ScrollFixture(float contentHeight = 1000) {
        GameObject* canvas = MakeCanvas();
        Image* view = MakePanel(canvas, "View", {0, 0}, {400, 300});
        view->gameObject().AddComponent<Mask>();
        scroll = view->gameObject().AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        GameObject* c = GameObject::CreateUI("Content", &view->transform());
        content = c->rectTransform();
        content->Place({0.5f, 1}, {0.5f, 1}, {0, 0}, {400, contentHeight});
        scroll->SetContent(content);
    }
};

TEST_F(WidgetTest, ScrollViewDragsClampsAtBothEndsAndGlides) {
    ScrollFixture f;
    f.scroll->SetInertia(false);
    const Vector2 mid{640, 360};
    UiHarness::Drag(mid, mid + Vector2{0, 200});  // drag up: content moves up
    EXPECT_NEAR(f.content->anchoredPosition().y, 200, 0.01);
    EXPECT_NEAR(f.scroll->verticalNormalizedPosition(), 1 - 200.0f / 700, 1e-4);

    UiHarness::Drag(mid, mid + Vector2{0, 2000});  // far past the bottom end
    EXPECT_NEAR(f.content->anchoredPosition().y, 700, 0.01);
    UiHarness::Step(30);
    EXPECT_NEAR(f.content->anchoredPosition().y, 700, 0.01);  // the glide stops at the edge
    UiHarness::Drag(mid, mid - Vector2{0, 2000});  // and past the top
    EXPECT_NEAR(f.content->anchoredPosition().y, 0, 0.01);

    // A quick flick keeps moving after the release, slower and slower, and stops.
    f.scroll->SetInertia(true);
    UiHarness::Drag(mid, mid + Vector2{0, 60}, 2);
    const float released = f.content->anchoredPosition().y;
    UiHarness::Step(3);
    const float later = f.content->anchoredPosition().y;
    EXPECT_GT(later, released);
    UiHarness::Step(120);
    EXPECT_EQ(f.scroll->velocity(), Vector2{});
    EXPECT_LE(f.content->anchoredPosition().y, 700.01f);

    UiHarness::Wheel(mid, -2);  // two notches down
    const float afterWheel = f.content->anchoredPosition().y;
    UiHarness::Wheel(mid, 100);  // far up: clamped at the top
    EXPECT_NEAR(f.content->anchoredPosition().y, 0, 0.01);
    EXPECT_GT(afterWheel, 0);
}

TEST_F(WidgetTest, ShortContentStaysAtTheTopAndDraggingAButtonInsideCancelsItsClick) {
    ScrollFixture f(200);
    UiHarness::Drag({640, 360}, {640, 500});
    EXPECT_NEAR(f.content->anchoredPosition().y, 0, 0.01);

    ScrollFixture g;
    int clicks = 0;
    GameObject* content = &g.content->gameObject();
    Button* row = MakeButton(content, "Row", {0, 0}, {400, 80}, &clicks);
    row->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, 0}, {400, 80});
    const Vector2 rowCentre = UiHarness::CenterOf(row->gameObject());
    UiHarness::ClickAt(rowCentre);
    EXPECT_EQ(clicks, 1);
    UiHarness::Drag(rowCentre, rowCentre + Vector2{0, 50});
    EXPECT_EQ(clicks, 1);  // the drag took the pointer
    EXPECT_GT(g.content->anchoredPosition().y, 40);
}

TEST_F(WidgetTest, MaskClipsThePointerToItsRectangle) {
    ScrollFixture f;
    int clicks = 0;
    Button* below = MakeButton(&f.content->gameObject(), "Hidden", {0, 0}, {400, 80}, &clicks);
    below->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -400}, {400, 80});  // below the viewport's bottom
    // Under the pointer but outside the mask: not hit. The canvas behind gets nothing either.
    const Vector2 p = UiHarness::CenterOf(below->gameObject());
    UiHarness::ClickAt(p);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(EventSystem::RaycastAll(p).empty());
}

TEST_F(WidgetTest, TogglesInAGroupKeepOneOn) {
    GameObject* canvas = MakeCanvas();
    auto* group = canvas->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> events;
    for (int i = 0; i < 3; ++i) {
        std::string name = "T";  // not "T" + to_string: GCC 12 at -O3 warns falsely on it (-Wrestrict)
        name += std::to_string(i);
        Image* box = MakePanel(canvas, name, {-300.0f + 300.0f * i, 0}, {100, 100});
        auto* t = box->gameObject().AddComponent<Toggle>();
        Image* check = MakePanel(&box->gameObject(), "Check", {0, 0}, {50, 50});
        t->SetGraphic(check);
        t->SetGroup(group);
        t->onValueChanged.AddListener([&events, i](bool on) { events.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    toggles[0]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(toggles[0]->graphic()->enabled());
    EXPECT_FALSE(toggles[1]->graphic()->enabled());

    UiHarness::Click(toggles[2]->gameObject());
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_FALSE(toggles[0]->graphic()->enabled());
    EXPECT_EQ(events, (std::vector<std::string>{"0-", "2+"}));

    UiHarness::Click(toggles[2]->gameObject());  // the one that is on stays on
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[2]});
    group->SetAllowSwitchOff(true);
    UiHarness::Click(toggles[2]->gameObject());
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetTest, SliderFollowsThePointerAndSetsWithoutNotifying) {
    GameObject* canvas = MakeCanvas();
    Image* track = MakePanel(canvas, "Slider", {0, 0}, {500, 40});
    auto* slider = track->gameObject().AddComponent<Slider>();
    Image* fill = MakePanel(&track->gameObject(), "Fill", {0, 0}, {0, 0});
    fill->rectTransform()->SetAnchors({0, 0}, {0, 1});
    fill->rectTransform()->SetSizeDelta({0, 0});
    slider->SetFillRect(fill->rectTransform());
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    std::vector<float> changes;
    slider->onValueChanged.AddListener([&changes](float v) { changes.push_back(v); });

    slider->SetValueWithoutNotify(4);
    EXPECT_EQ(slider->value(), 4);
    EXPECT_TRUE(changes.empty());
    EXPECT_FLOAT_EQ(fill->rectTransform()->size().x, 200);

    UiHarness::ClickAt({640 + 150, 360});  // 3/4 of the way: 7.5 rounds to 8
    EXPECT_EQ(slider->value(), 8);
    UiHarness::Drag({640, 360}, {640 - 1000, 360});  // past the left end
    EXPECT_EQ(slider->value(), 0);
    slider->SetValue(25);
    EXPECT_EQ(slider->value(), 10);
    EXPECT_EQ(changes, (std::vector<float>{8, 5, 1, 0, 10}));
}

TEST_F(WidgetTest, InputFieldTypesWithinItsLimitAndValidation) {
    GameObject* canvas = MakeCanvas();
    Image* box = MakePanel(canvas, "Name", {0, 0}, {400, 50});
    auto* field = box->gameObject().AddComponent<InputField>();
    GameObject* label = GameObject::CreateUI("Text", &box->transform());
    label->rectTransform()->Stretch(8);
    field->SetTextComponent(label->AddComponent<Text>());
    GameObject* hint = GameObject::CreateUI("Placeholder", &box->transform());
    field->SetPlaceholder(hint->AddComponent<Text>());
    field->SetCharacterLimit(6);
    field->onValidateInput = [](const std::string&, int, char32_t c) -> char32_t { return c == U'|' ? 0 : c; };
    std::vector<std::string> edits, ends;
    field->onValueChanged.AddListener([&edits](const std::string& s) { edits.push_back(s); });
    field->onEndEdit.AddListener([&ends](const std::string& s) { ends.push_back(s); });

    EXPECT_TRUE(field->placeholder()->enabled());
    ASSERT_TRUE(UiHarness::Type("Canvas/Name", "Ab|cdéfgh"));
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->text(), "Abcdéf");  // the bar refused, then cut at six characters
    EXPECT_EQ(UiHarness::TextOf("Canvas/Name/Text"), "Abcdéf");
    EXPECT_FALSE(field->placeholder()->enabled());
    EXPECT_EQ(edits, (std::vector<std::string>{"Abcdéf"}));

    UiHarness::PressKey(KeyCode::Left);
    UiHarness::PressKey(KeyCode::Backspace);  // removes the é before the caret
    EXPECT_EQ(field->text(), "Abcdf");
    UiHarness::PressKey(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Abcdf"}));

    // Typing goes nowhere once the field lost focus; a click elsewhere ends an edit too.
    Input::QueueText("zz");
    UiHarness::Step();
    EXPECT_EQ(field->text(), "Abcdf");
    UiHarness::Type("Canvas/Name", "x");
    UiHarness::ClickAt({10, 10});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends.back(), "Abcdfx");
}

TEST_F(WidgetTest, InputFieldPastesTheFirstLineOfTheClipboardThroughItsChecks) {
    GameObject* canvas = MakeCanvas();
    Image* box = MakePanel(canvas, "Name", {0, 0}, {400, 50});
    auto* field = box->gameObject().AddComponent<InputField>();
    field->SetCharacterLimit(8);
    field->onValidateInput = [](const std::string&, int, char32_t c) -> char32_t { return c == U'|' ? 0 : c; };
    ASSERT_TRUE(UiHarness::Type("Canvas/Name", "Ai"));
    Clipboard::SetText("r Ü|ber\nsecond line");

    UiHarness::PressKey(KeyCode::V);  // without Ctrl only a key
    EXPECT_EQ(field->text(), "Ai");
    Input::QueueKey(KeyCode::LeftControl, true);
    UiHarness::PressKey(KeyCode::V);
    Input::QueueKey(KeyCode::LeftControl, false);
    UiHarness::Step();
    EXPECT_EQ(field->text(), "Air Über");  // the bar refused, the second line left out, within the limit
    EXPECT_EQ(field->caretPosition(), 8);
}

// What an input method composes shows at the caret while the field is
// focused, and is no part of the text until the method types it.
// A field "Canvas/Name" showing its text in "Canvas/Name/Text".
InputField* MakeNameField() {
    Image* box = MakePanel(MakeCanvas(), "Name", {0, 0}, {400, 50});
    auto* field = box->gameObject().AddComponent<InputField>();
    field->SetTextComponent(GameObject::CreateUI("Text", &box->transform())->AddComponent<Text>());
    return field;
}

TEST_F(WidgetTest, InputFieldPreviewsTheCompositionAtItsCaretUntilItIsTyped) {
    InputField* field = MakeNameField();
    std::vector<std::string> edits;
    field->onValueChanged.AddListener([&edits](const std::string& s) { edits.push_back(s); });
    ASSERT_TRUE(UiHarness::Type("Canvas/Name", "東京"));
    UiHarness::PressKey(KeyCode::Left);  // the caret between the two

    struct Step {
        const char* composing;
        int cursor;
        const char* shown;
    };
    for (const Step& step : {Step{"k", 1, "東k京"}, Step{"き", 1, "東き京"}, Step{"きょう", 2, "東きょう京"},
                             Step{"", 0, "東京"}}) {
        Input::QueueComposition(step.composing, step.cursor);
        UiHarness::Step();
        EXPECT_EQ(UiHarness::TextOf("Canvas/Name/Text"), step.shown) << step.composing;
        EXPECT_EQ(field->text(), "東京") << "a preview only";
    }
    EXPECT_EQ(edits.size(), 1u) << "composing changes nothing";

    // The method types what it composed: the text takes it, the preview goes.
    Input::QueueComposition("きょう", 3);
    UiHarness::Step();
    Input::QueueText("今日");
    UiHarness::Step();
    EXPECT_EQ(field->text(), "東今日京");
    EXPECT_EQ(UiHarness::TextOf("Canvas/Name/Text"), "東今日京");
    EXPECT_EQ(field->caretPosition(), 3);
    EXPECT_TRUE(Input::compositionString().empty());

    // A composition still open when the edit ends leaves the field's own text.
    Input::QueueComposition("あ", 1);
    UiHarness::Step();
    EXPECT_EQ(UiHarness::TextOf("Canvas/Name/Text"), "東今日あ京");
    UiHarness::PressKey(KeyCode::Return);
    EXPECT_EQ(UiHarness::TextOf("Canvas/Name/Text"), "東今日京");
    Input::QueueComposition("", 0);
    UiHarness::Step();
}

// A field whose listeners rebuild the screen from inside its own events, while
// the input method composes: the edit sees only what is still there.
TEST_F(WidgetTest, AFieldDestroyedOrRewrittenByItsOwnListenersEditsNothingStale) {
    InputField* field = MakeNameField();
    GameObject* box = &field->gameObject();
    GameObject* label = &field->textComponent()->gameObject();
    field->SetCharacterLimit(4);
    // Every change is cut back to one character; the end of the edit takes the field away.
    field->onValueChanged.AddListener([field](const std::string& s) {
        if (s.size() > 1) field->SetTextWithoutNotify(s.substr(0, 1));
    });
    field->onEndEdit.AddListener([label, box](const std::string&) {
        GameObject::Destroy(label);
        GameObject::Destroy(box);
    });
    ASSERT_TRUE(UiHarness::Type("Canvas/Name", "abc"));
    Input::QueueComposition("xyz", 3);
    Input::QueueKey(KeyCode::Backspace, true);
    Input::QueueKey(KeyCode::Backspace, false);
    UiHarness::Step(2);
    EXPECT_EQ(field->text(), "");
    Input::QueueText("q");
    Input::QueueKey(KeyCode::Return, true);
    Input::QueueKey(KeyCode::Return, false);
    UiHarness::Step(3);
    EXPECT_EQ(UiHarness::Find("Canvas/Name"), nullptr);
    Input::QueueComposition("", 0);
    UiHarness::Step();
}

TEST_F(WidgetTest, HarnessOpensAPrefabAndReadsItsTexts) {
    Resources::RegisterPrefab("test/Dialog", [] {
        GameObject* root = MakeCanvas("Dialog");
        MakeButton(root, "Ok", {0, -100});
        GameObject* title = GameObject::CreateUI("Title", &root->transform());
        title->AddComponent<Text>()->SetText("Hello");
        return root;
    });
    GameObject* dialog = UiHarness::Open("test/Dialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(UiHarness::TextOf("Dialog/Title"), "Hello");
    int clicks = 0;
    UiHarness::Find("Dialog/Ok")->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    EXPECT_TRUE(UiHarness::Click("Dialog/Ok"));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(UiHarness::Click("Dialog/Missing"));
}

}  // namespace
