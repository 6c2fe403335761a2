/*
 * Serves notification, settings and clipboard requests on a desktop, where the notification calls
 * do no more than log or answer. A request with an answer goes through Answer, which queues a
 * message for the game manager's object. The Messages tables of the two components tie that
 * message's name to the method that stores the answer in a static field.
 */
#include "persistence/NativeBridge.h"

#include <fmt/format.h>

#include "engine/Clipboard.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "persistence/MainThreadDispatcher.h"
#include "state/GameConstants.h"

namespace NativePlugins {

namespace {

std::function<void()>& SettingsOpener() {
    static std::function<void()> opener;
    return opener;
}

}  // namespace

// The action owns copies of both strings, because the caller's view may be gone by the time it
// runs. The target is looked up at that moment too, and without one the answer is dropped.
void Answer(std::string_view method, std::string text) {
    MainThreadDispatcher::Instance().Enqueue([method = std::string(method), text = std::move(text)] {
        if (engine::GameObject* target = engine::GameObject::Find(GameConstants::GameManagerObjectName))
            target->SendMessage(method, engine::MessageArg(text), engine::SendMessageOptions::DontRequireReceiver);
    });
}

void RegisterNotifications() {}
void CancelNotifications() {}

void ScheduleNotification(int seconds, std::string_view /*text*/) {
    // The text is the player's to read, not the log's.
    engine::Debug::Log(fmt::format("notifications: one asked for in {} s; the desktop game shows none", seconds));
}

void QueryNotificationsEnabled() { Answer(NotificationAnswer, "true"); }

void OpenAppSettings() {
    if (const auto& opener = SettingsOpener()) opener();
}

void SetAppSettingsOpener(std::function<void()> opener) { SettingsOpener() = std::move(opener); }

void SetClipboard(std::string text) { engine::Clipboard::SetText(std::move(text)); }

// The clipboard is read now and only its delivery waits, so a later change is not in this answer.
void RequestClipboard() { Answer(ClipboardAnswer, engine::Clipboard::GetText()); }

}  // namespace NativePlugins

void NativeBridge::InitNotifications() {
    NativePlugins::RegisterNotifications();
    NativePlugins::QueryNotificationsEnabled();
    NativePlugins::CancelNotifications();
}

const engine::MessageTable& NativeBridge::Messages() const {
    static const engine::MessageTable table =
        engine::MessageTable::For<NativeBridge>()
            .Include(Behaviour::Messages())
            .On(std::string(NativePlugins::NotificationAnswer), &NativeBridge::unitySetNotificationEnabled);
    return table;
}

// With "a" on the clipboard, a first call returns the empty initial text; once the answer has
// arrived, the next call returns "a".
std::string ClipboardBridge::RequestText() {
    NativePlugins::RequestClipboard();
    return lastText;
}

const engine::MessageTable& ClipboardBridge::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<ClipboardBridge>()
                                                  .Include(Behaviour::Messages())
                                                  .On(std::string(NativePlugins::ClipboardAnswer), &ClipboardBridge::unitySetClipboard);
    return table;
}
