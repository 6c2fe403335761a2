/*
 * Show takes the current selection to a model on screen: it checks the company, the aircraft and
 * its type in that order, makes the type's prefab at a fitted scale, hands its transform to the
 * orbit control by message and then paints it. The fields keep the handle and the painted
 * materials. The static helpers hold no state, so another view can place a model with them too.
 */
#include "scenes3d/AircraftModelView.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "ui/GameLayers.h"
#include "ui/Livery.h"
#include "ui/ModelOrbitControl.h"
#include "ui/ModelViewport.h"

using engine::Debug;
using engine::GameObject;

// With FittedLength 62, a length figure of 31 gives scale 2 and one of 124 gives 0.5. Infinity
// passes the test against zero, so it needs the finite test: dividing by it would shrink the model
// to nothing.
float AircraftModelView::FitScale(float length, float lengthFigure, std::string_view typeName) {
    if (std::isfinite(length) && std::isfinite(lengthFigure) && length > 0 && lengthFigure > 0) return length / lengthFigure;
    Debug::LogWarning(fmt::format("aircraft {}: a length figure of {} cannot be fitted to {}; shown at scale 1", typeName,
                                  lengthFigure, length));
    return 1;
}

engine::Transform& AircraftModelView::ModelParent(engine::Behaviour& view) {
    // A view without a port and a port without an anchor both fall through to the view's own
    // transform.
    if (auto* port = view.GetComponent<ModelViewport>())
        if (engine::Transform* anchor = port->anchor()) return *anchor;
    return view.transform();
}

GameObject* AircraftModelView::PlaceModel(const AircraftType& type, engine::Transform& parent, float scale,
                                          std::string_view layerName) {
    // AircraftModels::Register gives its prefab family this same prefix, so what follows it must
    // be a type's name.
    const auto prefab = engine::Resources::LoadPrefab(std::string(Livery::ModelPrefabPrefix) + type.name);
    if (!prefab) return nullptr;  // logged by the loader
    GameObject* model = engine::Instantiate(*prefab, &parent);
    if (!model) return nullptr;
    model->transform().SetLocalPosition({0, 0, 0});
    model->transform().SetLocalEulerAngles({0, 0, 0});
    model->transform().SetLocalScale({scale, scale, scale});
    // The whole model, its gear too, on the layer the view's camera draws.
    const int layer = GameLayers::NameToLayer(layerName);
    // A negative layer number means the name is not known; the model then goes on the default
    // layer.
    ModelViewport::SetLayerOfTree(*model, layer < 0 ? GameLayers::Default : layer);
    return model;
}

void AircraftModelView::Show() {
    // The old model goes before the checks, so an early return leaves the view empty instead of
    // showing the previous selection.
    if (GameObject* old = modelInstance.get()) GameObject::Destroy(old);
    modelInstance.reset();
    if (!manager) return;
    const GameManager& gm = *manager;
    const int company = gm.selection.viewedCompany;
    // The company is tested first because it indexes fleetCount; a count of 3 admits aircraft 0 to
    // 2.
    if (company < 0 || company >= GameConstants::CompanyCapacity || gm.selection.aircraft < 0 ||
        gm.selection.aircraft >= gm.fleetCount[static_cast<size_t>(company)]) {
        Debug::LogWarning(fmt::format("model view: company {} has no aircraft {}", company, gm.selection.aircraft));
        return;
    }
    const int typeIndex = gm.fleets[static_cast<size_t>(company)][static_cast<size_t>(gm.selection.aircraft)].typeIndex;
    if (typeIndex < 0 || typeIndex >= GameConstants::AircraftTypeCount) {
        Debug::LogWarning(fmt::format("model view: aircraft type {} is not in the catalogue", typeIndex));
        return;
    }
    const AircraftType& type = gm.aircraftTypes[static_cast<size_t>(typeIndex)];
    GameObject* model =
        PlaceModel(type, ModelParent(*this), FitScale(FittedLength, type.sceneValueA, type.name), ModelViewLayerName);
    if (!model) return;
    modelInstance = model->handle();
    // Sent for each new model, since the transform sent before belonged to the model just
    // destroyed.
    gameObject().SendMessage(ModelOrbitControl::OrbitTargetMessage, engine::MessageArg(model->transform()));

    // Always the player's livery.
    Livery::Materials materials = Livery::Match(*model);
    Livery::Paint(materials, gm, GameConstants::PlayerCompany, Livery::ModelView);
    liveryParts = materials.parts;
    logoMaterial = materials.logo;
}

const engine::MessageTable& AircraftModelView::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<AircraftModelView>()
                                                  .Include(ScreenBase::Messages())
                                                  .On(std::string(ShowMessage), &AircraftModelView::Show);
    return table;
}

const engine::MessageTable& SelectedAircraftModel::Messages() const {
    // Including the base table keeps "Show" working beside "ShowModel"; both end in the same Show.
    static const engine::MessageTable table = engine::MessageTable::For<SelectedAircraftModel>()
                                                  .Include(AircraftModelView::Messages())
                                                  .On(std::string(ShowMessage), &SelectedAircraftModel::ShowModel);
    return table;
}
