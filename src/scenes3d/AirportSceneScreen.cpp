/*
 * Lays out the airport screen's user interface and joins it to the 3D stage standing in the same
 * scene. The builder makes the widgets without text and stores them on the component; Awake then
 * fits the stage to what is shown, and Start writes the texts. Two values of the game manager
 * steer it: the showroom flag, which picks between aircraft show and airport visit, and the
 * selected airport, which Awake settles before Start reads it. The two buttons leave by loading
 * other scenes.
 */
#include "scenes3d/AirportSceneScreen.h"

#include <fmt/format.h>

#include <string>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "scenes3d/AirportSceneDresser.h"
#include "scenes3d/AirportStage.h"
#include "scenes3d/ShowroomLineup.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/SceneNames.h"
#include "state/SoundIds.h"
#include "state/TextTable.h"
#include "ui/DialogFrame.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;

namespace {

constexpr int kShowroomScenery = 1;  // temperate country round the showroom

// The labels are made empty because Start fills them from the text table of the current language.
// Start relies on the widget pointers set here, while Awake uses none of them.
GameObject* Build() {
    GameObject* root = GameObject::CreateUI("AirportSceneScreen");
    root->AddComponent<engine::Canvas>()->SetSortingOrder(20);
    auto* screen = root->AddComponent<AirportSceneScreen>();
    GameObject* bar = UiKit::Node(*root, "TopBar");
    bar->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -Theme::Margin}, {900, 64});
    UiKit::Face(*bar, Theme::Plate, Theme::RadiusLarge);
    screen->caption = UiKit::Label(*bar, "Caption", "", Theme::ButtonSize, Theme::OnDark);
    screen->caption->SetFontStyle(engine::FontStyle::Bold);
    screen->caption->SetBestFit(true, Theme::SmallSize, Theme::ButtonSize);
    GameObject* hintBox = UiKit::Node(*root, "Hint");
    hintBox->rectTransform()->Place({1, 0}, {1, 0}, {-Theme::Margin, Theme::Margin}, {560, 44});
    // With anchor and pivot in the same corner, the offset is simply the gap to the screen's
    // edges, whatever the size of the box.
    hintBox->rectTransform()->SetPivot({1, 0});
    UiKit::Face(*hintBox, Theme::Shade, Theme::RadiusSmall);
    screen->hint = UiKit::Label(*hintBox, "Text", "", Theme::SmallSize, Theme::OnDark);
    screen->hint->SetBestFit(true, Theme::SmallestSize, Theme::SmallSize);
    screen->backButton = UiKit::Secondary(*root, "BackButton", "", Theme::ButtonSize);
    GameObject& back = screen->backButton->gameObject();
    back.rectTransform()->Place({0, 0}, {0, 0}, {Theme::Margin, Theme::Margin}, {220, Theme::ButtonHeight});
    back.rectTransform()->SetPivot({0, 0});
    screen->backButton->onClick.AddListener(*screen, [screen] { screen->OnBack(); });
    screen->landButton = UiKit::ColouredButton(*root, "LandButton", "", Theme::ButtonSize, Theme::Teal);
    GameObject& land = screen->landButton->gameObject();
    // The x offset clears the back button: a margin, its width of 220, then another margin.
    land.rectTransform()->Place({0, 0}, {0, 0}, {2 * Theme::Margin + 220, Theme::Margin}, {260, Theme::ButtonHeight});
    land.rectTransform()->SetPivot({0, 0});
    screen->landButton->onClick.AddListener(*screen, [screen] { screen->OnLand(); });
    DialogFrame::Answers(*root, {}, {screen->backButton});
    return root;
}

}  // namespace

void AirportSceneScreen::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), Build); }

// The range is tested before the level because the selection may be no valid index, such as -1. A
// negative level also sends the visit to the home airport, which is returned without a test of its
// own.
int AirportSceneScreen::VisitedAirport(const GameManager& gm) {
    const int a = gm.selection.airport;
    if (a >= 0 && a < GameConstants::AirportSlots && gm.airportStates[static_cast<size_t>(a)].level >= 0) return a;
    return gm.companyHomeAirport[GameConstants::PlayerCompany];
}

void AirportSceneScreen::Awake() {
    manager = GameManager::instance();
    GameObject* stage = GameObject::Find(AirportStage::RootName);
    auto* dresser = stage ? stage->GetComponent<AirportSceneDresser>() : nullptr;
    // The manager is kept even when no stage is found, so Start can still write the texts.
    if (!manager || !dresser) return;
    GameManager& gm = *manager;
    if (gm.screens.airportShowroom) {
        dresser->BuildLayoutFor(ShowroomLineup::ShowcaseLevel, kShowroomScenery, AirportSceneDresser::RunwayCount(ShowroomLineup::ShowcaseLevel));
        dresser->SetDisplay(false);  // nobody's props: the showroom shows aircraft
        GameObject::Create("Showroom", &stage->transform())->AddComponent<ShowroomLineup>();
        return;
    }
    // The settled airport is written back, so that the caption made in Start names the same
    // airport. The showroom returns earlier and leaves the selection as it was.
    gm.selection.airport = VisitedAirport(gm);
    dresser->DressAirportView();
}

void AirportSceneScreen::Start() {
    if (!manager) return;
    GameManager& gm = *manager;
    gm.currentSceneName = SceneNames::Active();
    const TextTable texts = ScreenTexts::Load(TablePrefix, gm.language);
    UiKit::Caption(*backButton)->SetText(texts.Get("back"));
    hint->SetText(texts.Get("hint"));
    UiKit::Caption(*landButton)->SetText(texts.Get("land"));
    const bool showroom = gm.screens.airportShowroom;
    landButton->gameObject().SetActive(!showroom && engine::SceneManager::HasScene(SceneNames::Landing));
    if (showroom) {
        caption->SetText(texts.Get("showroom"));
        return;
    }
    const int a = gm.selection.airport;
    // Leaves the caption empty when the selection is no airport, which would otherwise index
    // outside the table.
    if (a < 0 || a >= GameConstants::AirportSlots) return;
    const Airport& airport = gm.airports[static_cast<size_t>(a)];
    const int country = airport.country;
    // A country outside the table gives an empty place, and the caption is then the airport's name
    // alone.
    const std::string place = country >= 0 && country < GameConstants::CountryCount
                                  ? gm.countryNames[static_cast<size_t>(country)]
                                  : std::string();
    caption->SetText(place.empty() ? airport.name : TextTable::Insert(texts.Get("airport_format"), {airport.name, place}));
}

void AirportSceneScreen::OnLand() {
    if (!manager || !engine::SceneManager::HasScene(SceneNames::Landing)) return;
    manager->PlaySound(SoundId::Press);
    engine::SceneManager::LoadScene(SceneNames::Landing);
}

void AirportSceneScreen::OnBack() {
    if (!manager) return;
    manager->PlaySound(SoundId::Close);
    if (manager->screens.airportShowroom) {
        // Cleared before leaving, or the next opening of this scene would show the showroom again.
        manager->screens.airportShowroom = false;
        engine::SceneManager::LoadScene(SceneNames::Title);
        return;
    }
    engine::SceneManager::LoadScene(SceneNames::World);
    // The HUD is added to the world, so the world has to be loaded first.
    engine::SceneManager::LoadScene(SceneNames::Hud, engine::LoadSceneMode::Additive);
}
