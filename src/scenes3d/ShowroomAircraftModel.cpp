/*
 * Start reads the browsed type from the world's selection, builds its model at a scale fitted to
 * the reference type, blanks its paint and hands its transform to the orbit control by message.
 * The handle it keeps lets ClearModel find the model again when this component is destroyed.
 */
#include "scenes3d/ShowroomAircraftModel.h"

#include <fmt/format.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "scenes3d/AircraftModelView.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "ui/Livery.h"
#include "ui/ModelOrbitControl.h"

using engine::GameObject;

void ShowroomAircraftModel::Start() {
    const GameManager* gm = GlobalRegistry::Get<GameManager>(GlobalRegistry::gameManager);
    if (!gm) return;
    const int t = gm->selection.aircraftType;
    // The selection may hold no valid type, so it is checked before it indexes the catalogue.
    if (t < 0 || t >= GameConstants::AircraftTypeCount) {
        engine::Debug::LogWarning(fmt::format("showroom: aircraft type {} is not in the catalogue", t));
        return;
    }
    const AircraftType& type = gm->aircraftTypes[static_cast<size_t>(t)];
    const AircraftType& reference = gm->aircraftTypes[static_cast<size_t>(ReferenceType)];
    const float scale = AircraftModelView::FitScale(reference.sceneValueA, type.sceneValueA, type.name);
    GameObject* shown = AircraftModelView::PlaceModel(type, AircraftModelView::ModelParent(*this), scale,
                                                      AircraftModelView::ModelViewLayerName);
    if (!shown) return;
    model = shown->handle();
    Livery::PaintBlank(*shown);
    gameObject().SendMessage(ModelOrbitControl::OrbitTargetMessage, engine::MessageArg(shown->transform()));
}

// The handle is emptied afterwards, so a second call finds nothing to destroy.
void ShowroomAircraftModel::ClearModel() {
    if (GameObject* shown = model.get()) GameObject::Destroy(shown);
    model.reset();
}
