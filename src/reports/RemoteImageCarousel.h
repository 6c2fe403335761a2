#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/EventSystem.h"
#include "engine/Math.h"
#include "persistence/RemoteImageCache.h"
#include "state/TextTable.h"
#include "ui/ScreenBase.h"
#include "ui/ScreenPaths.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
struct Sprite;
}  // namespace engine

// The pictures of the picture server's first list as a looping strip of five
// cards: the current picture in the middle, two on each side fading and
// shrinking with their distance. A drag of more than one card makes the
// neighbour current, once a drag; the cards take their new pictures at the
// next touch. Pictures may carry a badge. A click opens the current picture's
// page (PictureLinks: only an allowed host). With fewer than three pictures
// the viewer removes itself; it holds at most Capacity of them.
class RemoteImageCarousel : public ScreenBase {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::PictureViewer;
    static constexpr std::string_view TablePrefix = "PictureViewer";
    static constexpr std::string_view CardNamePrefix = "Picture";
    static constexpr int SortingOrder = 95;
    static constexpr int WindowSize = 5;
    static constexpr int CardSpacing = 380;
    static constexpr int Capacity = RemoteImageCache::MostPicturesShown;
    static constexpr int FewestPictures = 3;

    engine::RectTransform* content = nullptr;
    std::vector<engine::GameObject*> cards;
    engine::Vector3 contentStart;
    bool built = false;
    int entryCount = 0;
    std::array<std::string, Capacity> fileNames;
    std::array<int, Capacity> badgeFlags{};
    std::array<std::shared_ptr<engine::Sprite>, Capacity> sprites;
    std::array<std::string, Capacity> links;
    std::array<std::string, Capacity> captions;
    int currentIndex = 0;
    bool switched = false;
    engine::Text* titleLabel = nullptr;
    engine::Text* captionLabel = nullptr;
    engine::Text* hintLabel = nullptr;
    engine::Text* closeLabel = nullptr;

    void Start() override;
    void Update() override;
    void LayoutCards();
    void RefreshCards();
    void RecentreCards();
    void UpdateCardLooks();
    // The carousel's click: the current picture's page.
    void OnTap();
    void OnCloseButton();
    // The table index a card shows, read back from its name; -1 for none.
    static int IndexOf(const engine::GameObject& card);
    // The strip moved by a drag, in canvas units.
    void Drag(float dx);

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    engine::Coroutine BuildCards();
    // How far the strip stands from where it started.
    float Offset() const;
    TextTable texts_;
};

// The strip's touch area: it moves the strip with a drag and passes a click on.
class PictureStripTouch : public engine::Behaviour, public engine::PointerHandler {
public:
    RemoteImageCarousel* carousel = nullptr;

    bool HandlesPress() const override { return true; }
    bool HandlesDrag() const override { return true; }
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;
};
