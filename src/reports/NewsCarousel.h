#pragma once

#include <string_view>

#include "engine/Coroutine.h"
#include "engine/Handle.h"
#include "state/TextTable.h"
#include "ui/PooledRows.h"
#include "ui/ScreenBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

// The parts of one card of the strip.
class NewsCard : public engine::Behaviour {
public:
    engine::Image* pictureFace = nullptr;
    engine::Text* picture = nullptr;       // the kind's picture, a glyph on the face
    engine::Text* levelCaption = nullptr;  // under the picture of an airport's level
    engine::GameObject* newMark = nullptr;
    engine::GameObject* typePicture = nullptr;
    engine::Image* typeImage = nullptr;
    engine::Text* typeName = nullptr;
    engine::Text* title = nullptr;
    engine::Text* body = nullptr;
    engine::Text* date = nullptr;
};

// The world's news, the event log newest first, as a strip of cards 300 units
// apart that the player drags sideways. However long the log, at most five
// cards exist: they slide along as the strip scrolls, each named by the
// prefix and the log index it shows. The log is read as it is when the strip
// opens; once the cards are laid out, the events count as read (the month
// window's count and the month report follow). Opened from the month window
// and the status bar; an opener that sends SetOpener is told when it closes.
class NewsCarousel : public ScreenBase, public PooledRowSource {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::NewsCarousel;
    static constexpr std::string_view TablePrefix = "NewsCarousel";
    static constexpr std::string_view CardNamePrefix = "Card";
    // What the opener is sent when the strip closes.
    static constexpr std::string_view OpenerRefreshMessage = "Refresh";
    static constexpr int SortingOrder = 90;
    static constexpr int WindowSize = 5;
    static constexpr int CardSpacing = 300;
    static constexpr float StripHeight = 420;

    PooledRows strip;
    engine::GameObject* emptyNotice = nullptr;
    engine::Text* titleLabel = nullptr;
    engine::Text* closeLabel = nullptr;
    engine::Text* hintLabel = nullptr;
    // Set once the cards are laid out; filling does nothing before.
    bool built = false;
    // The log's length when the strip opened.
    int entryCount = 0;
    engine::Handle<engine::GameObject> opener;

    void Start() override;
    void Update() override;
    void SetOpener(engine::Transform* object);
    void Close();

    // The strip's cards, left to right, and the log index the first shows.
    const std::vector<engine::GameObject*>& cards() const { return strip.rows; }
    int firstIndex() const { return strip.firstRow; }

    int ItemCount() const override { return entryCount; }
    bool IsListed(int) const override { return true; }
    bool SortsAfter(int, int, int) const override { return false; }
    void FillRow(engine::GameObject& card, int index) override;

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    engine::Coroutine BuildCards();
    TextTable texts_;
};
