#include "ui/TitleFlow.h"

#include <algorithm>

#include <fmt/format.h>

#include "actions/game/PlayPreRunMonth.h"
#include "actions/game/StartNewGame.h"
#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/Runtime.h"
#include "persistence/GameCenterLink.h"
#include "persistence/GameFiles.h"
#include "persistence/ServerLink.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/MessageIds.h"
#include "state/SceneNames.h"
#include "state/StoredSettings.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

TitleFlow* TitleFlow::CreateSceneObject() {
    auto* object = engine::GameObject::Create(std::string(ObjectName));
    object->SetTag(std::string(Tag));
    return object->AddComponent<TitleFlow>();
}

TitleFlow* TitleFlow::instance() {
    if (auto* flow = GlobalRegistry::Get<TitleFlow>(GlobalRegistry::titleFlow)) return flow;
    if (auto* object = engine::GameObject::FindWithTag(Tag)) return object->GetComponent<TitleFlow>();
    return nullptr;
}

void TitleFlow::SingleInstanceGuard() {
    instanceNumber = instanceCounter_++;
    if (instanceNumber == 0) {
        kept_ = true;
        engine::GameObject::DontDestroyOnLoad(&gameObject());
    } else {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    FindManager();
}

void TitleFlow::Start() {
    if (!kept_) return;
    GlobalRegistry::titleFlow = handle<engine::Behaviour>();
    engine::Application::SetTargetFrameRate(TargetFrameRate);
    if (!manager) FindManager();
    if (!manager) {
        engine::Debug::LogError("title flow: no world state object in the scene");
        return;
    }
    // Normally already done by the world state's wake-up, which needs the
    // language before it loads its first texts.
    StoredSettings::Copy(*manager);
    if (!GetComponent<GameCenterLink>()) gameObject().AddComponent<GameCenterLink>();
}

void TitleFlow::EnterGameScenes() {
    HideWaitPanel();
    engine::SceneManager::LoadScene(SceneNames::World, engine::LoadSceneMode::Single);
    engine::SceneManager::LoadScene(SceneNames::Hud, engine::LoadSceneMode::Additive);
    if (manager && manager->gameCenterSignedIn)
        if (auto* link = GetComponent<GameCenterLink>())
            link->ReportScore(manager->companyValue[GameConstants::PlayerCompany], GameCenterLink::LeaderboardId);
}

void TitleFlow::OnApplicationPause(bool paused) {
    if (!paused || !kept_ || !manager) return;
    const std::string scene = SceneNames::Active();
    if (scene != SceneNames::World && scene != SceneNames::Airport) return;
    if (manager->continueSaved || manager->purchaseBusy) return;
    // Once per game: a failed write is not retried until the next new game.
    manager->continueSaved = true;
    if (FileResult saved = GameFiles::Save(ContinueSlot); !saved)
        engine::Debug::LogWarning("pause: the game could not be saved into the continue slot: " + saved.error());
}

void TitleFlow::OnApplicationQuit() {
    if (!kept_ || !manager) return;
    const std::string scene = SceneNames::Active();
    if (scene != SceneNames::World && scene != SceneNames::Airport) return;
    // Written during a purchase too: its receipt waits on disk for the next
    // visit of the shop, and the game played up to now is not lost.
    FileResult saved = GameFiles::Save(ContinueSlot);
    if (saved) {
        manager->continueSaved = true;
        quitSaveFailed_ = false;
        return;
    }
    engine::Debug::LogError("quit: the game could not be saved into the continue slot: " + saved.error());
    if (quitSaveFailed_) return;  // the player was told and closes again: quit without it
    quitSaveFailed_ = true;
    engine::Runtime::CancelQuit();
    ShowMessage(2, MessageId::SaveFailed);
}

void TitleFlow::StartNewGame() {
    if (!manager) return;
    manager->titleFlag = false;
    NewGameSetup();
}

void TitleFlow::NewGameSetup() {
    if (!manager) return;
    preRunTexts_.reset();
    actions::Perform(*manager, ::StartNewGame{});
    ShowWaitPanel();
    StartCoroutine(PreRunMonths(), "PreRunMonths");
}

engine::Coroutine TitleFlow::PreRunMonths() {
    ShowPreRunProgress();
    // A frame first each time, so that the waiting panel shows the months done.
    while (manager && PlayPreRunMonth{}.Check(*manager).ok()) {
        co_await engine::NextFrame{};
        actions::Perform(*manager, PlayPreRunMonth{});
        ShowPreRunProgress();
    }
    EnterGameScenes();
}

std::string TitleFlow::PreRunProgressText(const GameManager& gm, const TextTable& texts) {
    const int asked = std::max(gm.preRunYears, 0);
    const int done = std::clamp((gm.currentMonth - gm.startMonth) / 12, 0, asked);
    return fmt::format(fmt::runtime(texts.Get("progress")), done, asked);
}

float TitleFlow::PreRunShare(const GameManager& gm) {
    const int months = std::max(gm.preRunYears, 0) * 12;
    if (months == 0) return 1;
    return static_cast<float>(std::clamp(gm.currentMonth - gm.startMonth, 0, months)) / static_cast<float>(months);
}

// A long pre-run shows how far it is, so the waiting panel never looks hung:
// the years done in words, and a bar that fills month by month.
void TitleFlow::ShowPreRunProgress() {
    engine::GameObject* panel = waitPanel.get();
    if (!manager || !panel || manager->preRunYears <= 0) return;
    if (!preRunTexts_) preRunTexts_ = ScreenTexts::Load(PreRunTablePrefix, manager->language);
    engine::Transform* card = panel->transform().Find("Card");
    engine::Transform* label = card ? card->Find("Label") : nullptr;
    auto* text = label ? label->gameObject().GetComponent<engine::Text>() : nullptr;
    if (!text) return;
    card->gameObject().rectTransform()->SetSizeDelta({PreRunCardWidth, 120});
    text->rectTransform()->SetOffsetMin({0, 40});
    text->SetFontSize(Theme::BodySize);
    text->SetText(PreRunProgressText(*manager, *preRunTexts_));
    engine::Transform* bar = card->Find("Bar");
    if (!bar) {
        engine::GameObject* track = UiKit::Node(card->gameObject(), "Bar");
        track->rectTransform()->Place({0.5f, 0}, {0.5f, 0}, {0, 24}, {PreRunCardWidth - 2 * Theme::Margin, 16});
        UiKit::Face(*track, Theme::Rim, 8);
        engine::Image* fill = UiKit::Face(*UiKit::Node(*track, "Fill"), Theme::Teal, 8);
        fill->SetType(engine::Image::Type::Filled);
        fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
        bar = &track->transform();
    }
    if (engine::Transform* fill = bar->Find("Fill"))
        fill->gameObject().GetComponent<engine::Image>()->SetFillAmount(PreRunShare(*manager));
}

void TitleFlow::ReturnToTitle() { StartCoroutine(ResetAndLoadTitle(), "ResetAndLoadTitle"); }

engine::Coroutine TitleFlow::ResetAndLoadTitle() {
    if (manager) manager->NewGameReset();
    auto load = engine::SceneManager::LoadSceneAsync(SceneNames::Title, engine::LoadSceneMode::Single);
    while (!load->isDone()) co_await engine::WaitForSeconds{0.01f};
}

void TitleFlow::FindWorldReceiver() {
    if (SceneNames::Active() != SceneNames::World) return;
    if (auto* receiver = engine::GameObject::FindWithTag(WorldReceiverTag)) worldReceiver = receiver->handle();
}

void TitleFlow::ForwardMessage(const std::string& method) {
    if (auto* receiver = worldReceiver.get())
        receiver->SendMessage(method, engine::SendMessageOptions::DontRequireReceiver);
}

namespace {

engine::GameObject* Instantiated(std::string_view path) {
    auto prefab = engine::Resources::LoadPrefab(path);
    if (!prefab) {
        engine::Debug::LogError(fmt::format("title flow: no prefab {}", path));
        return nullptr;
    }
    return engine::Instantiate(*prefab);
}

engine::GameObject* BuildCover(const char* name, float dim, int order) {
    auto* root = engine::GameObject::CreateUI(name);
    root->AddComponent<engine::Canvas>()->SetSortingOrder(order);
    // The cover takes the clicks, so nothing under it can be pressed.
    UiKit::Face(*UiKit::Node(*root, "Shade"), {0, 0, 0, dim}, 0)->SetRaycastTarget(true);
    auto* card = UiKit::Node(*root, "Card");
    card->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {220, 90});
    UiKit::Face(*card, Theme::Paper, Theme::RadiusMedium);
    UiKit::Label(*card, "Label", "\xE2\x80\xA6", Theme::HeadingSize, Theme::Teal);  // an ellipsis: busy
    return root;
}

}  // namespace

void TitleFlow::RegisterPrefabs() {
    engine::Resources::RegisterPrefab(std::string(WaitPanelPath),
                                      [] { return BuildCover("TitleFlowWaitPanel", 0.45f, 900); });
    engine::Resources::RegisterPrefab(std::string(OverlayPath),
                                      [] { return BuildCover("TitleFlowOverlay", 0.25f, 800); });
    // Screens waiting for the server show the same cover.
    engine::Resources::RegisterPrefab(std::string(ServerLink::WaitingPopupPath),
                                      [] { return BuildCover("WaitingPopup", 0.45f, 900); });
}

void TitleFlow::ShowTitleModeMessage() {
    if (!manager) return;
    switch (manager->titleMode) {
        case 0:
            ShowMessage(3, MessageId::AskContinue);
            break;
        case 1:
            ShowMessage(2, MessageId::StartFailed);
            break;
        case 2:
            ShowMessage(2, MessageId::CannotContinue);
            break;
        default:
            break;
    }
}

void TitleFlow::OnMessageYes() {
    ScreenBase::OnMessageYes();
    if (manager && manager->dialogMessageId == MessageId::AskContinue)
        gameObject().SendMessage("ForwardMessage", engine::MessageArg(std::string(ContinueAnswerMessage)),
                                 engine::SendMessageOptions::DontRequireReceiver);
}

void TitleFlow::ShowWaitPanel() {
    if (waitPanel) return;
    if (auto* panel = Instantiated(WaitPanelPath)) waitPanel = panel->handle();
}

void TitleFlow::HideWaitPanel() {
    if (auto* panel = waitPanel.get()) engine::GameObject::Destroy(panel);
    waitPanel.reset();
}

void TitleFlow::ShowOverlay() {
    if (overlay) return;
    if (auto* panel = Instantiated(OverlayPath)) overlay = panel->handle();
}

void TitleFlow::HideOverlay() {
    if (auto* panel = overlay.get()) engine::GameObject::Destroy(panel);
    overlay.reset();
}

const engine::MessageTable& TitleFlow::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<TitleFlow>()
                                                  .Include(ScreenBase::Messages())
                                                  .On("ShowTitleModeMessage", &TitleFlow::ShowTitleModeMessage)
                                                  .On("EnterGameScenes", &TitleFlow::EnterGameScenes)
                                                  .On("ReturnToTitle", &TitleFlow::ReturnToTitle)
                                                  .On("StartNewGame", &TitleFlow::StartNewGame)
                                                  .On("PreRunMonths", &TitleFlow::PreRunMonths)
                                                  .On("ResetAndLoadTitle", &TitleFlow::ResetAndLoadTitle)
                                                  .On("FindWorldReceiver", &TitleFlow::FindWorldReceiver)
                                                  .On("ForwardMessage", &TitleFlow::ForwardMessage)
                                                  .On("ShowWaitPanel", &TitleFlow::ShowWaitPanel)
                                                  .On("HideWaitPanel", &TitleFlow::HideWaitPanel)
                                                  .On("ShowOverlay", &TitleFlow::ShowOverlay)
                                                  .On("HideOverlay", &TitleFlow::HideOverlay);
    return table;
}
