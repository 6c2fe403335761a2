#include "ui/ScreenBase.h"

#include <fmt/format.h>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/MessageIds.h"
#include "state/SoundIds.h"
#include "ui/BarGrowAnimator.h"
#include "ui/MessagePopup.h"

using engine::Debug;
using engine::GameObject;
using engine::Resources;

void ScreenBase::FindManager() {
    manager = GlobalRegistry::Get<GameManager>(GlobalRegistry::gameManager);
    if (manager) return;
    if (GameObject* object = GameObject::FindWithTag(GameConstants::GameManagerTag))
        manager = object->GetComponent<GameManager>();
}

void ScreenBase::ShowDialog(int kind, int messageId, int wireClose) {
    if (MessagePopup* open = openPopup.get()) {
        // One window per screen: the request is dropped, but not without a trace.
        Debug::Log(fmt::format("{}: message {} (kind {}) dropped, message {} is still open", gameObject().name(),
                               messageId, kind, open->messageId));
        return;
    }
    if (!manager) return;
    // Points come only from the game server: without one, the shop has none to
    // sell, so the question would only lead round to "No network connection".
    if (messageId == MessageId::AskOpenShopForPoints && !GameManager::OnlineServiceSetUp()) {
        kind = DialogKind::Information;
        messageId = MessageId::PointsNeedOnlineService;
    }
    manager->dialogKind = kind;
    manager->dialogMessageId = messageId;

    const auto prefab = Resources::LoadPrefab(MessagePopupPath);
    if (!prefab) return;
    GameObject* root = engine::Instantiate(*prefab);
    MessagePopup* popup = root ? root->GetComponentInChildren<MessagePopup>() : nullptr;
    if (!popup) return;
    // The window keeps its own kind and id: a window opened later, by this or
    // any other screen, must not change what this one shows or answers.
    popup->Assign(kind, messageId);
    openPopup = popup->handle<MessagePopup>();

    if (kind == 3) {
        popup->SetYesAction(Answer(kind, messageId, &ScreenBase::OnMessageYes));
        if (messageId == MessageId::AskRetryRegistration || messageId == MessageId::AskTryAgain)
            popup->SetExtraAction(Answer(kind, messageId, &ScreenBase::OnMessageExtra));
    }
    if (wireClose == 1) popup->SetCloseAction(Answer(kind, messageId, &ScreenBase::OnMessageClosed));
}

void ScreenBase::ShowRefusal(int kind, const actions::Verdict& refusal) {
    // The argument belongs to the window about to open; with one still open
    // the request is dropped, and the open window keeps its text.
    if (manager && !openPopup.get()) manager->dialogArgument = refusal.argument();
    ShowDialog(kind, refusal.message(), 0);
}

std::function<void()> ScreenBase::Answer(int kind, int messageId, void (ScreenBase::*callback)()) {
    return [screen = handle<ScreenBase>(), popup = openPopup, kind, messageId, callback] {
        ScreenBase* target = screen.get();
        if (!target) {
            // The screen that asked is gone: nobody can answer, so the window just closes.
            if (MessagePopup* window = popup.get()) window->Close();
            return;
        }
        // Answer handlers read the id of the window they answer.
        if (target->manager) {
            target->manager->dialogKind = kind;
            target->manager->dialogMessageId = messageId;
        }
        (target->*callback)();
    };
}

void ScreenBase::StartNamedCoroutine(int kind, int messageId, int wireClose) {
    StartCoroutine(DelayedDialog(kind, messageId, wireClose), std::string(DelayedDialogRoutine));
}

engine::Coroutine ScreenBase::DelayedDialog(int kind, int messageId, int wireClose) {
    co_await engine::WaitForSeconds{DelayedDialogSeconds};
    ShowDialog(kind, messageId, wireClose);
}

void ScreenBase::CloseDialog() {
    MessagePopup* popup = openPopup.get();
    if (!popup) return;
    if (manager) manager->PlaySound(SoundId::Press);
    popup->Close();
    openPopup.reset();
}

void ScreenBase::BroadcastUi() { GlobalRegistry::Send(GlobalRegistry::statusBar, RefreshMessage); }

GameObject* ScreenBase::SpawnPrefab() {
    const auto prefab = Resources::LoadPrefab(ShopPath);
    return prefab ? engine::Instantiate(*prefab) : nullptr;
}

namespace {

// Instantiates the prefab when it is registered; otherwise says which one is
// missing: a screen still to be built is expected, any other is a fault.
GameObject* InstantiateIfBuilt(std::string_view path, engine::Transform* parent, std::string_view opener) {
    if (Resources::HasPrefab(path)) {
        const auto prefab = Resources::LoadPrefab(path);
        if (GameObject* object = prefab ? engine::Instantiate(*prefab, parent) : nullptr) return object;
    }
    const std::string line = fmt::format("{}: {} is not available yet", opener, path);
    if (ScreenPaths::IsNotBuiltYet(path))
        Debug::Log(line);
    else
        Debug::LogError(line + " (its prefab is not registered)");
    return nullptr;
}

}  // namespace

GameObject* ScreenBase::OpenScreen(std::string_view path, engine::Transform* parent) {
    GameObject* object = InstantiateIfBuilt(path, parent, gameObject().name());
    if (!object) ShowNotAvailable(path);
    return object;
}

GameObject* ScreenBase::OpenScreenIfBuilt(std::string_view path, engine::Transform* parent) {
    return InstantiateIfBuilt(path, parent, "game");
}

void ScreenBase::ShowNotAvailable(std::string_view what) {
    Debug::Log(fmt::format("{}: notice \"{}\" for {}", gameObject().name(), NotAvailableText, what));
    if (BarGrowAnimator* notice = NewNotice()) {
        notice->holdTime = NotAvailableSeconds;
        notice->Start(std::string(NotAvailableText));
    }
}

BarGrowAnimator* ScreenBase::NewNotice() {
    if (GameObject* previous = noticePanel.get(); previous && !previous->isDestroyed())
        previous->SendMessage(BarGrowAnimator::CloseMessage, engine::SendMessageOptions::DontRequireReceiver);
    noticePanel.reset();
    const auto prefab = Resources::LoadPrefab(NoticePath);
    if (!prefab) return nullptr;
    GameObject* object = engine::Instantiate(*prefab);
    if (!object) return nullptr;
    noticePanel = object->handle();
    return object->GetComponentInChildren<BarGrowAnimator>();
}

void ScreenBase::StartBarGrow(const std::string& text) {
    if (BarGrowAnimator* notice = NewNotice()) notice->Start(text);
}

void ScreenBase::StartBarGrowTo(int kind, int messageId) {
    if (BarGrowAnimator* notice = NewNotice()) notice->StartWithValue(kind, messageId);
}

void ScreenBase::ShowResultPanel(int kind, int messageId, float holdTime) {
    if (BarGrowAnimator* notice = NewNotice()) notice->StartWithValueAndScale(kind, messageId, holdTime);
}

const engine::MessageTable& ScreenBase::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<ScreenBase>()
                                                  .Include(Behaviour::Messages())
                                                  .On("OnMessageYes", &ScreenBase::OnMessageYes)
                                                  .On("OnMessageExtra", &ScreenBase::OnMessageExtra)
                                                  .On("OnMessageClosed", &ScreenBase::OnMessageClosed)
                                                  .On("CloseDialog", &ScreenBase::CloseDialog);
    return table;
}
