#include "app/GameScenes.h"
#include "app/NewGameScene.h"

#include <string>

#include "company/CompanyScreens.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "fleet/FleetScreens.h"
#include "map/AirportViewCamera.h"
#include "map/MapScreens.h"
#include "persistence/GameFiles.h"
#include "persistence/NativeBridge.h"
#include "persistence/RemoteImageCache.h"
#include "reports/ReportScreens.h"
#include "routes/RouteScreens.h"
#include "scenes3d/AirportSceneScreen.h"
#include "scenes3d/landing/LandingGameScreen.h"
#include "scenes3d/Scene3DScreens.h"
#include "services/ServiceScreens.h"
#include "simulation/MonthTurn.h"
#include "state/GameAudio.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/SceneNames.h"
#include "state/SoundIds.h"
#include "ui/HudSwitcher.h"
#include "ui/SceneFader.h"
#include "ui/SceneLoader.h"
#include "ui/SceneMarkers.h"
#include "ui/SceneMusicStarter.h"
#include "ui/ScreenBase.h"
#include "ui/ScreenPaths.h"
#include "ui/Theme.h"
#include "ui/TitleFlow.h"
#include "ui/TitleScreen.h"
#include "ui/UiKit.h"
#include "ui/UiScreens.h"

namespace velmora::app {

namespace {

using engine::GameObject;

// The globe's prefab, registered by the map when it is built.
constexpr std::string_view GlobePrefabPath = "map/GlobeMap";

// Plays the music of the scene it starts in.
class SceneMusic : public engine::Behaviour {
public:
    void Start() override {
        if (GameManager* gm = GameManager::instance()) gm->PlayMusic();
    }
};

// The online game: its menu over the sky, and the way back to the title.
void BuildOnlineScene() {
    auto* root = GameObject::CreateUI("OnlineGame");
    root->AddComponent<engine::Canvas>();
    UiKit::Face(*UiKit::Node(*root, "Background"), Theme::SkyBlue, 0)->SetGradient(Theme::Teal);
    root->AddComponent<SceneMusic>();
    auto* title = UiKit::Node(*root, "Heading");
    title->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -24}, {700, 64});
    UiKit::Label(*title, "Text", "Online game", Theme::HeadingSize, Theme::OnDark)->SetFontStyle(engine::FontStyle::Bold);

    engine::Button* button = UiKit::Secondary(*root, "BackButton", "Back to the title", Theme::ButtonSize);
    button->gameObject().rectTransform()->Place({0.5f, 0}, {0.5f, 0}, {0, Theme::Margin}, {320, Theme::ButtonHeight});
    button->onClick.AddListener([] {
        if (GameManager* gm = GameManager::instance()) gm->PlaySound(SoundId::Close);
        if (TitleFlow* flow = TitleFlow::instance()) flow->ReturnToTitle();
    });
    ScreenBase::OpenScreenIfBuilt(ScreenPaths::OnlineMenu);
}

void BuildBootScene() {
    if (!GameManager::instance()) GameManager::CreateSceneObject();
    // The platform's answers come to the game manager's object.
    if (GameObject* manager = GameObject::Find(GameConstants::GameManagerObjectName)) {
        if (!manager->GetComponent<NativeBridge>()) manager->AddComponent<NativeBridge>();
        if (!manager->GetComponent<ClipboardBridge>()) manager->AddComponent<ClipboardBridge>();
    }
    TitleFlow::CreateSceneObject();
    RemoteImageCache::CreateSceneObject();

    auto* root = GameObject::CreateUI(SceneLoader::ObjectName);
    root->AddComponent<engine::Canvas>()->SetSortingOrder(1000);
    auto* bg = GameObject::CreateUI("Background", &root->transform());
    bg->rectTransform()->Stretch();
    auto* bgImage = bg->AddComponent<engine::Image>();
    bgImage->SetColor({1, 1, 1, 0});
    auto* fg = GameObject::CreateUI("Foreground", &root->transform());
    fg->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 160});
    engine::Text* name = UiKit::Label(*fg, "Text", "Velmora", Theme::TitleSize, Theme::SkyBlue.WithAlpha(0));
    name->SetFontStyle(engine::FontStyle::Bold);
    auto* loader = root->AddComponent<SceneLoader>();
    loader->background = bgImage;
    loader->foreground = name;
}

void BuildTitleScene() {
    if (auto prefab = engine::Resources::LoadPrefab(TitleScreen::PrefabPath)) engine::Instantiate(*prefab);
}

// The world under the HUD: the globe when it is there, else a sky.
void BuildWorldScene() {
    // The world's music comes back with the game to the front.
    GameObject* music = GameObject::Create("WorldMusic");
    music->AddComponent<SceneMusicStarter>();
    music->AddComponent<MarkerBehaviourD>();
    if (engine::Resources::HasPrefab(GlobePrefabPath)) {
        engine::Instantiate(*engine::Resources::LoadPrefab(GlobePrefabPath));
        return;
    }
    GameObject* root = GameObject::CreateUI("World");
    root->AddComponent<engine::Canvas>()->SetSortingOrder(-10);
    UiKit::Face(*UiKit::Node(*root, "Sky"), Theme::Teal, 0)->SetGradient({0.02f, 0.16f, 0.25f, 1});
}

// The 3D airport on its own: its stage with the touch camera on its rig, and
// the screen over it that fits the stage to what it shows and leads back.
void BuildAirportScene() {
    using Names = SceneNames::AirportStage;
    if (!engine::Resources::HasPrefab(Names::PrefabPath)) return;
    if (GameObject* stage = engine::Instantiate(*engine::Resources::LoadPrefab(Names::PrefabPath)))
        AirportViewCamera::AttachTo(*stage);
    if (auto screen = engine::Resources::LoadPrefab(AirportSceneScreen::PrefabPath)) engine::Instantiate(*screen);
}

// The landing game: its screen builds the world it flies over.
void BuildLandingScene() {
    if (auto screen = engine::Resources::LoadPrefab(LandingGameScreen::PrefabPath)) engine::Instantiate(*screen);
}

void BuildHudScene() { HudSwitcher::BuildScene(); }

}  // namespace

void GameScenes::RegisterAll() {
    MonthTurn::SetAutosaveWriter([](int slot) { return GameFiles::Save(slot).ok(); });
    GameAudio::RegisterClips();
    RegisterScreens();
    NativePlugins::SetAppSettingsOpener([] { ScreenBase::OpenScreenIfBuilt(ScreenPaths::Settings); });
    engine::SceneManager::RegisterScene(std::string(SceneNames::Loader), BuildBootScene);
    engine::SceneManager::RegisterScene(std::string(SceneNames::Title), BuildTitleScene);
    engine::SceneManager::RegisterScene(std::string(SceneNames::NewGame), NewGameScene::Build);
    engine::SceneManager::RegisterScene(std::string(SceneNames::World), BuildWorldScene);
    engine::SceneManager::RegisterScene(std::string(SceneNames::Hud), BuildHudScene);
    engine::SceneManager::RegisterScene(std::string(SceneNames::Online), BuildOnlineScene);
    engine::SceneManager::RegisterScene(std::string(SceneNames::Airport), BuildAirportScene);
    engine::SceneManager::RegisterScene(std::string(SceneNames::Landing), BuildLandingScene);
    SceneFader::buildScenes = {std::string(SceneNames::Loader), std::string(SceneNames::Title),
                               std::string(SceneNames::NewGame), std::string(SceneNames::World),
                               std::string(SceneNames::Hud)};
}

void GameScenes::RegisterScreens() {
    UiScreens::Register();
    MapScreens::Register();
    FleetScreens::Register();
    ReportScreens::Register();
    Scene3DScreens::Register();
    ServiceScreens::Register();
    CompanyScreens::Register();
    RouteScreens::Register();
}

void GameScenes::Boot() {
    RegisterAll();
    engine::SceneManager::LoadScene(SceneNames::Loader);
}

}  // namespace velmora::app
