#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/Handle.h"
#include "ui/ScreenBase.h"

namespace engine {
class GameObject;
class Material;
class Transform;
}  // namespace engine
struct AircraftType;

// Shows the model of the selected aircraft of the viewed fleet, scaled so
// that every type has the same length, in the player's livery whatever
// company is viewed. Its object carries the orbit control that turns the
// model, and the view's port (ModelViewport) whose stage the model stands on.
// Each show replaces the model shown before.
class AircraftModelView : public ScreenBase {
public:
    static constexpr std::string_view PrefabPath = "scenes3d/AircraftModelView";
    static constexpr std::string_view ShowMessage = "Show";
    static constexpr std::string_view ModelViewLayerName = "ModelView";
    // Every type's length figure is shown as this many units.
    static constexpr float FittedLength = 62;

    engine::Handle<engine::GameObject> modelInstance;
    std::array<std::shared_ptr<engine::Material>, 8> liveryParts;
    std::shared_ptr<engine::Material> logoMaterial;

    void Show();

    // `length` over the type's length figure; 1, with a log line, when a
    // figure is not a positive number (the model is then shown at its own size).
    static float FitScale(float length, float lengthFigure, std::string_view typeName);
    // Where a view's model goes: the stage of its port, or the view itself.
    static engine::Transform& ModelParent(engine::Behaviour& view);
    // Makes the type's model under `parent` on the named layer: nullptr when
    // the model is missing (logged).
    static engine::GameObject* PlaceModel(const AircraftType& type, engine::Transform& parent, float scale,
                                          std::string_view layerName);

    const engine::MessageTable& Messages() const override;
};

// The model view of the aircraft detail screen, which sends it the show
// message by this name; it adds nothing to the model view.
class SelectedAircraftModel : public AircraftModelView {
public:
    static constexpr std::string_view PrefabPath = "scenes3d/SelectedAircraftModel";
    static constexpr std::string_view ShowMessage = "ShowModel";
    void ShowModel() { Show(); }
    const engine::MessageTable& Messages() const override;
};
