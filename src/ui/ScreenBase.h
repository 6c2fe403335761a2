#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "actions/Action.h"
#include "engine/Behaviour.h"
#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "ui/ScreenPaths.h"

namespace engine {
class Transform;
}

class GameManager;
class MessagePopup;

// The base of every screen, panel and dialog: the world state, one message
// window at a time with its answers through three virtual callbacks, the
// delayed dialog, the refresh broadcast, the shop prefab and the notice plate.
//
// Answers: an override calls the base callback first (it closes the window)
// and then switches on GameManager::dialogMessageId, acting only on the ids
// its screen raised. When a window's button is pressed, dialogMessageId and
// dialogKind are set back to that window's own id and kind before the screen
// is called, so the answer carries the right id even when another screen has
// opened a window since.
class ScreenBase : public engine::Behaviour {
public:
    // Resource paths of the prefabs a screen opens.
    static constexpr std::string_view MessagePopupPath = "ui/MessagePopup";
    static constexpr std::string_view NoticePath = "ui/NoticePlate";
    static constexpr std::string_view ShopPath = ScreenPaths::Shop;
    // The method the status bar answers with a refresh.
    static constexpr std::string_view RefreshMessage = "RefreshUi";
    // The delayed-dialog routine, started by this name.
    static constexpr std::string_view DelayedDialogRoutine = "DelayedDialog";
    // Seconds of game time before a delayed dialog opens.
    static constexpr float DelayedDialogSeconds = 0.3f;
    // The notice of a screen the player asked for that is not built yet.
    static constexpr std::string_view NotAvailableText = "Not available yet";
    static constexpr float NotAvailableSeconds = 1.5f;

    // The world state; not owned; null when none was found.
    GameManager* manager = nullptr;
    // The notice plate this screen showed last (it destroys itself when done).
    engine::Handle<engine::GameObject> noticePanel;
    // The message window this screen opened; a destroyed window reads as none.
    engine::Handle<MessagePopup> openPopup;

    // The wake-up: finds the manager. Screens that handle the wake-up call it first.
    void Awake() override { FindManager(); }
    void FindManager();

    // Opens the message window of that kind and id (1 information, 2 error,
    // 3 question). Dropped, with a log line, while this screen has a window open.
    // wireClose 1 sends OK to OnMessageClosed.
    void ShowDialog(int kind, int messageId, int wireClose);
    void ShowMessage(int kind, int messageId) { ShowDialog(kind, messageId, 0); }
    // Shows a player action's refusal in a message window of that kind: its
    // message, its argument in the message's {0}.
    void ShowRefusal(int kind, const actions::Verdict& refusal);
    // ShowDialog after 0.3 s of game time; stops with this screen.
    void StartNamedCoroutine(int kind, int messageId, int wireClose);
    void StartDelayedCall(int kind, int messageId) { StartNamedCoroutine(kind, messageId, 0); }
    // Closes this screen's window, if one is open.
    void CloseDialog();

    // Answer callbacks; the base closes the window.
    virtual void OnMessageYes() { CloseDialog(); }
    virtual void OnMessageExtra() { CloseDialog(); }
    virtual void OnMessageClosed() { CloseDialog(); }

    // Tells the registered status bar to refresh its figures; nothing without one.
    static void BroadcastUi();
    // Instantiates the shop panel; null when its prefab is not registered.
    static engine::GameObject* SpawnPrefab();

    // Opens the screen whose prefab is registered under `path`, under `parent`
    // when given. A screen that is not there (not built yet) shows the notice
    // "Not available yet" instead, and the log says which; null then.
    engine::GameObject* OpenScreen(std::string_view path, engine::Transform* parent = nullptr);
    // The same for a screen that opens by itself rather than on the player's
    // request: without it the game goes on, with a line in the log.
    static engine::GameObject* OpenScreenIfBuilt(std::string_view path, engine::Transform* parent = nullptr);
    // The notice plate "Not available yet" for `what`, logged.
    void ShowNotAvailable(std::string_view what);

    // Notice plates: a new one replaces this screen's previous one at once.
    void StartBarGrow(const std::string& text);
    void StartBarGrowTo(int kind, int messageId);
    void ShowResultPanel(int kind, int messageId, float holdTime);

    const engine::MessageTable& Messages() const override;

private:
    // A button action that answers this screen with the window's own kind and id.
    std::function<void()> Answer(int kind, int messageId, void (ScreenBase::*callback)());
    engine::Coroutine DelayedDialog(int kind, int messageId, int wireClose);
    class BarGrowAnimator* NewNotice();
};
