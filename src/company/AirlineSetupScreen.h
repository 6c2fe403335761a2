#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "state/TextTable.h"
#include "ui/PanelBase.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Material;
class Slider;
class Text;
}  // namespace engine
class ModelOrbitControl;

// The last page of a new game: the airline's name, the colours of the eight
// livery parts of its aircraft and its emblem, on a model that is repainted
// live. Every part starts white and the emblem unchosen. The red, green and
// blue sliders (0 to 255, with - and + steppers that repeat while held) paint
// every selected part. Confirm checks the name and the emblem, stores the
// name and tells the scene's interface root (SetupFinishedMessage), which
// starts the game.
class AirlineSetupScreen : public PanelBase {
public:
    static constexpr std::string_view PrefabPath = "company/AirlineSetupScreen";
    static constexpr std::string_view TablePrefix = "AirlineSetup";
    static constexpr std::string_view InterfaceRootTag = "InterfaceRoot";
    static constexpr std::string_view SetupFinishedMessage = "OnSetupFinished";
    // The model the livery is painted on, shown by the showroom view.
    static constexpr std::string_view ModelViewPath = "scenes3d/ShowroomAircraftModel";
    static constexpr int ModelType = 141;
    static constexpr int EmptyNameMessage = 11;
    static constexpr int NoEmblemMessage = 16;
    static constexpr float FirstRepeatSeconds = 0.5f;
    static constexpr float RepeatSeconds = 0.05f;

    TextTable table;
    engine::Handle<engine::GameObject> modelView;
    engine::Handle<engine::GameObject> model;
    engine::Button* logoButton = nullptr;
    engine::InputField* nameField = nullptr;
    std::array<engine::Button*, 8> partButtons{};
    std::array<engine::Button*, 3> minusButtons{};
    std::array<engine::Button*, 3> plusButtons{};
    std::array<engine::Slider*, 3> channelSliders{};
    std::array<engine::Text*, 3> channelLabels{};
    std::array<engine::Text*, 3> captions{};
    engine::Text* heading = nullptr;
    engine::Text* confirmCaption = nullptr;
    bool logoChosen = false;
    bool started = false;
    bool updatingSliders = false;
    int anySelected = 0;
    std::array<bool, 8> partSelected{};
    std::array<std::shared_ptr<engine::Material>, 8> partMaterials;
    std::shared_ptr<engine::Material> logoMaterial;
    bool holding = false;
    float repeatInterval = FirstRepeatSeconds;
    int heldButton = -1;  // 0-2 minus of red, green, blue; 3-5 plus

    void Start() override;
    void Update() override;
    engine::Coroutine FindModel();
    void MatchMaterials();
    void TogglePart(int part);
    void OnSliderChanged(float);
    void OnStepperUp();
    void OpenEmblemPicker();
    void ShowLogo();
    void OnNameEdited(const std::string& text);
    void Confirm();
    engine::Coroutine HoldRepeat();
    void StepChannel();
    void UpdateSelection();
    void ApplyColours();
    void RefreshChannelLabels();

    // A name may not hold a character of either separator (the empty name passes here).
    static bool IsNameAllowed(std::string_view name);
    // What refuses the setup: 11 no name, 152 a separator in it, 16 no emblem; 0 when it may start.
    static int ValidateSetup(std::string_view name, bool logoChosen);
    // Every livery part of company 0 white and no emblem.
    static void ResetPlayerLivery(GameManager& gm);

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;
};
