#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"

// The platform's services behind the game: notifications, the settings page,
// the clipboard. Their answers come back as messages, by method name, to the
// game manager's object, always in a later frame (through MainThreadDispatcher),
// never inside the call that asked.
namespace NativePlugins {

// The answers, sent to GameConstants::GameManagerObjectName.
inline constexpr std::string_view NotificationAnswer = "unitySetNotificationEnabled";
inline constexpr std::string_view ClipboardAnswer = "unitySetClipboard";

// A desktop game has no notifications to register or cancel: nothing happens.
void RegisterNotifications();
void CancelNotifications();
// Nothing schedules them; logged only.
void ScheduleNotification(int seconds, std::string_view text);
// Answers "true" next frame.
void QueryNotificationsEnabled();

// Opens the game's own settings (the opener is installed by the screens'
// layer); without one, nothing.
void OpenAppSettings();
void SetAppSettingsOpener(std::function<void()> opener);

void SetClipboard(std::string text);
// Answers with the clipboard's text (empty when it holds none) next frame.
void RequestClipboard();

// Sends `text` to the method of the game manager's object in a later frame; no
// receiver is needed.
void Answer(std::string_view method, std::string text);

}  // namespace NativePlugins

// On the game manager's object: asks for the notification permission at start
// and keeps the answer.
class NativeBridge : public engine::Behaviour {
public:
    // The last answer: "true" or "false"; none before the first.
    static inline std::optional<std::string> permission;

    void Start() override { InitNotifications(); }
    void InitNotifications();
    void unitySetNotificationEnabled(const std::string& enabled) { permission = enabled; }
    static void OpenAppSettings() { NativePlugins::OpenAppSettings(); }

    const engine::MessageTable& Messages() const override;
};

// On the game manager's object: the clipboard, whose text arrives a frame after it is asked for.
class ClipboardBridge : public engine::Behaviour {
public:
    static inline std::string lastText;

    static void SetText(std::string text) { NativePlugins::SetClipboard(std::move(text)); }
    // Asks again and returns what the previous request brought.
    static std::string RequestText();
    void unitySetClipboard(const std::string& text) { lastText = text; }

    const engine::MessageTable& Messages() const override;
};
