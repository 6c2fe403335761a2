#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Coroutine.h"
#include "state/TextTable.h"
#include "ui/ScreenPaths.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class GameManager;

// The help window of the screens: a title and the text of a help topic
// (GameManager::screens.helpTopic when it opens), in a box whose height follows the
// text. Topic 0, the airport view's, holds the orbit camera still while open.
// Its page button leaves it for the topic's help page.
class AutoSizeNotice : public engine::Behaviour {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::HelpNotice;
    static constexpr std::string_view TablePrefix = "HelpNotice";
    static constexpr std::string_view BodyKeyPrefix = "topic_";
    static constexpr int SortingOrder = 120;
    // The box is this much taller than its text: room for the title and the button.
    static constexpr float Padding = 200;
    // The topic that locks the airport view's orbit camera.
    static constexpr int OrbitLockTopic = 0;

    GameManager* manager = nullptr;
    TextTable texts;
    engine::Text* titleLabel = nullptr;
    engine::Text* bodyLabel = nullptr;
    engine::RectTransform* box = nullptr;
    // The body label's own rectangle, sized with the box.
    engine::RectTransform* bodyRect = nullptr;
    engine::Text* closeLabel = nullptr;
    engine::Text* pageLabel = nullptr;
    // The topic the notice opened with; -1 before its start.
    int topic = -1;

    void Start() override;
    // Fills the body and sizes the box to it, a frame after the start when the text has its width.
    void FitToText();
    void Close();
    // The help page of the notice's topic, in place of the notice.
    void OpenPage();

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    engine::Coroutine ResizeAfterLayout();
};
