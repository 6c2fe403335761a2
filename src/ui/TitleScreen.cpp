#include "ui/TitleScreen.h"

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PlayerPrefs.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "persistence/GameFiles.h"
#include "state/GameManager.h"
#include "state/PrefKey.h"
#include "state/SceneNames.h"
#include "state/TextTable.h"
#include "ui/ButtonLook.h"
#include "ui/Theme.h"
#include "ui/TitleFlow.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Text;

namespace {

engine::Button* MenuButton(GameObject& panel, const char* name, int row, Text** caption) {
    engine::Button* button = UiKit::Button(panel, name, "", Theme::HeadingSize);
    button->gameObject().rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -24.0f - 84.0f * static_cast<float>(row)},
                                                {400, 68});
    if (caption) *caption = UiKit::Caption(*button);
    return button;
}

GameObject* BuildTitleScreen() {
    auto* root = GameObject::CreateUI("TitleScreen");
    root->AddComponent<engine::Canvas>();

    auto* sky = UiKit::Node(*root, "Background");
    UiKit::Face(*sky, Theme::SkyBlue, 0)->SetGradient(Theme::Teal);
    // A few soft bands of cloud.
    const struct { float x, y, w; } clouds[] = {{-420, -250, 360}, {420, -240, 420}, {-480, 200, 280}, {470, 170, 260}};
    for (const auto& c : clouds) {
        auto* cloud = UiKit::Node(*sky, "Cloud");
        cloud->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {c.x, c.y}, {c.w, 34});
        UiKit::Face(*cloud, {1, 1, 1, 0.12f}, 17);
    }

    auto* heading = UiKit::Node(*root, "Heading");
    heading->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -70}, {1000, 130});
    UiKit::Label(*heading, "Text", "Velmora", Theme::TitleSize, Theme::OnDark)->SetFontStyle(engine::FontStyle::Bold);

    auto* main = UiKit::Node(*root, "MainPanel");
    main->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -110}, {460, 368});
    UiKit::Face(*main, Theme::Glass, Theme::RadiusLarge);

    auto* sub = UiKit::Node(*root, "SubPanel");
    sub->rectTransform()->Place({1, 0}, {1, 0}, {-24, 60}, {300, 100});

    auto* footer = UiKit::Node(*root, "Version");
    footer->rectTransform()->Place({1, 0}, {1, 0}, {-24, 12}, {400, 36});
    UiKit::Label(*footer, "Text", fmt::format("Velmora {}", engine::Application::version()), Theme::SmallSize,
                 Theme::OnDark.WithAlpha(0.8f), engine::TextAnchor::MiddleRight);

    auto* screen = root->AddComponent<TitleScreen>();
    screen->mainPanel = main;
    screen->subPanel = sub;
    auto* newGame = MenuButton(*main, "NewGameButton", 0, &screen->captionA);
    screen->continueButton = MenuButton(*main, "ContinueButton", 1, &screen->captionB);
    screen->loadButton = MenuButton(*main, "LoadButton", 2, &screen->captionC);
    auto* quit = MenuButton(*main, "QuitButton", 3, &screen->quitCaption);
    newGame->onClick.AddListener(*screen, [screen] { screen->NewGame(); });
    screen->continueButton->onClick.AddListener(*screen, [screen] { screen->Continue(); });
    screen->loadButton->onClick.AddListener(*screen, [screen] { screen->Load(); });
    quit->onClick.AddListener(*screen, [screen] { screen->Quit(); });
    return root;
}

}  // namespace

void TitleScreen::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildTitleScreen); }

bool TitleScreen::SlotExists(int slot) { return GameFiles::SlotExists(slot); }

FileResult TitleScreen::LoadSlot(int slot) { return GameFiles::Load(slot); }

void TitleScreen::Awake() {
    FindManager();
    FirstRunReset();
}

void TitleScreen::FirstRunReset() {
    if (PlayerPrefs::GetInt(PrefKey::PrefsInitialized, PrefKey::PrefsInitializedDefault) != 0) return;
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt(PrefKey::PrefsInitialized, 1);
    if (manager) {
        manager->onlineIdPrimary.clear();
        manager->onlineIdSecondary.clear();
    }
}

void TitleScreen::Open() {
    if (auto* flow = GameObject::FindWithTag(TitleFlow::Tag)) titleFlowObject = flow->handle();
    if (!manager) FindManager();
    if (!manager) {
        engine::Debug::LogError("title screen: no world state");
        return;
    }
    manager->currentSceneName = SceneNames::Active();
    RefreshSlots();
    const int language = manager->language;
    const int size = language == 1 || language > 3 ? 34 : 40;
    for (Text* caption : {captionA, captionB, captionC, quitCaption})
        if (caption) caption->SetFontSize(size);
    // The notice is shown once; it counts as shown only when its screen exists.
    if (PlayerPrefs::GetInt(PrefKey::FirstLaunchNotice, PrefKey::FirstLaunchNoticeDefault) == 0 &&
        engine::Resources::HasPrefab(InformationScreenPath)) {
        if (auto prefab = engine::Resources::LoadPrefab(InformationScreenPath)) {
            engine::Instantiate(*prefab);
            PlayerPrefs::SetInt(PrefKey::FirstLaunchNotice, 1);
        }
    }
    manager->PlayMusic();
    StartCoroutine(SubPanelRoutine(), "SubPanelRoutine");
}

engine::Coroutine TitleScreen::SubPanelRoutine() {
    co_await engine::NextFrame{};
    if (manager) SetSubPanel(manager->firstRun != 1);
}

void TitleScreen::RefreshSlots() {
    if (const auto table = TextTable::ForLanguage(TextsAsset, TablePrefix, manager ? manager->language : 0)) {
        const std::pair<Text*, const char*> captions[] = {
            {captionA, "new_game"}, {captionB, "continue"}, {captionC, "load"}, {quitCaption, "quit"}};
        for (const auto& [caption, key] : captions)
            if (caption) caption->SetText(table->Get(key));
    }

    ButtonLook::Disable(loadButton);
    for (int slot = 0; slot < LoadSlotCount; ++slot)
        if (SlotExists(slot)) {
            ButtonLook::Enable(loadButton);
            break;
        }
    ButtonLook::Set(continueButton, SlotExists(TitleFlow::ContinueSlot));
    SetSubPanel(false);
    if (mainPanel) mainPanel->SetActive(true);
}

void TitleScreen::SetSubPanel(bool show) {
    if (subPanel) subPanel->SetActive(show);
}

void TitleScreen::NewGame() {
    if (!manager) return;
    manager->PlaySound(12);
    manager->NewGameReset();
    engine::SceneManager::LoadScene(SceneNames::NewGame);
}

void TitleScreen::Continue() {
    if (!manager) return;
    manager->PlaySound(12);
    if (!LoadSlot(TitleFlow::ContinueSlot)) {
        ShowMessage(2, 3);
        return;
    }
    engine::SceneManager::LoadScene(SceneNames::World);
    engine::SceneManager::LoadScene(SceneNames::Hud, engine::LoadSceneMode::Additive);
}

void TitleScreen::Load() {
    if (!manager) return;
    manager->PlaySound(15);
    manager->saveListMode = 1;
    OpenScreen(SaveLoadScreenPath);
}

void TitleScreen::Quit() {
    if (manager) manager->PlaySound(6);
    engine::Application::Quit();
}

void TitleScreen::ClickSound() {
    if (manager) manager->PlaySound(15);
}

const engine::MessageTable& TitleScreen::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<TitleScreen>()
                                                  .Include(ScreenBase::Messages())
                                                  .On("NewGame", &TitleScreen::NewGame)
                                                  .On("Continue", &TitleScreen::Continue)
                                                  .On("Load", &TitleScreen::Load)
                                                  .On("Quit", &TitleScreen::Quit)
                                                  .On("ClickSound", &TitleScreen::ClickSound)
                                                  .On("SubPanelRoutine", &TitleScreen::SubPanelRoutine);
    return table;
}
