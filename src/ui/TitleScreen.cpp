/*
 * Builds the title menu as a tree of UI objects in code and gives its buttons their behaviour. The
 * builder is registered as a prefab, and the component it attaches keeps pointers to the captions,
 * buttons and panels it will change later. On Awake the component looks up the shared world state
 * and handles a first run; on Start it fills in captions, works out which buttons can be used and
 * shows the side panel a frame later. After that, clicks drive it: a handler loads a scene, opens
 * another screen or sends a message to the persistent title flow, which is held by a handle and
 * may be absent.
 */
#include "ui/TitleScreen.h"

#include <fmt/format.h>

#include "actions/company/SetEmblem.h"
#include "actions/company/SetLiveryColour.h"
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
#include "engine/Time.h"
#include "persistence/GameFiles.h"
#include "state/GameManager.h"
#include "state/MessageIds.h"
#include "state/PrefKey.h"
#include "state/SceneNames.h"
#include "state/SoundIds.h"
#include "state/TextTable.h"
#include "ui/ButtonLook.h"
#include "ui/RandomBannerImage.h"
#include "ui/RemoteImagePanel.h"
#include "ui/SceneMarkers.h"
#include "ui/Theme.h"
#include "ui/TitleFlow.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Text;

namespace {

// This count sizes SubPanelKeys, the button table in BuildTitleScreen and the panel's height.
// Raising it without adding an entry to both tables still compiles, but leaves null entries at
// their ends.
constexpr int SubButtonCount = 6;
// Caption keys of the second panel's buttons, in their order.
constexpr const char* SubPanelKeys[SubButtonCount] = {"options", "language", "information",
                                                      "credits", "leaderboard", "showroom"};

// Whether a behaviour on the object answers the message by that name.
bool Answers(const GameObject& object, std::string_view message) {
    // The lookup goes by message name through each behaviour's own table, so the caller needs no
    // knowledge of the component's type. One match is enough.
    for (auto* b : object.GetComponents<engine::Behaviour>())
        if (b->Messages().Lookup(message)) return true;
    return false;
}

// Makes one row of the main panel. The label starts empty because RefreshTexts writes it later
// through the pointer returned in caption; pass null when no caption pointer is wanted.
engine::Button* MenuButton(GameObject& panel, const char* name, int row, Text** caption) {
    engine::Button* button = UiKit::Button(panel, name, "", Theme::HeadingSize);
    // Rows are 84 apart and 68 high, which leaves 16 between them. Row 4 starts at 24 + 4 * 84 =
    // 360 and ends at 428, so a main panel 452 high keeps the same 24 margin below as above. A
    // sixth row needs a taller panel.
    button->gameObject().rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -24.0f - 84.0f * static_cast<float>(row)},
                                                {400, 68});
    if (caption) *caption = UiKit::Caption(*button);
    return button;
}

// Builds the whole tree and returns its root. Objects come first, then the TitleScreen component
// with its pointers, then the click listeners that capture it.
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
        // The radius 17 is half the height of 34, which rounds the ends fully.
        UiKit::Face(*cloud, {1, 1, 1, 0.12f}, 17);
    }

    auto* heading = UiKit::Node(*root, "Heading");
    heading->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -70}, {1000, 130});
    UiKit::Label(*heading, "Text", "Velmora", Theme::TitleSize, Theme::OnDark)->SetFontStyle(engine::FontStyle::Bold);

    auto* main = UiKit::Node(*root, "MainPanel");
    main->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -110}, {460, 452});
    UiKit::Face(*main, Theme::Glass, Theme::RadiusLarge);

    // The second panel: a column of smaller buttons at the right.
    auto* sub = UiKit::Node(*root, "SubPanel");
    // Each button takes its height plus one gap, and one more gap closes the column. Button i
    // starts at Gap + i * (ButtonHeight + Gap), so the last one ends exactly one Gap above the
    // lower edge.
    sub->rectTransform()->Place({1, 0.5f}, {1, 0.5f}, {-Theme::Margin, -110},
                                {220, SubButtonCount * (Theme::ButtonHeight + Theme::Gap) + Theme::Gap});
    UiKit::Face(*sub, Theme::Glass, Theme::RadiusLarge);

    // At the left: now and then a picture of the picture server, and the
    // button to its pictures once enough of them are at hand.
    auto* banner = UiKit::Node(*root, "Banner");
    banner->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {Theme::Margin, -40}, {300, 225});
    auto* bannerImage = UiKit::Face(*banner, Theme::Glass, Theme::RadiusMedium);
    // The image is also the button's target graphic, so it has to take pointer hits for the banner
    // to be clickable.
    bannerImage->SetRaycastTarget(true);
    auto* bannerButton = banner->AddComponent<engine::Button>();
    bannerButton->SetTargetGraphic(bannerImage);
    auto* bannerPicture = banner->AddComponent<RandomBannerImage>();
    bannerPicture->bannerImage = bannerImage;
    bannerButton->onClick.AddListener(*bannerPicture, [bannerPicture] { bannerPicture->OnClick(); });
    banner->AddComponent<MarkerBehaviourB>();

    engine::Button* pictures = UiKit::Button(*root, "PicturesButton", "", Theme::BodySize);
    pictures->gameObject().rectTransform()->Place({0, 0}, {0, 0}, {Theme::Margin, Theme::Margin},
                                                 {220, Theme::ButtonHeight});
    // The badge takes its name from RemoteImagePanel's own constant, which keeps the spelling the
    // same on both sides.
    auto* pictureBadge = UiKit::Node(pictures->gameObject(), std::string(RemoteImagePanel::BadgeName));
    pictureBadge->rectTransform()->Place({1, 1}, {0.5f, 0.5f}, {-6, -6}, {56, 26});
    UiKit::Face(*pictureBadge, Theme::Orange, 13);
    UiKit::Label(*pictureBadge, "Text", "New", Theme::SmallSize, Theme::Ink)->SetFontStyle(engine::FontStyle::Bold);
    auto* picturePanel = pictures->gameObject().AddComponent<RemoteImagePanel>();
    pictures->onClick.AddListener(*picturePanel, [picturePanel] { picturePanel->OnOpenButton(); });
    pictures->gameObject().AddComponent<MarkerBehaviourC>();

    auto* footer = UiKit::Node(*root, "Version");
    footer->rectTransform()->Place({1, 0}, {1, 0}, {-24, 12}, {400, 36});
    UiKit::Label(*footer, "Text", fmt::format("Velmora {}", engine::Application::version()), Theme::SmallSize,
                 Theme::OnDark.WithAlpha(0.8f), engine::TextAnchor::MiddleRight);

    // Awake uses none of the pointers assigned below; they are first needed by Open, which runs
    // from Start. They point into the same tree the component belongs to.
    auto* screen = root->AddComponent<TitleScreen>();
    screen->mainPanel = main;
    screen->subPanel = sub;
    auto* newGame = MenuButton(*main, "NewGameButton", 0, &screen->captionA);
    screen->continueButton = MenuButton(*main, "ContinueButton", 1, &screen->captionB);
    screen->loadButton = MenuButton(*main, "LoadButton", 2, &screen->captionC);
    auto* online = MenuButton(*main, "OnlineButton", 3, &screen->onlineCaption);
    auto* quit = MenuButton(*main, "QuitButton", 4, &screen->quitCaption);
    screen->picturesCaption = UiKit::Caption(*pictures);
    // The order must match SubPanelKeys: captions are paired with keys by index alone, so swapping
    // two rows here would put the wrong words on both buttons.
    const std::pair<const char*, void (TitleScreen::*)()> subButtons[SubButtonCount] = {
        {"OptionsButton", &TitleScreen::OpenPanelA},         {"LanguageButton", &TitleScreen::OpenPanelB},
        {"InformationButton", &TitleScreen::OpenPanelC},     {"CreditsButton", &TitleScreen::OpenExternal},
        {"LeaderboardButton", &TitleScreen::GameCenterButton}, {"ShowroomButton", &TitleScreen::OpenAirportScene},
    };
    for (int i = 0; i < SubButtonCount; ++i) {
        engine::Button* b = UiKit::Button(*sub, subButtons[i].first, "", Theme::BodySize);
        b->gameObject().rectTransform()->Place(
            {0.5f, 1}, {0.5f, 1}, {0, -Theme::Gap - static_cast<float>(i) * (Theme::ButtonHeight + Theme::Gap)},
            {196, Theme::ButtonHeight});
        // The member pointer is copied into the listener because subButtons is a local array and
        // is gone by the time anyone clicks.
        b->onClick.AddListener(*screen, [screen, action = subButtons[i].second] { (screen->*action)(); });
        screen->subCaptions.push_back(UiKit::Caption(*b));
        // Positions 4 and 5 are the leaderboard and showroom rows of the table above. RefreshSlots
        // switches these two on or off, so the numbers must follow if the rows move.
        if (i == 4) screen->leaderboardButton = b;
        if (i == 5) screen->showroomButton = b;
    }
    newGame->onClick.AddListener(*screen, [screen] { screen->NewGame(); });
    screen->continueButton->onClick.AddListener(*screen, [screen] { screen->Continue(); });
    screen->loadButton->onClick.AddListener(*screen, [screen] { screen->Load(); });
    online->onClick.AddListener(*screen, [screen] { screen->OpenOnlineEntries(); });
    quit->onClick.AddListener(*screen, [screen] { screen->Quit(); });
    return root;
}

}  // namespace

// Only the builder function is handed over here, under PrefabPath.
void TitleScreen::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildTitleScreen); }

bool TitleScreen::SlotExists(int slot) { return GameFiles::SlotExists(slot); }

FileResult TitleScreen::LoadSlot(int slot) { return GameFiles::Load(slot); }

void TitleScreen::Awake() {
    // The lookup comes first because FirstRunReset clears the online ids only when it has a
    // manager.
    FindManager();
    FirstRunReset();
}

// Runs its body once per set of stored preferences: the flag it writes makes later starts return
// at the first line.
void TitleScreen::FirstRunReset() {
    if (PlayerPrefs::GetInt(PrefKey::PrefsInitialized, PrefKey::PrefsInitializedDefault) != 0) return;
    // The wipe must come before the flag is set, or it would erase the flag too and every start
    // would count as the first.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt(PrefKey::PrefsInitialized, 1);
    if (manager) {
        manager->onlineIdPrimary.clear();
        manager->onlineIdSecondary.clear();
    }
}

void TitleScreen::Open() {
    // The handle is stored before RefreshSlots runs, since that call asks this object whether it
    // can show a leaderboard. Without it the leaderboard button stays off.
    if (auto* flow = GameObject::FindWithTag(TitleFlow::Tag)) titleFlowObject = flow->handle();
    if (!manager) FindManager();
    if (!manager) {
        engine::Debug::LogError("title screen: no world state");
        return;
    }
    manager->currentSceneName = SceneNames::Active();
    RefreshSlots();
    // The notice is shown once; it counts as shown only when its screen exists.
    if (PlayerPrefs::GetInt(PrefKey::FirstLaunchNotice, PrefKey::FirstLaunchNoticeDefault) == 0 &&
        engine::Resources::HasPrefab(InformationScreenPath)) {
        if (auto prefab = engine::Resources::LoadPrefab(InformationScreenPath)) {
            engine::Instantiate(*prefab);
            PlayerPrefs::SetInt(PrefKey::FirstLaunchNotice, 1);
        }
    }
    manager->PlayMusic();
    // RefreshSlots has just hidden the second panel; this routine brings it back on the next
    // frame.
    StartCoroutine(SubPanelRoutine(), "SubPanelRoutine");
}

engine::Coroutine TitleScreen::SubPanelRoutine() {
    co_await engine::NextFrame{};
    // The second panel is the title's only way to the graphics options, the
    // language and the information screen, so it comes with every start (the
    // world state marks every run as a first run, which would hide it for good).
    SetSubPanel(true);
}

void TitleScreen::RefreshTexts() {
    // Without a manager the captions fall back to language 0. If no table is found, the texts stay
    // as they are and only the size below is applied.
    const int language = manager ? manager->language : 0;
    if (const auto table = TextTable::ForLanguage(TextsAsset, TablePrefix, language)) {
        const std::pair<Text*, const char*> captions[] = {
            {captionA, "new_game"}, {captionB, "continue"}, {captionC, "load"},
            {onlineCaption, "online"}, {quitCaption, "quit"},   {picturesCaption, "pictures"}};
        for (const auto& [caption, key] : captions)
            if (caption) caption->SetText(table->Get(key));
        for (size_t i = 0; i < subCaptions.size() && i < std::size(SubPanelKeys); ++i)
            if (subCaptions[i]) subCaptions[i]->SetText(table->Get(SubPanelKeys[i]));
    }
    // Languages 0, 2 and 3 get size 40; language 1 and those from 4 up get 34. Only the five main
    // menu captions are resized, not the second panel's or the pictures button's.
    const int size = language == 1 || language > 3 ? 34 : 40;
    for (Text* caption : {captionA, captionB, captionC, onlineCaption, quitCaption})
        if (caption) caption->SetFontSize(size);
}

void TitleScreen::RefreshSlots() {
    RefreshTexts();

    // Load starts disabled and is enabled by the first slot found. Slots 0 to 5 are tested, so
    // slot 6, the continue slot, does not count: with only that file present, Continue is on and
    // Load is off.
    ButtonLook::Disable(loadButton);
    for (int slot = 0; slot < LoadSlotCount; ++slot)
        if (SlotExists(slot)) {
            ButtonLook::Enable(loadButton);
            break;
        }
    ButtonLook::Set(continueButton, SlotExists(TitleFlow::ContinueSlot));
    // The leaderboard and the showroom wait for what they open.
    const GameObject* flow = titleFlowObject.get();
    ButtonLook::Set(leaderboardButton, flow && Answers(*flow, LeaderboardMessage));
    ButtonLook::Set(showroomButton, engine::SceneManager::HasScene(SceneNames::Airport));
    // Anyone calling RefreshSlots again must show the second panel afterwards, because it is left
    // hidden here.
    SetSubPanel(false);
    if (mainPanel) mainPanel->SetActive(true);
}

void TitleScreen::SetSubPanel(bool show) {
    if (subPanel) subPanel->SetActive(show);
}

void TitleScreen::NewGame() {
    if (!manager) return;
    manager->PlaySound(SoundId::GameStart);
    // The reset has to precede the setup scene, whose choices are left in the freshly reset world
    // and read from there when the game starts.
    manager->NewGameReset();
    engine::SceneManager::LoadScene(SceneNames::NewGame);
}

void TitleScreen::Continue() {
    if (!manager) return;
    manager->PlaySound(SoundId::GameStart);
    // The slot is loaded before any scene changes, so a failed load shows its message with the
    // title still up.
    if (!LoadSlot(TitleFlow::ContinueSlot)) {
        ShowMessage(2, MessageId::LoadFailed);
        return;
    }
    engine::SceneManager::LoadScene(SceneNames::World);
    // The HUD is loaded additively after the world scene so that both stay loaded together.
    engine::SceneManager::LoadScene(SceneNames::Hud, engine::LoadSceneMode::Additive);
}

void TitleScreen::Load() {
    if (!manager) return;
    manager->PlaySound(SoundId::Select);
    // The mode is set before the screen opens, so it is already in place when that screen comes
    // up.
    manager->saveListMode = 1;
    OpenScreen(SaveLoadScreenPath);
}

// Opens the quit dialog and closes nothing itself. A missing manager costs only the sound.
void TitleScreen::Quit() {
    if (manager) manager->PlaySound(SoundId::Press);
    OpenScreen(QuitDialogPath);
}

void TitleScreen::OpenOnlineEntries() {
    if (manager) manager->PlaySound(SoundId::Select);
    OpenScreen(ScreenPaths::OnlineEntryList);
}

void TitleScreen::OpenAirportScene() {
    // The scene is checked again although RefreshSlots disables the button without it, because
    // this method can also be called by message name.
    if (!manager || !engine::SceneManager::HasScene(SceneNames::Airport)) return;
    manager->PlaySound(SoundId::Press);
    // The showroom shows the aircraft in white, with the first emblem.
    actions::Perform(*manager, SetEmblem{0});
    // Emblem, colour and the showroom flag are all set before the load, so the airport scene
    // starts with them in place.
    actions::Perform(*manager, SetLiveryColour{SetLiveryColour::AllParts, SetLiveryColour::White});
    manager->screens.airportShowroom = true;
    engine::SceneManager::LoadScene(SceneNames::Airport);
}

// Goes through two steps: the flow receives ForwardMessage, and the name of the message to pass on
// travels as its argument. If the flow object is gone, the handle gives null and nothing is sent.
void TitleScreen::ForwardPage() {
    if (GameObject* flow = titleFlowObject.get())
        flow->SendMessage("ForwardMessage", engine::MessageArg(std::string(ForwardPageMessage)),
                          engine::SendMessageOptions::DontRequireReceiver);
}

void TitleScreen::OpenExternal() {
    if (manager) manager->PlaySound(SoundId::Select);
    const float before = engine::Time::time();
    engine::Application::OpenURL("file://" + engine::Application::streamingAssetsPath() + "/" +
                                 std::string(ExternalPage));
    // The system took the page over at once (no time passed): the title flow is told.
    if (engine::Time::time() - before <= 1.0f)
        if (GameObject* flow = titleFlowObject.get())
            flow->SendMessage("ForwardMessage", engine::MessageArg(std::string(ExternalOpenedMessage)),
                              engine::SendMessageOptions::DontRequireReceiver);
}

// The same message name decides in RefreshSlots whether the button is enabled, so the check and
// the click cannot drift apart.
void TitleScreen::GameCenterButton() {
    if (manager) manager->PlaySound(SoundId::Press);
    if (GameObject* flow = titleFlowObject.get())
        flow->SendMessage(LeaderboardMessage, engine::SendMessageOptions::DontRequireReceiver);
}

void TitleScreen::OpenPanelA() {
    if (manager) manager->PlaySound(SoundId::Select);
    OpenScreen(PanelAPath);
}

void TitleScreen::OpenPanelB() {
    if (manager) manager->PlaySound(SoundId::Select);
    OpenScreen(PanelBPath);
}

// Opens the same screen as the first-launch notice, and unlike the other two panels plays no sound
// here.
void TitleScreen::OpenPanelC() { OpenScreen(PanelCPath); }

void TitleScreen::ClickSound() {
    if (manager) manager->PlaySound(SoundId::Select);
}

// These strings are how other objects reach the methods; the language picker, for one, asks for
// RefreshTexts by name. Renaming a method does not change its string, and changing a string breaks
// its callers without a compile error. The table is static, so it is built on the first call and
// shared by all instances.
const engine::MessageTable& TitleScreen::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<TitleScreen>()
                                                  .Include(ScreenBase::Messages())
                                                  .On("NewGame", &TitleScreen::NewGame)
                                                  .On("Continue", &TitleScreen::Continue)
                                                  .On("Load", &TitleScreen::Load)
                                                  .On("Quit", &TitleScreen::Quit)
                                                  .On("OpenOnlineEntries", &TitleScreen::OpenOnlineEntries)
                                                  .On("ClickSound", &TitleScreen::ClickSound)
                                                  .On("RefreshTexts", &TitleScreen::RefreshTexts)
                                                  .On("OpenAirportScene", &TitleScreen::OpenAirportScene)
                                                  .On("ForwardPage", &TitleScreen::ForwardPage)
                                                  .On("OpenExternal", &TitleScreen::OpenExternal)
                                                  .On("GameCenterButton", &TitleScreen::GameCenterButton)
                                                  .On("OpenPanelA", &TitleScreen::OpenPanelA)
                                                  .On("OpenPanelB", &TitleScreen::OpenPanelB)
                                                  .On("OpenPanelC", &TitleScreen::OpenPanelC)
                                                  .On("SubPanelRoutine", &TitleScreen::SubPanelRoutine);
    return table;
}
