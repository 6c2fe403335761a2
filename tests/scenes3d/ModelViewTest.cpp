// The 3D views of the screens, headless: opened by their prefab paths into a
// frame, the model of the selected aircraft at 62 units in the player's
// livery, the showroom's unpainted model against the reference type, the
// company badge, and the view's own stage and camera into a render texture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/MeshRenderer.h"
#include "engine/RectTransform.h"
#include "engine/Render.h"
#include "engine/RenderTexture.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/UiHarness.h"
#include "scenes3d/AircraftModelView.h"
#include "scenes3d/CompanyBadge3D.h"
#include "scenes3d/Scene3DScreens.h"
#include "scenes3d/ShowroomAircraftModel.h"
#include "state/GameManager.h"
#include "state/StateTest.h"
#include "ui/GameLayers.h"
#include "ui/ModelOrbitControl.h"
#include "ui/ModelViewport.h"

using engine::Color;
using engine::GameObject;
using engine::UiHarness;
using engine::Vector3;

namespace {

// Holds a world state and one canvas for the views. Open puts a view under the canvas and Select
// points the game's selection at an aircraft; the aircraft views then build their model from that
// selection when they get the show message, so the selection has to be made before the message is
// sent.
class ModelViewTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        gm = &Start();
        UiHarness::Step();
        Scene3DScreens::Register();
        for (int c = 0; c < 3; ++c)
            for (int k = 0; k < 8; ++k) gm->companyClassTable[static_cast<size_t>(c)][static_cast<size_t>(k)] = {c * 100, k * 20, 255};
        // Company 0 has emblem 12 and company 1 has none, which gives the tests one case of each.
        gm->companyLogo = {};
        gm->companyLogo[0] = 12;
        gm->companyLogo[1] = -1;
        canvas = GameObject::CreateUI("Screen");
        canvas->AddComponent<engine::Canvas>();
    }

    // A frame of a screen, and a view opened into it by its prefab path.
    GameObject* Open(std::string_view path, engine::Vector2 size = {400, 230}) {
        // The frame is centred on the canvas, so the drag test can press near the middle of the
        // screen and land on the view.
        GameObject* frame = GameObject::CreateUI("Frame", &canvas->transform());
        frame->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
        const auto prefab = engine::Resources::LoadPrefab(path);
        EXPECT_TRUE(prefab) << path;
        // A path that loads nothing has already recorded a failure above; the null lets the caller
        // stop with its own check.
        return prefab ? engine::Instantiate(*prefab, &frame->transform()) : nullptr;
    }

    // Aircraft `index` of company `company` is of type `type`, and selected.
    void Select(int company, int index, int type) {
        // The fleet's count becomes index + 1, which makes this aircraft the last valid one.
        // Select(0, 3, 98) gives company 0 four aircraft, and the three before it keep whatever
        // type they had.
        gm->fleets[static_cast<size_t>(company)][static_cast<size_t>(index)].typeIndex = type;
        gm->fleetCount[static_cast<size_t>(company)] = index + 1;
        gm->selection.viewedCompany = company;
        gm->selection.aircraft = index;
    }

    static GameObject* Shown(GameObject* view) {
        engine::Transform* anchor = view->GetComponent<ModelViewport>()->anchor();
        // Searches from the newest child back and skips destroyed ones, because a replaced model
        // stays under the anchor until the next step.
        for (int i = anchor->childCount() - 1; i >= 0; --i)
            if (!anchor->GetChild(i)->gameObject().isDestroyed()) return &anchor->GetChild(i)->gameObject();
        return nullptr;
    }
    static Color Part(GameObject& model, std::string_view name) {
        // Matches by material name and returns the first hit. An unknown name records a failure
        // and returns a default colour, so the caller's comparison still runs.
        for (const auto& m : model.GetComponent<engine::MeshRenderer>()->materials())
            if (m->name == name) return m->color;
        ADD_FAILURE() << "no material " << name;
        return {};
    }

    GameManager* gm = nullptr;
    GameObject* canvas = nullptr;
};

TEST_F(ModelViewTest, EveryViewOpensByItsPathIntoAFrameAndGoesWithItsStage) {
    // The showroom reads the selected type and the aircraft views read the selected aircraft, so
    // both are set before any view is opened.
    gm->selection.aircraftType = 21;
    Select(0, 0, 21);
    std::vector<GameObject*> stages, views;
    for (std::string_view path : {AircraftModelView::PrefabPath, SelectedAircraftModel::PrefabPath,
                                  ShowroomAircraftModel::PrefabPath, CompanyBadge3D::PrefabPath}) {
        SCOPED_TRACE(path);
        GameObject* view = Open(path);
        ASSERT_NE(view, nullptr);
        // The same message goes to all four views. The showroom and the badge build their model
        // without it, so a view with no receiver must not count as an error.
        view->SendMessage("Show", engine::SendMessageOptions::DontRequireReceiver);
        UiHarness::Step();
        auto* port = view->GetComponent<ModelViewport>();
        ASSERT_NE(port, nullptr);
        ASSERT_NE(view->GetComponent<ModelOrbitControl>(), nullptr);
        EXPECT_NE(Shown(view), nullptr);
        stages.push_back(port->stage());
        views.push_back(view);
    }
    // Each view its own stage, far apart; destroying a view takes its stage and model with it.
    for (size_t i = 1; i < stages.size(); ++i)
        EXPECT_GE((stages[i]->transform().position() - stages[0]->transform().position()).magnitude(),
                  ModelViewport::StageSpacing);
    // Handles turn false once their object is gone, whereas the raw pointers kept above could not
    // be tested after the step.
    const engine::Handle<GameObject> stage = stages[0]->handle();
    const engine::Handle<GameObject> model = Shown(views[0])->handle();
    GameObject::Destroy(views[0]);
    UiHarness::Step();
    EXPECT_FALSE(stage);
    EXPECT_FALSE(model);
}

TEST_F(ModelViewTest, TheModelViewShowsEveryTypeAt62UnitsInThePlayersLiveryAndEachShowReplacesTheLast) {
    GameObject* view = Open(SelectedAircraftModel::PrefabPath);
    auto* models = view->GetComponent<SelectedAircraftModel>();
    auto* orbit = view->GetComponent<ModelOrbitControl>();
    struct Case {
        int company, type;
    };
    GameObject* previous = nullptr;
    for (const Case c : {Case{0, 98}, Case{0, 67}, Case{1, 21}}) {  // a small prop, the longest, a rival's wide body
        const AircraftType& type = gm->aircraftTypes[static_cast<size_t>(c.type)];
        SCOPED_TRACE(type.name);
        // The selection changes while the same view stays open, so each turn also tests that a new
        // message replaces the model already shown.
        Select(c.company, 3, c.type);
        view->SendMessage(std::string(SelectedAircraftModel::ShowMessage));
        GameObject* model = models->modelInstance.get();
        ASSERT_NE(model, nullptr);
        // The scale is 62 divided by the type's length figure: a figure of 31 would give 2, and
        // one of 124 would give 0.5.
        EXPECT_FLOAT_EQ(model->transform().localScale().x, 62 / type.sceneValueA);
        EXPECT_EQ(model->transform().parent(), view->GetComponent<ModelViewport>()->anchor());
        // The view's camera draws this layer alone, so a model or a child left on another layer
        // would be missing from the picture.
        EXPECT_EQ(model->layer(), GameLayers::NameToLayer(AircraftModelView::ModelViewLayerName));
        EXPECT_EQ(model->transform().GetChild(0)->gameObject().layer(), model->layer());  // the gear too
        // The orbit control has to follow each new model, or it would keep turning the one just
        // replaced.
        EXPECT_EQ(orbit->model.get(), &model->transform());
        EXPECT_EQ(orbit->pivot.get(), view->GetComponent<ModelViewport>()->anchor());
        // The player's colours and emblem, whoever's aircraft it is.
        EXPECT_EQ(Part(*model, "LiveryBody"), Color(0, 0, 1, 1));
        // The windows take the eighth colour, k = 7, so green is 7 * 20 = 140. Red is 0 for
        // company 0 but would be 100 for company 1, so the third case, where company 1 is viewed,
        // shows that the player's table is used.
        EXPECT_EQ(Part(*model, "LiveryWindows"), Color(0, 140 / 255.0f, 1, 1));
        ASSERT_TRUE(models->logoMaterial);
        EXPECT_EQ(models->logoMaterial->color.a, 1);
        EXPECT_EQ(models->logoMaterial->mainTexture, engine::Resources::LoadSprite("emblems/12")->texture);
        // The old model is marked destroyed within the message itself. No step has run since, so
        // the old pointer can still be read here.
        EXPECT_TRUE(previous == nullptr || previous->isDestroyed());
        previous = model;
    }
    // The step removes the two replaced models, which leaves the last one alone under the anchor.
    UiHarness::Step();
    EXPECT_EQ(view->GetComponent<ModelViewport>()->anchor()->childCount(), 1);
}

TEST_F(ModelViewTest, ALengthFigureOfZeroShowsTheModelAtScaleOneAndAMissingAircraftShowsNothing) {
    GameObject* view = Open(AircraftModelView::PrefabPath);
    auto* models = view->GetComponent<AircraftModelView>();
    Select(0, 0, 21);
    // Dividing 62 by this figure would have no usable result, so the view falls back to scale 1
    // and logs it.
    gm->aircraftTypes[21].sceneValueA = 0;
    engine::LogCapture log;
    view->SendMessage(std::string(AircraftModelView::ShowMessage));
    ASSERT_TRUE(models->modelInstance);
    EXPECT_FLOAT_EQ(models->modelInstance->transform().localScale().x, 1);
    EXPECT_TRUE(log.Contains("shown at scale 1"));

    // The fleet holds one aircraft, so index 5 names none. The view must also take away the model
    // it was showing, not just decline to make a new one.
    gm->selection.aircraft = 5;  // past the fleet
    view->SendMessage(std::string(AircraftModelView::ShowMessage));
    EXPECT_FALSE(models->modelInstance);
    gm->selection.viewedCompany = 25;
    view->SendMessage(std::string(AircraftModelView::ShowMessage));
    EXPECT_FALSE(models->modelInstance);
}

TEST_F(ModelViewTest, TheShowroomScalesAgainstTheReferenceTypeUnpainted) {
    // Copied before the loop, which overwrites the length figures of the types it shows.
    const float reference = gm->aircraftTypes[ShowroomAircraftModel::ReferenceType].sceneValueA;
    struct Case {
        int type;
        float length, scale;
    };
    // The scale is the reference length over the type's own: equal lengths give 1, twice the
    // reference gives 0.5, and a length of 0 falls back to 1.
    for (const Case c : {Case{141, reference, 1}, Case{21, 2 * reference, 0.5f}, Case{48, 0, 1}}) {
        SCOPED_TRACE(c.type);
        // The figure and the selection come before Open, since the showroom builds its model
        // without a message and would otherwise use the old values.
        gm->aircraftTypes[static_cast<size_t>(c.type)].sceneValueA = c.length;
        gm->selection.aircraftType = c.type;
        GameObject* view = Open(ShowroomAircraftModel::PrefabPath);
        UiHarness::Step();
        GameObject* model = view->GetComponent<ShowroomAircraftModel>()->model.get();
        ASSERT_NE(model, nullptr);
        EXPECT_FLOAT_EQ(model->transform().localScale().x, c.scale);
        // Unpainted means white livery parts and a logo with alpha 0, so no emblem is seen. The
        // cockpit keeps its own colour, which shows that the white goes to livery parts only.
        EXPECT_EQ(Part(*model, "LiveryTail"), Color::white());
        EXPECT_EQ(Part(*model, "LiveryLogo"), Color(1, 1, 1, 0));
        EXPECT_EQ(Part(*model, "Cockpit"), Color(0.12f, 0.15f, 0.20f, 1));  // not a livery part
        EXPECT_EQ(view->GetComponent<ModelOrbitControl>()->model.get(), &model->transform());
        const engine::Handle<GameObject> shown = model->handle();
        GameObject::Destroy(view);
        UiHarness::Step();
        EXPECT_FALSE(shown);
    }
}

TEST_F(ModelViewTest, TheBadgeWearsTheViewedCompanysLiveryAndHidesAMissingEmblem) {
    // Set before the view opens, because the badge paints itself from the viewed company as it
    // starts.
    gm->selection.viewedCompany = 1;
    GameObject* view = Open(CompanyBadge3D::PrefabPath);
    UiHarness::Step();
    auto* badge = view->GetComponent<CompanyBadge3D>();
    GameObject* shown = badge->badgeInstance.get();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->transform().localScale(), Vector3(8, 8, 8));
    EXPECT_EQ(shown->layer(), GameLayers::NameToLayer(CompanyBadge3D::BadgeLayerName));
    EXPECT_EQ(view->GetComponent<ModelOrbitControl>()->model.get(), &shown->transform());
    // The badge's parts follow the order of the company's colour table. For company 1, part 3 is
    // red 100, green 3 * 20 = 60 and blue 255, each divided by 255.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(badge->liveryParts[static_cast<size_t>(k)]->color, Color(100 / 255.0f, static_cast<float>(k * 20) / 255.0f, 1, 1));
    ASSERT_TRUE(badge->logoMaterial);
    // Emblem -1 gives a transparent logo that still has a texture, the one named none.
    EXPECT_EQ(badge->logoMaterial->color, Color(1, 1, 1, 0));
    EXPECT_EQ(badge->logoMaterial->mainTexture, engine::Resources::LoadSprite("emblems/none")->texture);
    gm->companyLogo[1] = 3;
    // Changing the state alone does not repaint the badge. Paint reads the emblem again and makes
    // the existing logo visible without building a new badge.
    badge->Paint();
    EXPECT_EQ(badge->logoMaterial->color.a, 1);
}

TEST_F(ModelViewTest, TheViewsCameraDrawsItsLayerIntoATextureOfTheFramesSizeInPixels) {
    Select(0, 0, 21);
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(width);
        // The screen's size is set before the view opens, so that its texture is made for this
        // size.
        engine::Screen::SetSize(width, height);
        GameObject* view = Open(AircraftModelView::PrefabPath, {400, 230});
        view->SendMessage(std::string(AircraftModelView::ShowMessage));
        UiHarness::Step();
        auto* port = view->GetComponent<ModelViewport>();
        // The canvas is 1280 units wide, so at 1920 pixels a unit is 1.5 pixels and the frame of
        // 400 x 230 units needs a texture of 600 x 345.
        const float scale = static_cast<float>(width) / 1280;
        EXPECT_EQ(port->texture()->width(), static_cast<int>(std::ceil(400 * scale)));
        EXPECT_EQ(port->texture()->height(), static_cast<int>(std::ceil(230 * scale)));
        EXPECT_EQ(view->GetComponent<engine::Image>()->sprite()->texture, port->texture());
        // A mask of one bit: the camera sees the model layer and nothing else of the scene.
        EXPECT_EQ(port->camera()->cullingMask, 1u << GameLayers::ModelView);

        // The frame's pass draws into the texture and holds the model's parts.
        const engine::DrawList& list = engine::Renderer::BuildFrame();
        // A frame can hold passes of several cameras, so the view's own is found by the texture it
        // draws into. The pointer leads into the frame's draw list and is used before another
        // frame is built.
        const engine::CameraPass* pass = nullptr;
        for (const auto& p : list.passes)
            if (p.target == port->texture()) pass = &p;
        ASSERT_NE(pass, nullptr);
        const auto model = view->GetComponent<AircraftModelView>()->modelInstance->GetComponent<engine::MeshRenderer>()->mesh();
        int parts = 0;
        // The whole model is one mesh drawn in several parts, so the draws that share that mesh
        // are counted.
        for (const auto& d : pass->opaque) parts += d.mesh == model;
        EXPECT_GT(parts, 5);
        // The model stands inside the camera's view.
        const Vector3 seen = port->camera()->WorldToScreenPoint(view->GetComponent<AircraftModelView>()->modelInstance->transform().position() + Vector3{0, -5, 0});
        // The point projected lies 5 units below the model's origin. It has to fall strictly
        // inside the texture, whose size in pixels sets the upper limits.
        EXPECT_GT(seen.x, 0);
        EXPECT_LT(seen.x, static_cast<float>(port->texture()->width()));
        EXPECT_GT(seen.y, 0);
        EXPECT_LT(seen.y, static_cast<float>(port->texture()->height()));
        // Destroying the frame takes the view in it along, so the next size starts with an empty
        // canvas.
        GameObject::Destroy(&view->transform().parent()->gameObject());
        UiHarness::Step();
    }
}

TEST_F(ModelViewTest, DraggingOnTheViewTurnsItsModel) {
    Select(0, 0, 21);
    GameObject* view = Open(AircraftModelView::PrefabPath);
    view->SendMessage(std::string(AircraftModelView::ShowMessage));
    UiHarness::Step();
    auto* orbit = view->GetComponent<ModelOrbitControl>();
    // The starting yaw is read after the model is shown, and the check below is relative to it, so
    // it does not depend on the view's opening angle.
    const float yaw = orbit->yaw;
    UiHarness::Drag({600, 360}, {690, 360}, 3);  // 30 units a frame: 4 degrees each
    // Dragging to the right lowers the yaw: three frames of 4 degrees make 12.
    EXPECT_NEAR(orbit->yaw, yaw - 12, 1e-3f);
    // One more frame after the drag, by which the control must have let go.
    UiHarness::Step();
    EXPECT_FALSE(orbit->dragging);
}

}  // namespace
