#include "scenes3d/Scene3DScreens.h"

#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "scenes3d/AircraftMesh.h"
#include "scenes3d/AircraftModelView.h"
#include "scenes3d/AircraftModels.h"
#include "scenes3d/AirportSceneScreen.h"
#include "scenes3d/AirportStage.h"
#include "scenes3d/CompanyBadge3D.h"
#include "scenes3d/ShowroomAircraftModel.h"
#include "scenes3d/landing/LandingGameScreen.h"
#include "state/AircraftType.h"
#include "ui/EmblemArt.h"
#include "ui/GameLayers.h"
#include "ui/ModelOrbitControl.h"
#include "ui/ModelViewport.h"
#include "ui/Theme.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// A model `length` units long turns in a box a little wider than itself (its
// wings may span more than its length); its middle stands this far below the
// origin, where the models keep the height of the airport scene's ground.
constexpr float kCentreDrop = 0.17f;
constexpr float kWidthAllowance = 0.6f;
constexpr float kHeightAllowance = 0.3f;

template <class View>
GameObject* BuildView(std::string_view name, int layer, Vector3 centre, Vector2 halfSize) {
    GameObject* root = GameObject::CreateUI(std::string(name));
    root->rectTransform()->Stretch();
    root->AddComponent<engine::Image>()->SetCornerRadius(Theme::RadiusSmall);
    auto* port = root->AddComponent<ModelViewport>();
    port->layer = layer;
    port->framedCentre = centre;
    port->framedHalfSize = halfSize;
    root->AddComponent<ModelOrbitControl>();
    root->AddComponent<View>();
    return root;
}

// `shownLength` gives the length every type's model is shown at.
template <class View, class Length>
void RegisterAircraftView(std::string_view path, std::string_view name, Length shownLength) {
    engine::Resources::RegisterPrefab(std::string(path), [name, shownLength] {
        const float length = shownLength();
        return BuildView<View>(name, GameLayers::ModelView, {0, -kCentreDrop * length, 0},
                               {kWidthAllowance * length, kHeightAllowance * length});
    });
}

float FittedLength() { return AircraftModelView::FittedLength * AircraftMesh::UnitsPerMetre; }

// The showroom shows every type as long as the reference type's model (with
// a broken reference figure, each at its own size, about as long as this).
float ShowroomLength() {
    const auto catalogue = AircraftModels::Catalogue();
    const float reference = catalogue.size() > ShowroomAircraftModel::ReferenceType
                                ? catalogue[ShowroomAircraftModel::ReferenceType].sceneValueA
                                : 0;
    return (reference > 0 ? reference : AircraftModelView::FittedLength) * AircraftMesh::UnitsPerMetre;
}

}  // namespace

void Scene3DScreens::Register() {
    EmblemArt::Register();
    AircraftModels::Register();
    AirportStage::Register();
    AirportSceneScreen::RegisterPrefab();
    LandingGameScreen::RegisterPrefab();
    CompanyBadge3D::RegisterPrefab();
    RegisterAircraftView<AircraftModelView>(AircraftModelView::PrefabPath, "AircraftModelView", FittedLength);
    RegisterAircraftView<SelectedAircraftModel>(SelectedAircraftModel::PrefabPath, "SelectedAircraftModel", FittedLength);
    RegisterAircraftView<ShowroomAircraftModel>(ShowroomAircraftModel::PrefabPath, "ShowroomAircraftModel", ShowroomLength);
    engine::Resources::RegisterPrefab(std::string(CompanyBadge3D::PrefabPath), [] {
        const float r = CompanyBadge3D::BadgeScale;
        return BuildView<CompanyBadge3D>("CompanyBadge3D", GameLayers::Badge, {0, 0, 0}, {1.15f * r, 1.15f * r});
    });
}
