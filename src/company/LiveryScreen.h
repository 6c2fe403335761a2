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
class Material;
class Slider;
class Text;
}  // namespace engine
class GameManager;

// What the airline setup and the livery editor share: a model of the
// company's aircraft repainted live, the eight livery parts to select, the
// red, green and blue sliders (0 to 255) with their - and + steppers that
// paint every selected part of company 0 at once, and the emblem button that
// opens the emblem picker. Selecting a first part brings its colour to the
// sliders; deselecting the last greys them out at 0 and leaves the table alone.
class LiveryScreen : public PanelBase {
public:
    // The model the livery is painted on, shown by the showroom view.
    static constexpr std::string_view ModelViewPath = "scenes3d/ShowroomAircraftModel";
    static constexpr int ModelType = 141;
    static constexpr engine::Vector2 SheetSize{1200, 680};

    TextTable table;
    engine::Handle<engine::GameObject> modelView;
    engine::Handle<engine::GameObject> model;
    engine::Button* logoButton = nullptr;
    std::array<engine::Button*, 8> partButtons{};
    std::array<engine::Button*, 3> minusButtons{};
    std::array<engine::Button*, 3> plusButtons{};
    std::array<engine::Slider*, 3> channelSliders{};
    std::array<engine::Text*, 3> channelLabels{};
    std::array<engine::Text*, 3> captions{};  // name, livery, emblem
    engine::Text* heading = nullptr;
    engine::Text* actionCaption = nullptr;
    bool logoChosen = false;
    bool started = false;
    bool updatingSliders = false;
    int anySelected = 0;
    std::array<bool, 8> partSelected{};
    std::array<std::shared_ptr<engine::Material>, 8> partMaterials;
    std::shared_ptr<engine::Material> logoMaterial;

    // The page's sheet with the model frame, the parts, the channels and the
    // emblem, its screen on the root; the caller adds the name and the action.
    template <class Screen>
    static Screen* BuildPage(const std::string& name, engine::GameObject*& sheet);

    void LoadTexts(std::string_view prefix);
    void ShowModel();
    engine::Coroutine FindModel();
    void MatchMaterials();
    void TogglePart(int part);
    void OnSliderChanged(float);
    void UpdateSelection();
    void RefreshChannelLabels();
    void ApplyColours();
    void OpenEmblemPicker();
    void ShowLogo();

    const engine::MessageTable& Messages() const override;

private:
    static engine::GameObject* OpenSheet(const std::string& name, engine::GameObject*& root);
    static void BuildControls(engine::GameObject& sheet, LiveryScreen& screen);
};

template <class Screen>
Screen* LiveryScreen::BuildPage(const std::string& name, engine::GameObject*& sheet) {
    engine::GameObject* root = nullptr;
    Screen* screen = nullptr;
    sheet = OpenSheet(name, root);
    screen = root->template AddComponent<Screen>();
    BuildControls(*sheet, *screen);
    return screen;
}
