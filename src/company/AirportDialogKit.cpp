/*
 * Builds the common window of the owner's airport dialogs and draws an airport level as a row of
 * coloured bars. The picture stores no number of its own: ShowLevelPicture finds the bars by name
 * and colours them, and LitTowers reads the number back from those colours, so both depend on the
 * names LevelPicture gave. Closing and refreshing go through the game manager and the global
 * registry.
 */
#include "company/AirportDialogKit.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/NumberFormat.h"
#include "state/SoundIds.h"
#include "ui/ScreenBase.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;

namespace {

constexpr int Towers = 8;

}  // namespace

AirportDialogKit::Window AirportDialogKit::Open(const std::string& name, engine::Vector2 sheetSize) {
    Window w;
    w.frame = DialogFrame::Window(name, sheetSize);
    // The heading names the airport, and some airports' names are long.
    w.frame.heading->SetBestFit(true, Theme::SmallSize, Theme::HeadingSize);
    w.closeButton = DialogFrame::WayOut(*w.frame.sheet, "CloseButton", 200);
    DialogFrame::Answers(*w.frame.root, {}, {w.closeButton});
    return w;
}

GameObject* AirportDialogKit::LevelPicture(GameObject& sheet, engine::Vector2 topLeft, engine::Vector2 size) {
    GameObject* picture = UiKit::Node(sheet, "Picture");
    picture->rectTransform()->Place({0, 1}, {0, 1}, {topLeft.x, -topLeft.y}, size);
    UiKit::Face(*picture, Theme::Well, Theme::RadiusMedium);
    const float pad = Theme::Gap;
    // Eight towers need nine gaps, one before each and one after the last, so the row fills the
    // picture's width exactly.
    const float width = (size.x - pad * (Towers + 1)) / Towers;
    for (int t = 0; t < Towers; ++t) {
        GameObject* tower = UiKit::Node(*picture, "Tower" + std::to_string(t));
        // Heights run from 2/9 of the inner height for tower 0 to 9/9 for tower 7.
        const float height = (size.y - 2 * pad) * static_cast<float>(t + 2) / (Towers + 1);
        tower->rectTransform()->Place({0, 0}, {0, 0}, {pad + (width + pad) * static_cast<float>(t), pad},
                                      {width, height});
        UiKit::Face(*tower, Theme::Rim, Theme::RadiusSmall / 2);
    }
    return picture;
}

// Repaints the unlit towers too, so a picture can also go down: number 3 lights towers 0, 1 and 2,
// and 0 or less lights none.
void AirportDialogKit::ShowLevelPicture(GameObject* picture, int number) {
    if (!picture) return;
    for (int t = 0; t < Towers; ++t) {
        engine::Transform* tower = picture->transform().Find("Tower" + std::to_string(t));
        if (auto* face = tower ? tower->gameObject().GetComponent<engine::Image>() : nullptr)
            face->SetColor(t < number ? Theme::Teal : Theme::Rim);
    }
}

// Compares the exact colour, so this must stay the same Theme::Teal that ShowLevelPicture paints
// with.
int AirportDialogKit::LitTowers(const GameObject* picture) {
    int lit = 0;
    if (!picture) return 0;
    for (int t = 0; t < Towers; ++t) {
        const engine::Transform* tower = picture->transform().Find("Tower" + std::to_string(t));
        const auto* face = tower ? tower->gameObject().GetComponent<engine::Image>() : nullptr;
        if (face && face->color() == Theme::Teal) ++lit;
    }
    return lit;
}

// An airport outside 0 to AirportSlots - 1 gives an empty name instead of reading past the tables.
std::string AirportDialogKit::AirportName(const GameManager& gm, int airport) {
    if (airport < 0 || airport >= GameConstants::AirportSlots) return {};
    const std::string& owned = gm.airportStates[airport].textA;
    return owned.empty() ? gm.airports[airport].name : owned;
}

std::string AirportDialogKit::Money(int64_t amount) { return NumberFormat::FormatMoney(amount); }

void AirportDialogKit::Close(ScreenBase& dialog) {
    if (dialog.manager) {
        dialog.manager->PlaySound(SoundId::Close);
        dialog.manager->screens.airportDialogOpen = false;
    }
    GameObject::Destroy(&dialog.gameObject());
}

void AirportDialogKit::RefreshAirportView() { GlobalRegistry::Send(GlobalRegistry::mapView, "RefreshAll"); }
