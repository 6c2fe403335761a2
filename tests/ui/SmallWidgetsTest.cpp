// The small widgets screens use: gauge, dial, countdown, slide-in, card flip,
// wind arrow, type details and the web page holder, driven with a manual clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/UiHarness.h"
#include "engine/UiSupport.h"
#include "engine/WebView.h"
#include "state/GlobalRegistry.h"
#include "support/OpenedUrls.h"
#include "ui/ChildSetToggle.h"
#include "ui/ClockDial.h"
#include "ui/LabelFitter.h"
#include "ui/LocalisedLabelSet.h"
#include "ui/LookAtHelper.h"
#include "ui/RepeatingBlinker.h"
#include "ui/SlideInPanel.h"
#include "ui/Spinner.h"
#include "ui/UiFixture.h"
#include "ui/UiKit.h"
#include "ui/WebPageView.h"

using engine::GameObject;
using engine::UiHarness;
using engine::Vector2;

namespace {

// Stands in for the tutorial: counts the advances it is sent.
class TutorialProbe : public engine::Behaviour {
public:
    // Starts at 0 and rises by one for each ShowStep received, so a test can tell one advance from
    // none or from a repeated one.
    int shown = 0;
    void ShowStep() { ++shown; }
    // The table is built once, on first use, and shared by all probes. Including the base table
    // keeps the messages of Behaviour working next to ShowStep, which is found by its name.
    const engine::MessageTable& Messages() const override {
        static const engine::MessageTable table = engine::MessageTable::For<TutorialProbe>()
                                                      .Include(Behaviour::Messages())
                                                      .On("ShowStep", &TutorialProbe::ShowStep);
        return table;
    }
};

// Fixture that gives each test a canvas to hang its widgets on, as they are built by hand here and
// not loaded from prefabs.
class SmallWidgetsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = uitest::MakeCanvas("Screen");
    }
    // Makes a 100 by 100 object centred on its parent, or on the canvas when no parent is given.
    // Tests that need another shape place it again afterwards.
    GameObject* Node(const std::string& name, GameObject* parent = nullptr) {
        GameObject* o = GameObject::CreateUI(name, &(parent ? parent : canvas)->transform());
        o->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
        return o;
    }
    GameObject* canvas = nullptr;
};

TEST_F(SmallWidgetsTest, GaugeFillsItsFractionFromTheLeftHeldToTheRange) {
    LabelFitter* gauge = LabelFitter::Build(*Node("Gauge"));
    // The plate is 208 by 28 with a border of 4 on each side, which leaves 208 - 8 = 200 by 28 - 8
    // = 20 for the inner part.
    gauge->Configure(0.25f, 4, {0, 1, 0, 1}, {1, 1, 1, 1}, {0, 0, 0, 1}, {208, 28}, {10, 20});
    EXPECT_FLOAT_EQ(gauge->innerWidth, 200);
    EXPECT_FLOAT_EQ(gauge->innerHeight, 20);
    // The mask begins at the inner plate's left edge.
    const auto innerLeft = gauge->inner->rectTransform()->GetWorldCorners()[0];
    const auto maskLeft = gauge->mask->GetWorldCorners()[0];
    EXPECT_FLOAT_EQ(maskLeft.x, innerLeft.x);
    EXPECT_FLOAT_EQ(maskLeft.y, innerLeft.y);
    struct Case {
        float fraction, width;
    };
    // The mask's width is the fraction of 200: 0.25 gives 50. Fractions outside 0 to 1 are held to
    // the ends, so 1.5 gives 200 and -0.2 gives 0.
    for (const Case c : {Case{0.25f, 50}, Case{1.5f, 200}, Case{-0.2f, 0}, Case{1, 200}}) {
        gauge->SetFraction(c.fraction);
        EXPECT_FLOAT_EQ(gauge->mask->size().x, c.width) << c.fraction;
        EXPECT_FLOAT_EQ(gauge->mask->size().y, 20);
    }
}

// Builds a dial from loose parts and checks its date, its hand and its progress bar in turn, then
// the spinner, which turns by the same rule.
TEST_F(SmallWidgetsTest, DialShowsTheGameDateAndTurnsClockwise) {
    GameObject* dial = Node("Dial");
    auto* clock = dial->AddComponent<ClockDial>();
    clock->hand = &Node("Hand", dial)->transform();
    clock->dateLabel = UiKit::Label(*dial, "Date", "", 20, engine::Color::white());
    GameObject* mask = Node("Mask", dial);
    // The bar is pivoted on its left edge at x = -100, so a smaller width cuts it from the right
    // and leaves the left end in place.
    mask->rectTransform()->Place({0.5f, 0.5f}, {0, 0.5f}, {-100, 0}, {200, 10});
    clock->mask = mask->rectTransform();
    clock->marker = &Node("Marker", dial)->transform();
    clock->startObject = Node("Start", dial);
    clock->startObject->SetActive(false);

    struct Case {
        int month;
        const char* date;
    };
    // Months count from 0 at the first month of 1960. Month 11 is therefore still 1960 / 12, and
    // month 12 begins 1961 / 1.
    for (const Case c : {Case{0, "1960 / 1"}, Case{11, "1960 / 12"}, Case{12, "1961 / 1"}}) {
        gm->currentMonth = c.month;
        UiHarness::Step();
        EXPECT_EQ(clock->dateLabel->text(), c.date);
    }
    // 240 degrees a second, falling, wrapped back to 360 at 0.
    const float before = clock->angle;
    UiHarness::Step(1, 0.1);
    // 240 degrees a second for 0.1 s is 24 degrees.
    EXPECT_NEAR(clock->angle, before - 24, 1e-3f);
    clock->angle = 5;
    UiHarness::Step(1, 0.1);
    // 5 - 24 would be -19. The angle is set to exactly 360 and not to 341, so the overshoot is
    // dropped at the wrap.
    EXPECT_FLOAT_EQ(clock->angle, 360);

    clock->SetProgress(0.5f);
    // Half of the full width of 200. The start object is hidden while there is progress and shown
    // again at 0.
    EXPECT_FLOAT_EQ(clock->mask->sizeDelta().x, 100);
    EXPECT_FLOAT_EQ(clock->marker->localPosition().x, -100 + 100 - 3) << "3 units inside the end of the bar shown";
    EXPECT_FALSE(clock->startObject->activeSelf());
    clock->SetProgress(0);
    EXPECT_TRUE(clock->startObject->activeSelf());

    auto* spinner = Node("Spinner")->AddComponent<Spinner>();
    // The spinner hides its own object here, so the check after Hide looks at that same object.
    spinner->hideTarget = &spinner->gameObject();
    UiHarness::Step(1, 0.1);  // starts at 0 and wraps at once
    EXPECT_FLOAT_EQ(spinner->angle, 360);
    UiHarness::Step(1, 0.1);
    EXPECT_NEAR(spinner->angle, 336, 1e-3f);
    spinner->Hide();
    EXPECT_FALSE(spinner->gameObject().activeSelf());
}

TEST_F(SmallWidgetsTest, CountdownTicksOncePerSecondToZero) {
    auto* countdown = Node("Countdown")->AddComponent<RepeatingBlinker>();
    countdown->label = UiKit::Label(countdown->gameObject(), "Label", "", 20, engine::Color::white());
    countdown->prefix = "Lift-off in ";
    countdown->suffix = " s";
    countdown->endObject = Node("Go");
    countdown->endObject->SetActive(false);
    // 29 frames of 1/30 s come to about 0.97 s, so the count is still at its starting 10. Two more
    // frames pass the full second and bring it to 9.
    UiHarness::Step(29, 1.0 / 30);  // just under a second
    EXPECT_EQ(countdown->count, 10);
    UiHarness::Step(2, 1.0 / 30);
    EXPECT_EQ(countdown->label->text(), "Lift-off in 9 s");
    // Twelve more seconds are longer than the nine left, which shows that the count does not run
    // below 0.
    UiHarness::Step(30 * 12, 1.0 / 30);
    EXPECT_EQ(countdown->count, 0) << "it stops at 0";
    EXPECT_EQ(countdown->label->text(), "Lift-off in 0 s");
    EXPECT_TRUE(countdown->endObject->activeSelf());
}

TEST_F(SmallWidgetsTest, SlideInRollsItsContentUpUntilItsEndIsInView) {
    GameObject* panel = Node("Credits");
    auto* slide = panel->AddComponent<SlideInPanel>();
    GameObject* content = Node("Content", panel);
    // The content hangs from the panel's top edge and is 700 high, so rolling it up raises its
    // anchored y from 0.
    content->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, 0}, {600, 700});
    slide->content = content->rectTransform();
    slide->panel = panel;
    // A first, very short frame lets the panel measure its content before the rolling is timed.
    UiHarness::Step(1, 0.001);
    EXPECT_FLOAT_EQ(slide->contentHeight, 700);
    UiHarness::Step(200, 0.021);  // one step of 3 units each frame
    // 84 is reached after 28 steps of 3. The 200 frames run far beyond that, so the value also
    // shows that the rolling has stopped.
    EXPECT_FLOAT_EQ(content->rectTransform()->anchoredPosition().y, 84) << "700 - 616, in steps of 3";
    EXPECT_FALSE(slide->sliding);
    slide->Close();
    UiHarness::Step();
    EXPECT_EQ(UiHarness::Find("Credits"), nullptr);
}

// Follows one card through a flip that advances the tutorial, a flip that must be ignored, and a
// turn back to the front.
TEST_F(SmallWidgetsTest, CardTurnsOverOnceAndBackAndMovesTheTutorialOn) {
    GameObject* card = Node("Card");
    auto* flip = card->AddComponent<ChildSetToggle>();
    flip->front = Node("Front", card);
    flip->back = Node("Back", card);
    flip->back->SetActive(false);
    flip->button = uitest::MakeButton(canvas, "Next", {0, -200});
    flip->button->SetEnabled(false);
    UiHarness::Step();

    gm->tutorialActive = true;
    gm->tutorialStep = 8;
    auto* tutorial = Node("Tutorial")->AddComponent<TutorialProbe>();
    // The card is given no tutorial of its own; it reaches the probe through this registry handle,
    // so the handle must be set before the flip.
    GlobalRegistry::tutorial = tutorial->handle<engine::Behaviour>();
    flip->FlipWithTutorial();
    EXPECT_EQ(gm->tutorialStep, 9);
    EXPECT_EQ(tutorial->shown, 1);
    EXPECT_TRUE(flip->button->enabled()) << "the tutorial's next step may be taken";
    // Six frames of 0.05 s give the turn 0.3 s, enough to finish before the angle and the visible
    // side are read.
    UiHarness::Step(6, 0.05);
    EXPECT_NEAR(card->transform().localEulerAngles().y, 180, 1e-3f);
    EXPECT_FALSE(flip->front->activeSelf());
    EXPECT_TRUE(flip->back->activeSelf());
    EXPECT_EQ(flip->face, 1);

    flip->Flip();  // the back is up: a flip does nothing
    UiHarness::Step(6, 0.05);
    EXPECT_NEAR(card->transform().localEulerAngles().y, 180, 1e-3f);

    // Flip works from the front only, while Turn also brings the card back from its other side.
    flip->Turn();  // turned back
    UiHarness::Step(6, 0.05);
    EXPECT_NEAR(card->transform().localEulerAngles().y, 0, 1e-3f);
    EXPECT_TRUE(flip->front->activeSelf());
    EXPECT_EQ(flip->face, 0);
}

// The arrow's angle is the wind's heading, measured from +z towards +x, less the aircraft's yaw,
// brought into 0 to 360.
TEST_F(SmallWidgetsTest, WindArrowPointsTheWindRelativeToTheAircraft) {
    struct Case {
        engine::Vector3 wind;
        float aircraftYaw, arrow;
    };
    // A wind along +x heads 90, so a yaw of 30 leaves 60. The fourth wind heads about 10 degrees,
    // and 10 - 350 = -340 comes out as 20. Without wind the arrow stays at 0, whatever the yaw.
    for (const Case c : {Case{{0, 0, 1}, 0, 0}, Case{{1, 0, 0}, 0, 90}, Case{{1, 0, 0}, 30, 60},
                         Case{{0.1763f, 0, 1}, 350, 20}, Case{{0, 0, 0}, 45, 0}}) {
        SCOPED_TRACE(c.aircraftYaw);
        GameObject* aircraft = GameObject::Create("Aircraft");
        aircraft->transform().SetEulerAngles({0, c.aircraftYaw, 0});
        auto* helper = Node("WindCorner")->AddComponent<LookAtHelper>();
        helper->aircraft = aircraft->transform().handle<engine::Transform>();
        // The wind is copied into the function, so the helper does not depend on the loop's
        // variable.
        helper->wind = [w = c.wind] { return w; };
        UiHarness::Step(2);
        // The test never sets an arrow, so the helper has to have made its own by now.
        ASSERT_NE(helper->arrow, nullptr);
        EXPECT_NEAR(helper->arrow->localEulerAngles().z, c.arrow, 0.05f);
        GameObject::Destroy(&helper->gameObject());
        GameObject::Destroy(aircraft);
    }
}

// The three sizes are not shown in field order: sceneValueA is the length, sceneValueC the height
// and sceneValueB the wingspan. Different numbers in each make a swap visible.
TEST_F(SmallWidgetsTest, TypeDetailsShowLengthHeightAndSpan) {
    gm->selection.aircraftType = 0;
    AircraftType& type = gm->aircraftTypes[0];
    type.name = "Aster 410A";
    type.sceneValueA = 44.2f;
    type.sceneValueB = 39.9f;
    type.sceneValueC = 12.9f;
    auto* set = Node("Details")->AddComponent<LocalisedLabelSet>();
    for (size_t i = 0; i < 4; ++i) {
        set->captions[i] = UiKit::Label(set->gameObject(), "Caption", "", 20, engine::Color::white());
        set->values[i] = UiKit::Label(set->gameObject(), "Value", "", 20, engine::Color::white());
    }
    UiHarness::Step();
    set->ShowSelectedType();
    std::vector<std::string> shown;
    for (size_t i = 0; i < 4; ++i) shown.push_back(set->captions[i]->text() + ": " + set->values[i]->text());
    EXPECT_EQ(shown, (std::vector<std::string>{"Aircraft: Aster 410A", "Length: 44.2 m", "Height: 12.9 m",
                                               "Wingspan: 39.9 m"}));
}

// Asks for three pages, of which one exists under the web folder, one does not exist, and one
// exists outside that folder. Just the first may reach the browser.
TEST_F(SmallWidgetsTest, WebPagesGoToOneViewAndOpenInTheBrowser) {
    std::vector<std::string> opened;
    RecordOpenedUrls(opened);
    const std::string assets = testing::TempDir() + "velmora-web-assets";
    std::filesystem::create_directories(assets + "/web/help");
    std::ofstream(assets + "/web/help/index.html") << "<html></html>";
    // This file really exists, so its page is refused for where it lies and not because it is
    // missing.
    std::ofstream(assets + "/secrets.txt") << "not a page";
    const std::string before = engine::Application::assetsPath();
    engine::Application::SetAssetsPath(assets);

    engine::WebView* first = WebPageView::GetView();
    EXPECT_EQ(WebPageView::GetView(), first) << "the view is reused, not added again";
    EXPECT_EQ(UiHarness::Find("WebView")->GetComponents<engine::WebView>().size(), 1u);

    auto* page = Node("Help")->AddComponent<WebPageView>();
    page->pagePath = "help/index.html";
    page->OpenLocalPage();
    page->pagePath = "help/missing.html";
    page->OpenLocalPage();
    page->pagePath = "../secrets.txt";
    page->OpenLocalPage();
    EXPECT_EQ(opened, (std::vector<std::string>{"file://" + assets + "/web/help/index.html"}))
        << "only pages shipped with the game open";

    // The assets path is shared by the whole process, so it is put back for the tests that follow.
    engine::Application::SetAssetsPath(before);
    engine::Application::SetUrlLauncher(nullptr);
}

}  // namespace
