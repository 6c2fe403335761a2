// The aircraft model views drawn by OpenGL under Xvfb (the gl test, which sets
// VELMORA_GL_TEST=1; skipped elsewhere): six types in the player's livery side
// by side, at 1280 x 720 and 1920 x 1080, each in its own view with a caption,
// and the showroom and the company badge beside them. The pictures are written
// to be looked at and checked for a model in every view.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "scenes3d/AircraftModelView.h"
#include "scenes3d/CompanyBadge3D.h"
#include "scenes3d/Scene3DScreens.h"
#include "scenes3d/ShowroomAircraftModel.h"
#include "state/GameManager.h"
#include "ui/GlShot.h"
#include "ui/ModelOrbitControl.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;

namespace {

#ifdef VELMORA_HAS_SDL

struct Rgb {
    int r, g, b;
};

Rgb At(const engine::Texture2D& t, int x, int y) {  // pixels from the top left
    const auto* p = &t.pixels()[(static_cast<size_t>(y) * static_cast<size_t>(t.width()) + static_cast<size_t>(x)) * 4];
    return {p[0], p[1], p[2]};
}

// The sky behind a model is always bluer than it is red; the models' paint here is not.
bool Sky(Rgb c) { return c.b - c.r >= 15; }
bool CheatLine(Rgb c) { return c.r > 120 && c.g < 80 && c.b < 90; }

// What a frame shows, counted over its rectangle in window pixels.
struct FrameCount {
    int model = 0, stripe = 0, pixels = 0;
};
FrameCount Count(const engine::Texture2D& png, const GameObject& frame) {
    const auto c = frame.rectTransform()->GetWorldCorners();
    FrameCount n;
    // A margin keeps the rounded corners and the frame's edge out.
    const int x0 = static_cast<int>(c[0].x) + 12, x1 = static_cast<int>(c[2].x) - 12;
    const int y0 = png.height() - static_cast<int>(c[2].y) + 12, y1 = png.height() - static_cast<int>(c[0].y) - 12;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Rgb p = At(png, x, y);
            ++n.pixels;
            if (Sky(p)) continue;
            ++n.model;
            n.stripe += CheatLine(p);
        }
    return n;
}

class ModelViewScreenshotTest : public GlShotTest {
protected:
    // A window of that size over a started world state, and an empty sheet
    // with room for 3 x 2 views, each 400 x 230 units with its caption under it.
    void OpenSheet(int width, int height) {
        OpenWindow(width, height);
        frames.clear();
        Scene3DScreens::Register();
        // The player's livery: a white body over a grey belly, a red cheat line,
        // a navy tail and engines, grey wings, dark windows, and emblem 17.
        const int livery[8][3] = {{245, 245, 248}, {196, 200, 208}, {200, 30, 40}, {20, 40, 110},
                                  {20, 40, 110},   {190, 194, 200}, {190, 194, 200}, {30, 36, 48}};
        for (int k = 0; k < 8; ++k)
            for (int c = 0; c < 3; ++c) gm->companyClassTable[0][static_cast<size_t>(k)][static_cast<size_t>(c)] = livery[k][c];
        gm->companyLogo[0] = 17;
        gm->companyCount = 2;
        gm->selection.viewedCompany = 0;
        sheet = GameObject::CreateUI("Sheet");
        sheet->AddComponent<engine::Canvas>();
        UiKit::Face(*UiKit::Node(*sheet, "Background"), Theme::Paper, 0);
    }

    int TypeNamed(const std::string& name) const {
        for (int t = 0; t < 155; ++t)
            if (gm->aircraftTypes[static_cast<size_t>(t)].name == name) return t;
        ADD_FAILURE() << "no type " << name;
        return 0;
    }

    // The view of that prefab in place `i` of the sheet, turned to `yaw` and held there.
    GameObject* View(size_t i, std::string_view path, const std::string& caption, float yaw) {
        const int column = static_cast<int>(i % 3), row = static_cast<int>(i / 3);
        GameObject* frame = UiKit::Node(*sheet, "Frame" + std::to_string(i));
        frame->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f},
                                      {static_cast<float>(column - 1) * 416, row == 0 ? 150.0f : -150.0f}, {400, 230});
        frames.push_back(frame);
        GameObject* view = engine::Instantiate(*engine::Resources::LoadPrefab(path), &frame->transform());
        view->SendMessage(std::string(SelectedAircraftModel::ShowMessage), engine::SendMessageOptions::DontRequireReceiver);
        engine::Runtime::Step(1.0 / 30.0);
        auto* orbit = view->GetComponent<ModelOrbitControl>();
        orbit->spinSpeed = 0;
        orbit->velocity = {};
        orbit->yaw = yaw;
        orbit->Rotate(0, 0);
        GameObject* label = UiKit::Node(*frame, "Caption");
        label->rectTransform()->Place({0.5f, 0}, {0.5f, 1}, {0, -4}, {400, 30});
        UiKit::Label(*label, "Text", caption, Theme::BodySize, Theme::Ink);
        return view;
    }
    // The model view of aircraft i, of that type, in place i.
    void Aircraft(size_t i, int type) {
        gm->fleets[0][i].typeIndex = type;
        gm->fleetCount[0] = static_cast<int>(i + 1);
        gm->selection.aircraft = static_cast<int>(i);
        View(i, SelectedAircraftModel::PrefabPath, gm->aircraftTypes[static_cast<size_t>(type)].name, 215);
    }

    GameObject* sheet = nullptr;
    std::vector<GameObject*> frames;
};

// A small propeller type, a narrow body, a wide body with four engines, a
// freighter, the premium supersonic type and the largest type.
TEST_F(ModelViewScreenshotTest, SixTypesInThePlayersLivery) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(width);
        OpenSheet(width, height);
        const std::vector<int> types = {TypeNamed("Norvik 60A"), TypeNamed("Korvan K-52A"), TypeNamed("Aster 440B"),
                                        TypeNamed("Atlas H150"), 94, TypeNamed("Korvan K-58A")};
        for (size_t i = 0; i < types.size(); ++i) Aircraft(i, types[i]);
        auto png = Shoot("models-" + std::to_string(width) + ".png", 3);
        ASSERT_TRUE(png);
        for (size_t i = 0; i < frames.size(); ++i) {
            const FrameCount n = Count(*png, *frames[i]);
            EXPECT_GT(n.model, n.pixels / 100) << "a model in frame " << i;
            EXPECT_LT(n.model, n.pixels / 2) << "the sky round it in frame " << i;
            EXPECT_GT(n.stripe, 3) << "the player's cheat line in frame " << i;
        }
    }
}

// The showroom shows a small and a large type unpainted (and equally long, to
// be looked at); the badge wears the company's eight colours and its emblem.
TEST_F(ModelViewScreenshotTest, TheShowroomAndTheBadge) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(width);
        OpenSheet(width, height);
        const int colours[8][3] = {{230, 40, 40}, {240, 140, 20}, {235, 210, 30}, {40, 170, 70},
                                   {20, 150, 160}, {30, 80, 200}, {120, 50, 170}, {200, 40, 130}};
        for (int k = 0; k < 8; ++k)
            for (int c = 0; c < 3; ++c)
                gm->companyClassTable[1][static_cast<size_t>(k)][static_cast<size_t>(c)] = colours[k][c];
        gm->companyLogo[1] = 100;
        for (const auto& [place, type] : {std::pair{0, 141}, std::pair{1, 67}}) {
            gm->selection.aircraftType = type;
            View(static_cast<size_t>(place), ShowroomAircraftModel::PrefabPath,
                 "Showroom: " + gm->aircraftTypes[static_cast<size_t>(type)].name, 270);  // from the side
        }
        View(2, CompanyBadge3D::PrefabPath, "Badge of the player", 200);
        gm->selection.viewedCompany = 1;
        View(3, CompanyBadge3D::PrefabPath, "Badge of a rival", 180);
        auto png = Shoot("showroom-" + std::to_string(width) + ".png", 3);
        ASSERT_TRUE(png);
        for (size_t i : {0u, 1u}) {
            const FrameCount n = Count(*png, *frames[i]);
            EXPECT_GT(n.model, n.pixels / 100) << i;
            EXPECT_EQ(n.stripe, 0) << i;  // unpainted
        }
        for (size_t i : {2u, 3u}) EXPECT_GT(Count(*png, *frames[i]).model, Count(*png, *frames[i]).pixels / 10) << i;
        // The rival's badge: its first part's red among the sectors.
        EXPECT_GT(Count(*png, *frames[3]).stripe, 100);
    }
}

#endif

}  // namespace
