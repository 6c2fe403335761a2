#pragma once

#include <string_view>

#include "company/AirportSlotRules.h"
#include "company/AirportStepperPanel.h"
#include "state/TextTable.h"
#include "ui/ScreenPaths.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// How many units of check-in, handling or fuel tanks the player keeps at the
// selected airport (GameManager::selection.airportDialogKind 1, 2 or 3): a held minus or
// plus steps the count, the screen shows the unit's monthly price, the cost
// of the new count and how full the facility would be; the confirm writes the
// count, and new tanks are paid in points. Closing without the confirm
// changes nothing. The bounds and the write are AirportSlotRules'.
class AirportFacilityScreen : public AirportStepperPanel {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::AirportFacility;
    static constexpr std::string_view TablePrefix = "AirportFacility";

    // ---- the prefab's parts ----
    engine::Text* titleText = nullptr;
    engine::Text* airportText = nullptr;
    engine::Text* kindIcon = nullptr;  // a glyph of the kind in place of a picture
    engine::Text* kindCaption = nullptr;
    engine::Text* countText = nullptr;
    engine::Text* captionA = nullptr;
    engine::Text* priceText = nullptr;
    engine::Text* captionB = nullptr;
    engine::Text* useText = nullptr;
    engine::Text* captionC = nullptr;
    engine::Text* costText = nullptr;
    engine::Text* sideNote = nullptr;  // what a new tank costs at once
    engine::Button* closeButton = nullptr;
    engine::Button* confirmButton = nullptr;

    // ---- state ----
    AirportSlotRules::Facility facility;
    int32_t countAtOpen = 0;
    TextTable strings;

    void Start() override;
    void Refresh();
    void OnConfirmButton();
    void Close();
    void OnMessageYes() override;

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

protected:
    bool StepBy(int direction) override;

private:
    void Setup();
    std::string UseText(float percent) const;
};
