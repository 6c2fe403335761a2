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
#include "ui/TitleFlow.h"

using engine::Color;
using engine::GameObject;
using engine::PlayerPrefs;
using engine::Text;

namespace {

Color Rgba(const GameManager::Colour& c, float alpha = 1) { return {c.r, c.g, c.b, alpha}; }

// The game's colours without a world state at hand (the prefab is built before one may exist).
const GameManager::Colour kSky{0.0f, 150.0f / 255.0f, 1.0f, 1.0f};
const GameManager::Colour kTeal{0.0f, 94.0f / 255.0f, 140.0f / 255.0f, 1.0f};

Text* Label(GameObject& parent, const char* name, const std::string& text, int size, Color colour) {
    auto* o = GameObject::CreateUI(name, &parent.transform());
    o->rectTransform()->Stretch();
    auto* t = o->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(colour);
    t->SetAlignment(engine::TextAnchor::MiddleCenter);
    t->SetRaycastTarget(false);
    return t;
}

engine::Button* MenuButton(GameObject& panel, const char* name, int row, Text** caption) {
    auto* o = GameObject::CreateUI(name, &panel.transform());
    o->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -24.0f - 84.0f * static_cast<float>(row)}, {400, 68});
    auto* face = o->AddComponent<engine::Image>();
    face->SetCornerRadius(14);
    auto* button = o->AddComponent<engine::Button>();
    button->SetTargetGraphic(face);
    Text* label = Label(*o, "Label", "", 40, Rgba(kTeal));
    label->SetFontStyle(engine::FontStyle::Bold);
    if (caption) *caption = label;
    return button;
}

GameObject* BuildTitleScreen() {
    auto* root = GameObject::CreateUI("TitleScreen");
    root->AddComponent<engine::Canvas>();

    auto* sky = GameObject::CreateUI("Background", &root->transform());
    sky->rectTransform()->Stretch();
    auto* skyImage = sky->AddComponent<engine::Image>();
    skyImage->SetColor(Rgba(kSky));
    skyImage->SetGradient(Rgba(kTeal));
    skyImage->SetRaycastTarget(false);
    // A few soft bands of cloud.
    const struct { float x, y, w; } clouds[] = {{-420, -250, 360}, {420, -240, 420}, {-480, 200, 280}, {470, 170, 260}};
    for (const auto& c : clouds) {
        auto* cloud = GameObject::CreateUI("Cloud", &sky->transform());
        cloud->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {c.x, c.y}, {c.w, 34});
        auto* image = cloud->AddComponent<engine::Image>();
        image->SetColor({1, 1, 1, 0.12f});
        image->SetCornerRadius(17);
        image->SetRaycastTarget(false);
    }

    auto* heading = GameObject::CreateUI("Heading", &root->transform());
    heading->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -70}, {1000, 130});
    Label(*heading, "Text", "Velmora", 104, Color::white())->SetFontStyle(engine::FontStyle::Bold);

    auto* main = GameObject::CreateUI("MainPanel", &root->transform());
    main->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -110}, {460, 368});
    auto* mainImage = main->AddComponent<engine::Image>();
    mainImage->SetColor({1, 1, 1, 0.18f});
    mainImage->SetCornerRadius(24);
    mainImage->SetRaycastTarget(false);

    auto* sub = GameObject::CreateUI("SubPanel", &root->transform());
    sub->rectTransform()->Place({1, 0}, {1, 0}, {-24, 60}, {300, 100});

    auto* footer = GameObject::CreateUI("Version", &root->transform());
    footer->rectTransform()->Place({1, 0}, {1, 0}, {-24, 12}, {400, 36});
    Label(*footer, "Text", fmt::format("Velmora {}", engine::Application::version()), 18, {1, 1, 1, 0.8f})
        ->SetAlignment(engine::TextAnchor::MiddleRight);

    auto* screen = root->AddComponent<TitleScreen>();
    screen->mainPanel = main;
    screen->subPanel = sub;
    auto* newGame = MenuButton(*main, "NewGameButton", 0, &screen->captionA);
    screen->continueButton = MenuButton(*main, "ContinueButton", 1, &screen->captionB);
    screen->loadButton = MenuButton(*main, "LoadButton", 2, &screen->captionC);
    Text* quitCaption = nullptr;
    auto* quit = MenuButton(*main, "QuitButton", 3, &quitCaption);
    quitCaption->SetText("Quit");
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
    for (Text* caption : {captionA, captionB, captionC})
        if (caption) caption->SetFontSize(size);
    if (PlayerPrefs::GetInt(PrefKey::FirstLaunchNotice, PrefKey::FirstLaunchNoticeDefault) == 0) {
        // The notice is shown once; it counts as shown only when its screen exists.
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
    std::string texts[3] = {"New game", "Continue", "Load"};
    try {
        const TextTable table("strings/texts", fmt::format("{}{}", TablePrefix, manager ? manager->language : 0));
        const char* keys[3] = {"new_game", "continue", "load"};
        for (int i = 0; i < 3; ++i)
            if (const std::string& t = table.Get(keys[i]); !t.empty()) texts[i] = t;
    } catch (const TextTableError&) {
        // No title table in this language's texts yet: the English captions stay.
    }
    if (captionA) captionA->SetText(texts[0]);
    if (captionB) captionB->SetText(texts[1]);
    if (captionC) captionC->SetText(texts[2]);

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
    if (auto prefab = engine::Resources::LoadPrefab(SaveLoadScreenPath)) {
        engine::Instantiate(*prefab);
    } else {
        engine::Debug::LogError("title screen: the save and load screen is not built yet");
    }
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
