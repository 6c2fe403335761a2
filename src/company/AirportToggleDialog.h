#pragma once

#include <cstdint>
#include <string_view>

#include "state/TextTable.h"
#include "ui/PanelBase.h"
#include "ui/ScreenPaths.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// Switches one on/off facility of the player at the selected airport on or
// off: the cargo terminal, the maintenance base or the service facility
// (GameManager::selection.airportDialogKind 4, 5 or 6), with its monthly fee. The cargo
// terminal stays while a freight route of the player ends there.
class AirportToggleDialog : public PanelBase {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::AirportToggle;
    static constexpr std::string_view TablePrefix = "AirportToggle";

    engine::Text* picture = nullptr;  // a glyph of the kind in place of its picture
    engine::Image* pictureFace = nullptr;
    engine::Text* titleText = nullptr;
    engine::Text* airportText = nullptr;
    engine::Text* labelText = nullptr;
    engine::Text* feeText = nullptr;
    engine::Text* stateText = nullptr;
    engine::Button* switchButton = nullptr;
    engine::Button* closeButton = nullptr;
    // The facility was on when the dialog opened.
    bool isOn = false;
    // The switch does nothing while this is not 0.
    int32_t blocked = 0;
    int kind = 0;
    int airport = -1;
    TextTable strings;

    void Start() override;
    void ShowSwitch(int32_t count);
    void OnSwitchButton();
    void Apply();
    void Close();

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    void ShowState();
    void LoadTexts();
};
