// The tutorial walked headless from its offer to its last page at both window
// sizes, pressing at each step only what its ring surrounds (the globe's
// airports through the globe's own pick): every object a step names is found
// on its screen with the ring around it, the text box neither covers it nor
// lies under anything, and the new route's take-off is watched to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/EventSystem.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/UiHarness.h"
#include "map/GlobeMap.h"
#include "map/MapViewRoot.h"
#include "state/GameConstants.h"
#include "state/GlobalRegistry.h"
#include "support/ScreenProbe.h"
#include "ui/Tutorial.h"
#include "ui/WorldFixture.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

struct Size {
    int width;
    int height;
};
void PrintTo(const Size& s, std::ostream* os) { *os << s.width << "x" << s.height; }

// The window pixels an object covers.
Rect Area(const RectTransform& r) {
    const auto c = r.GetWorldCorners();
    const float x = std::min(c[0].x, c[2].x), y = std::min(c[0].y, c[2].y);
    return {x, y, std::fabs(c[2].x - c[0].x), std::fabs(c[2].y - c[0].y)};
}
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
bool Within(const engine::GameObject* o, const engine::GameObject& root) {
    for (const engine::Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &root) return true;
    return false;
}

class TutorialWalkTest : public WorldTest, public testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Screen::SetSize(GetParam().width, GetParam().height);
    }

    // What the shown step points at and where its text box is, as the player sees them.
    static void ExpectTheStepShowsClearly(const Tutorial& t, int step) {
        const bool hint = t.hintPanel->gameObject().activeInHierarchy();
        if (hint && screenprobe::MessageShown() == -1) {
            // Nothing is drawn over the box: a press anywhere on it lands on it.
            const Rect box = Area(*t.hintPanel);
            for (float fx : {0.1f, 0.5f, 0.9f})
                for (float fy : {0.1f, 0.5f, 0.9f}) {
                    const auto hits = engine::EventSystem::RaycastAll({box.x + fx * box.width, box.y + fy * box.height});
                    EXPECT_TRUE(!hits.empty() && Within(hits.front(), t.hintPanel->gameObject()))
                        << "step " << step << ": the text box lies under " << (hits.empty() ? "nothing" : hits.front()->name());
                }
        }
        if (!t.pointer->gameObject().activeInHierarchy()) return;
        const std::string path = t.PointedPath();
        if (path.empty()) {
            EXPECT_TRUE(step == 15 || step == 16) << "step " << step << " rings a place, not an object";
            return;
        }
        const RectTransform* target = t.PointedObject();
        ASSERT_NE(target, nullptr) << "step " << step << ": " << path << " is not on screen";
        const Rect ring = Area(*t.pointer), object = Area(*target);
        EXPECT_NEAR(ring.x + ring.width / 2, object.x + object.width / 2, 1) << "step " << step;
        EXPECT_NEAR(ring.y + ring.height / 2, object.y + object.height / 2, 1) << "step " << step;
        EXPECT_GE(ring.width, object.width) << "step " << step;
        if (hint) {
            EXPECT_FALSE(Overlap(Area(*t.hintPanel), object)) << "step " << step << ": the text box covers " << path;
        }
    }

    // Presses what the step asks for: the tutorial's next, its ring's object,
    // the globe's airport, or the answer a question waits for.
    static bool Follow(GameManager& gm, const Tutorial& t) {
        if (screenprobe::MessageShown() != -1) return ClickText("Yes") || ClickText("OK");
        if (t.introChoices && t.introChoices->activeInHierarchy()) return ClickText("Start the tutorial");
        if (gm.tutorialStep == 15 || gm.tutorialStep == 16) {
            GlobeMap* globe = GlobalRegistry::Get<GlobeMap>(GlobalRegistry::globeMap);
            if (!globe) return false;
            globe->SelectAirport(gm.tutorialStep == 15 ? gm.companyHomeAirport[GameConstants::PlayerCompany]
                                                       : gm.tutorialTarget);
            return true;
        }
        if (t.nextButton->gameObject().activeInHierarchy()) return engine::UiHarness::Click(t.nextButton->gameObject());
        const RectTransform* target = t.pointer->gameObject().activeInHierarchy() ? t.PointedObject() : nullptr;
        return target && engine::UiHarness::Click(target->gameObject());
    }
};

TEST_P(TutorialWalkTest, EveryStepPointsAtWhatItNamesAndItsTextStaysClearOfIt) {
    GameManager& gm = NewStandardGame(true);
    Step(2);
    std::set<int> seen;
    bool watchedTheTakeoff = false;
    for (int turn = 0; turn < 100 && gm.tutorialActive; ++turn) {
        const Tutorial* t = Tutorial::instance();
        ASSERT_NE(t, nullptr) << "step " << gm.tutorialStep;
        seen.insert(gm.tutorialStep);
        ExpectTheStepShowsClearly(*t, gm.tutorialStep);
        // The route's first aircraft takes off with the tutorial waiting on it.
        const auto* map = GlobalRegistry::Get<MapViewRoot>(GlobalRegistry::mapView);
        if (gm.tutorialStep == 29 && map && map->takeoffShown()) watchedTheTakeoff = true;
        if (gm.tutorialStep == 30) {
            EXPECT_TRUE(map && !map->takeoffShown()) << "the month end is asked for only once the aircraft is away";
        }
        Follow(gm, *t);
        Step(60);
    }
    EXPECT_FALSE(gm.tutorialActive) << "stopped at step " << gm.tutorialStep;
    EXPECT_TRUE(watchedTheTakeoff);
    std::set<int> every;
    for (int s = 0; s < TutorialSteps::Count - 1; ++s)
        if (s != 1 && s != 14 && s != 21) every.insert(s);  // the steps passed by
    EXPECT_EQ(seen, every);
}

INSTANTIATE_TEST_SUITE_P(Windows, TutorialWalkTest, testing::Values(Size{1280, 720}, Size{1920, 1080}),
                         [](const testing::TestParamInfo<Size>& i) {
                             return std::to_string(i.param.width) + "x" + std::to_string(i.param.height);
                         });

}  // namespace
