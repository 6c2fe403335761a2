#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "state/TextTable.h"
#include "ui/ScreenBase.h"
#include "ui/ScreenPaths.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The information screen: what the game is and how a month is played, in
// five short topics chosen by their buttons, and a close button. The title
// shows it once, at the first launch; the status bar's menu opens it again.
class InfoPopup : public ScreenBase {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::Information;
    static constexpr std::string_view TablePrefix = "Info";
    static constexpr int TopicCount = 5;

    // The heading and the five topic captions.
    std::array<engine::Text*, 6> labels{};
    std::array<engine::Button*, TopicCount> topicButtons{};
    engine::Text* body = nullptr;
    engine::Button* closeButton = nullptr;
    std::optional<TextTable> texts;
    int topic = 0;

    void Start() override;
    void Update() override;
    const engine::MessageTable& Messages() const override;

    void LoadTexts();
    void ShowTopic(int index);
    void Close();
    void LogPress();

    static void RegisterPrefab();

private:
    bool started_ = false;
};
