// The globe's labels in the world scene with the HUD over it, headless: over
// the crowded US north-east, London and the Canaries, at close and wider
// zooms, no two labels overlap, none runs under the HUD's bars and buttons or
// the map's panels, and the airports that matter to the player get theirs first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Physics.h"
#include "engine/Screen.h"
#include "engine/RectTransform.h"
#include "engine/WorldText.h"
#include "map/AirportLabel.h"
#include "map/GlobeMap.h"
#include "map/GlobePickPanel.h"
#include "map/WorldMapCamera.h"
#include "state/GlobalRegistry.h"
#include "ui/CompanyLevelPopup.h"
#include "ui/WorldFixture.h"

using engine::GameObject;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {

bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// The bounds on the window of the four projected corners of a world text.
Rect OnScreen(const engine::Camera& camera, const engine::WorldText& text) {
    const engine::Transform& t = text.transform();
    const float scale = t.lossyScale().x;
    const Vector3 across = t.right() * (text.preferredWidth() * scale * 0.5f);
    const Vector3 up = t.up() * (static_cast<float>(text.fontSize()) * scale * 0.5f);
    Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const Vector3 corner : {across + up, across - up, up - across, Vector3{} - across - up}) {
        const Vector3 s = camera.WorldToScreenPoint(t.position() + corner);
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Every picture of the interface shown under `root`, as window rectangles.
void Pictures(const engine::Transform& root, std::vector<Rect>& out) {
    const GameObject& o = root.gameObject();
    if (!o.activeInHierarchy()) return;
    if (const auto* image = o.GetComponent<engine::Image>(); image && image->color().a > 0 && o.rectTransform()) {
        const auto corners = o.rectTransform()->GetWorldCorners();
        Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (const Vector3& c : corners) {
            lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
            hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
        }
        out.push_back({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
    }
    for (int i = 0; i < root.childCount(); ++i) Pictures(*root.GetChild(i), out);
}

class GlobeLabelsTest : public WorldTest {};

TEST_F(GlobeLabelsTest, LabelsNeverOverlapStayClearOfTheInterfaceAndGoFirstToThePlayersAirports) {
    GameManager& gm = NewStandardGame();
    gm.tutorialActive = false;  // the tutorial holds the camera still
    Step(2);
    CompanyLevelPopup::instance()->ShowOrClose();  // the month's greeting over the middle of the globe goes
    Step(2);
    auto* control = GlobalRegistry::Get<WorldMapCamera>(GlobalRegistry::mapCamera);
    auto* map = GlobalRegistry::Get<GlobeMap>(GlobalRegistry::globeMap);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_TRUE(control && map && camera);
    auto airport = [&gm](const std::string& code) {
        for (int a = 0; a < GameConstants::AirportsInUse; ++a)
            if (gm.airportStates[static_cast<size_t>(a)].textB == code) return a;
        ADD_FAILURE() << code;
        return 0;
    };

    struct Place {
        const char* code;   // looked at from above it
        const char* owned;  // an airport nearby where the player holds slots
        float fov;
    };
    for (const Place& p : {Place{"EWR", "LGA", 5}, Place{"EWR", "BOS", 14}, Place{"LHR", "LCY", 5},
                           Place{"LHR", "BRS", 12}, Place{"LPA", "TFN", 8}}) {
        SCOPED_TRACE(std::string(p.code) + " at " + std::to_string(p.fov));
        const int owned = airport(p.owned);
        gm.companyAirports[0][static_cast<size_t>(owned)].slots = 4;
        control->transform().SetRotation(engine::Quaternion::LookRotation(-*map->MarkerPosition(airport(p.code))));
        camera->SetFieldOfView(p.fov);
        Step(3);
        ASSERT_TRUE(control->LabelsShown());

        std::vector<Rect> labels;
        for (const auto& handle : map->labels) {
            const auto* texts = handle->GetComponent<AirportLabel>();
            if (handle->name() != GlobeMap::IdleLabelName) labels.push_back(OnScreen(*camera, *texts->nameText));
        }
        ASSERT_GE(labels.size(), 3u);
        for (size_t i = 0; i < labels.size(); ++i)
            for (size_t j = i + 1; j < labels.size(); ++j) EXPECT_FALSE(Overlap(labels[i], labels[j])) << i << " " << j;

        std::vector<Rect> interface;
        Pictures(GameHud::instance()->transform(), interface);
        Pictures(CompanyStatusBar::instance()->transform(), interface);
        Pictures(engine::UiHarness::Find(std::string(GlobePickPanel::ObjectName))->transform(), interface);
        ASSERT_GT(interface.size(), 10u);
        for (const Rect& label : labels)
            for (const Rect& picture : interface) EXPECT_FALSE(Overlap(label, picture));

        // The airport the player holds slots at is labelled before any other.
        ASSERT_FALSE(control->labelledAirports.empty());
        EXPECT_EQ(control->labelledAirports.front(), owned);
        gm.companyAirports[0][static_cast<size_t>(owned)].slots = 0;
    }
}

TEST_F(GlobeLabelsTest, APanelThatComesOverALabelMovesItAsideWhileTheViewStays) {
    GameManager& gm = NewStandardGame();
    gm.tutorialActive = false;
    Step(2);
    CompanyLevelPopup::instance()->ShowOrClose();
    Step(2);
    auto* control = GlobalRegistry::Get<WorldMapCamera>(GlobalRegistry::mapCamera);
    auto* map = GlobalRegistry::Get<GlobeMap>(GlobalRegistry::globeMap);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_TRUE(control && map && camera);
    control->transform().SetRotation(engine::Quaternion::LookRotation(-*map->MarkerPosition(0)));
    camera->SetFieldOfView(8);
    Step(3);
    auto shownLabels = [&] {
        std::vector<Rect> out;
        for (const auto& handle : map->labels)
            if (handle->name() != GlobeMap::IdleLabelName)
                out.push_back(OnScreen(*camera, *handle->GetComponent<AirportLabel>()->nameText));
        return out;
    };
    const std::vector<Rect> before = shownLabels();
    ASSERT_FALSE(before.empty());

    // A panel of its own canvas, over the first label and a margin round it.
    const float unit = engine::Canvas::ScaleFactor();
    const Rect under = before.front();
    GameObject* panel = GameObject::CreateUI("SlidIn");
    panel->AddComponent<engine::Canvas>();
    GameObject* face = GameObject::CreateUI("Face", &panel->transform());
    face->rectTransform()->Place({0, 0}, {0, 0}, {(under.x - 20) / unit, (under.y - 20) / unit},
                                 {(under.width + 40) / unit, (under.height + 40) / unit});
    face->AddComponent<engine::Image>()->SetColor({0.1f, 0.1f, 0.1f, 1});
    Step(2);
    std::vector<Rect> covered;
    Pictures(panel->transform(), covered);
    ASSERT_EQ(covered.size(), 1u);
    for (const Rect& label : shownLabels()) EXPECT_FALSE(Overlap(label, covered.front()));
}

// At the start view the whole Earth shows below the status bar, in both
// windows, and a marker is still picked where it is drawn.
TEST_F(GlobeLabelsTest, TheWholeGlobeShowsBelowTheStatusBarAndItsMarkersArePickedWhereDrawn) {
    GameManager& gm = NewStandardGame();
    gm.tutorialActive = false;
    Step(2);
    auto* map = GlobalRegistry::Get<GlobeMap>(GlobalRegistry::globeMap);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_TRUE(map && camera);
    const GameObject& marker = *map->markers[static_cast<size_t>(gm.companyHomeAirport[0])];
    for (const int width : {1280, 1920}) {
        SCOPED_TRACE(width);
        engine::Screen::SetSize(width, width * 9 / 16);
        Step(2);
        ASSERT_EQ(camera->fieldOfView(), WorldMapCamera::MaxFieldOfView);
        // The globe's outline: the circle where the lines of sight touch it.
        const Vector3 centre = map->transform().position(), eye = camera->transform().position();
        const float radius = map->transform().lossyScale().x * 0.5f, distance = (centre - eye).magnitude();
        const Vector3 toEye = (eye - centre) / distance;
        const Vector3 rimCentre = centre + toEye * (radius * radius / distance);
        const float rim = radius * std::sqrt(1 - radius * radius / (distance * distance));
        float top = -1e9f, bottom = 1e9f;
        for (int i = 0; i < 360; ++i) {
            const float a = static_cast<float>(i) * engine::math::kDeg2Rad;
            const Vector3 p = rimCentre + (camera->transform().right() * std::cos(a) + camera->transform().up() * std::sin(a)) * rim;
            const float y = camera->WorldToScreenPoint(p).y;
            top = std::max(top, y);
            bottom = std::min(bottom, y);
        }
        const float barBottom = static_cast<float>(camera->pixelHeight()) -
                                CompanyStatusBar::BarHeight * engine::Canvas::ScaleFactor();
        EXPECT_LT(top, barBottom);
        EXPECT_GE(bottom, -1.0f);

        const Vector3 drawn = camera->WorldToScreenPoint(marker.transform().position());
        bool picked = false;
        for (const auto& hit : engine::Physics::RaycastAll(camera->ScreenPointToRay(drawn)))
            picked = picked || &hit.transform->gameObject() == &marker;
        EXPECT_TRUE(picked);
    }
}

}  // namespace
