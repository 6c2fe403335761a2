/*
 * Shows downloaded pictures as an endless strip built from five reused cards. Start fills parallel
 * tables, indexed by picture, from the image cache, and the BuildCards coroutine then makes the
 * cards and lays them out. A card's table index is kept in its object name: LayoutCards and
 * RecentreCards write it, and RefreshCards reads it back to choose sprite and badge.
 * PictureStripTouch turns drags into movement of the content, and Update compares that offset with
 * the card spacing to change currentIndex. Until LayoutCards sets the built flag, drags, clicks
 * and updates do nothing.
 */
#include "reports/RemoteImageCarousel.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "persistence/PictureLinks.h"
#include "persistence/RemoteImageCache.h"
#include "reports/ReportLayout.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/SoundIds.h"
#include "ui/DialogFrame.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Text;
using engine::Vector2;

namespace {

// The strip is higher than the enlarged middle card, which reaches 1.3 * 225 = 292.5 of the 420,
// so the mask does not cut it off at rest.
constexpr Vector2 SheetSize{1180, 680};
constexpr Vector2 CardSize{300, 225};
constexpr float StripHeight = 420;
constexpr float StripTop = Theme::Margin + 70;
// The middle card is drawn this much larger; the others shrink with their distance.
constexpr float MiddleScale = 1.3f;

// The child names "Picture" and "Badge" are looked up by RefreshCards and the CanvasGroup by
// UpdateCardLooks, so changes here must be matched there. The name "Card" holds no index;
// LayoutCards replaces it before the first refresh.
GameObject* MakeCard(engine::Transform& parent) {
    GameObject* card = GameObject::CreateUI("Card", &parent);
    card->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, CardSize);
    card->AddComponent<engine::CanvasGroup>();
    UiKit::Face(*card, Theme::Well, Theme::RadiusSmall);
    GameObject* picture = UiKit::Node(*card, "Picture");
    picture->rectTransform()->Stretch(4);
    auto* image = picture->AddComponent<engine::Image>();
    image->SetRaycastTarget(false);
    GameObject* badge = UiKit::Node(*card, "Badge");
    badge->rectTransform()->Place({1, 1}, {1, 1}, {-8, -8}, {64, 28});
    UiKit::Face(*badge, Theme::Orange, 14);
    UiKit::Label(*badge, "Text", "", Theme::SmallSize, Theme::Ink)->SetFontStyle(engine::FontStyle::Bold);
    badge->SetActive(false);
    return card;
}

GameObject* Line(GameObject& sheet, const std::string& name, float top, float height) {
    GameObject* o = UiKit::Node(sheet, name);
    o->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -top}, {SheetSize.x - 2 * Theme::Margin, height});
    return o;
}

GameObject* BuildViewer() {
    GameObject* root = ReportLayout::Root("RemoteImageCarousel", RemoteImageCarousel::SortingOrder);
    GameObject* sheet = ReportLayout::Sheet(*root, SheetSize);
    auto* viewer = root->AddComponent<RemoteImageCarousel>();
    viewer->titleLabel = ReportLayout::Heading(*sheet, "Title", Theme::Margin);

    // The strip: a masked area the player drags and clicks, the cards on a content in its middle.
    GameObject* area = Line(*sheet, "TapArea", StripTop, StripHeight);
    // Fully transparent, but still a raycast target, so that the gaps between the cards take drags
    // and clicks too.
    UiKit::Face(*area, Theme::Plate.WithAlpha(0), 0)->SetRaycastTarget(true);
    area->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    area->AddComponent<PictureStripTouch>()->carousel = viewer;
    GameObject* content = UiKit::Node(*area, "Content");
    content->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, StripHeight});
    viewer->content = content->rectTransform();

    viewer->captionLabel = UiKit::Label(*Line(*sheet, "Caption", StripTop + StripHeight + 4, 36), "Text", "",
                                        Theme::BodySize, Theme::OnDark);
    viewer->captionLabel->SetFontStyle(engine::FontStyle::Bold);
    viewer->captionLabel->SetBestFit(true, Theme::SmallSize, Theme::BodySize);
    viewer->hintLabel = UiKit::Label(*Line(*sheet, "Hint", Theme::Margin + 52, 24), "Text", "", Theme::SmallSize,
                                     Theme::OnDark.WithAlpha(0.8f));

    engine::Button* close = DialogFrame::WayOut(*sheet, "CloseButton");
    DialogFrame::Answers(close->gameObject(), {}, {close});
    viewer->closeLabel = UiKit::Caption(*close);
    close->onClick.AddListener(*viewer, [viewer] { viewer->OnCloseButton(); });
    return root;
}

}  // namespace

void RemoteImageCarousel::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildViewer); }

void RemoteImageCarousel::Start() {
    if (!manager) return;
    texts_ = ScreenTexts::Load(TablePrefix, manager->language);
    if (titleLabel) titleLabel->SetText(texts_.Get("title"));
    if (hintLabel) hintLabel->SetText(texts_.Get("hint"));
    if (closeLabel) closeLabel->SetText(texts_.Get("close"));
    cards.clear();
    if (!content) return;
    // Taken before anything can move the strip: Offset measures each drag from this point and
    // Update returns the strip to it. The content then stays hidden until LayoutCards has placed
    // the cards.
    contentStart = content->localPosition();
    content->gameObject().SetActive(false);
    const auto* cache = GlobalRegistry::Get<RemoteImageCache>(GlobalRegistry::imageCache);
    if (!cache) return;
    const std::vector<RemoteImageEntry> entries = *cache->GetList(0);
    // k moves on only when a sprite was loaded, which keeps the used slots free of gaps. For
    // entries A, B, C, D where B has no picture, C overwrites B in slot 1, D lands in slot 2 and
    // entryCount is 3. A last entry without a picture can leave its texts in slot entryCount,
    // which lies outside the range the cards use.
    int k = 0;
    for (const RemoteImageEntry& entry : entries) {
        // The tables hold Capacity pictures; the rest of a longer list is not shown.
        if (k == Capacity) break;
        const size_t slot = static_cast<size_t>(k);
        fileNames[slot] = entry.fileName;
        badgeFlags[slot] = entry.flag ? 1 : 0;
        links[slot] = entry.textA;
        captions[slot] = entry.textB;
        sprites[slot] = RemoteImageCache::LoadCachedSprite(entry.fileName);
        // An entry without a picture is taken over by the next one.
        if (sprites[slot]) ++k;
    }
    entryCount = k;
    // Three is also the least that LayoutCards can name: its third card gets index 2, which must
    // lie inside the tables.
    if (entryCount < FewestPictures) {
        GameObject::Destroy(&gameObject());
        return;
    }
    StartCoroutine(BuildCards(), "BuildCards");
}

engine::Coroutine RemoteImageCarousel::BuildCards() {
    // Gives control back to the engine before the cards are made; Update may run meanwhile and
    // returns at once because built is still false.
    co_await engine::WaitForSeconds{0};
    for (int i = 0; i < WindowSize; ++i) cards.push_back(MakeCard(content->transform()));
    LayoutCards();
    UpdateCardLooks();
}

// Gives the cards their first indices, for currentIndex 0, and their fixed places. With 8
// pictures, cards 3 and 4 get indices 3 + 8 - 5 = 6 and 7 and stand at -760 and -380, so the end
// of the list lies left of the first picture. Later the cards keep these places and only their
// names change.
void RemoteImageCarousel::LayoutCards() {
    content->SetSizeDelta({static_cast<float>(WindowSize * CardSpacing), StripHeight});
    content->SetLocalPosition({contentStart.x, contentStart.y, 0});
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
        GameObject& card = *cards[static_cast<size_t>(i)];
        // Positions 0, 1 and 2 lie at and right of the middle, 3 and 4 left of it.
        const bool right = i < 3;
        card.SetName(fmt::format("{}{}", CardNamePrefix, right ? i : i + entryCount - WindowSize));
        card.rectTransform()->SetAnchoredPosition(
            {static_cast<float>(right ? i * CardSpacing : -(WindowSize - i) * CardSpacing), 0});
    }
    // Must be set before RefreshCards, which otherwise returns without filling the cards.
    built = true;
    content->gameObject().SetActive(true);
    RefreshCards();
}

// Accepts the prefix followed by a whole number and nothing else: "Picture7" gives 7, while
// "Picture", "Picture7x" and a number too large for an int give -1.
int RemoteImageCarousel::IndexOf(const GameObject& card) {
    const std::string& name = card.name();
    if (name.size() <= CardNamePrefix.size() || !name.starts_with(CardNamePrefix)) return -1;
    int index = -1;
    const auto [ptr, ec] = std::from_chars(name.data() + CardNamePrefix.size(), name.data() + name.size(), index);
    return ec == std::errc() && ptr == name.data() + name.size() ? index : -1;
}

// With three or four pictures, several cards carry the same index and show the same picture; the
// current one is still on one card only, so a single card is brought to the front.
void RemoteImageCarousel::RefreshCards() {
    if (!built) return;
    for (GameObject* card : cards) {
        const int a = IndexOf(*card);
        if (a < 0 || a >= entryCount) continue;
        // The current picture is drawn over its neighbours.
        if (a == currentIndex)
            card->transform().SetAsLastSibling();
        else
            card->transform().SetAsFirstSibling();
        if (engine::Transform* picture = card->transform().Find("Picture"))
            if (auto* image = picture->gameObject().GetComponent<engine::Image>())
                image->SetSprite(sprites[static_cast<size_t>(a)]);
        if (engine::Transform* badge = card->transform().Find("Badge")) {
            badge->gameObject().SetActive(badgeFlags[static_cast<size_t>(a)] == 1);
            if (auto* text = badge->gameObject().GetComponentInChildren<Text>()) text->SetText(texts_.Get("new"));
        }
    }
    if (captionLabel) captionLabel->SetText(captions[static_cast<size_t>(currentIndex)]);
}

void RemoteImageCarousel::RecentreCards() {
    if (!built) return;
    // In the order of the cards' places from LayoutCards: middle, two to the right, then far left
    // and near left. Changing one order without the other would put pictures in the wrong places.
    const int offsets[WindowSize] = {0, 1, 2, -2, -1};
    for (size_t i = 0; i < cards.size() && i < WindowSize; ++i) {
        // In C++ the remainder of a negative number is negative, so the count is added and the
        // remainder taken again: with 5 pictures, current 0 and offset -2 give -2, then 3.
        const int index = ((currentIndex + offsets[i]) % entryCount + entryCount) % entryCount;
        cards[i]->SetName(fmt::format("{}{}", CardNamePrefix, index));
    }
    RefreshCards();
}

float RemoteImageCarousel::Offset() const { return content ? content->localPosition().x - contentStart.x : 0.0f; }

void RemoteImageCarousel::Drag(float dx) {
    if (!built || !content) return;
    content->SetLocalPosition(content->localPosition() + engine::Vector3{dx, 0, 0});
}

void RemoteImageCarousel::Update() {
    if (!built) return;
    const float x = Offset();
    // The strip stays where the drag left it, so without the switched flag the index would move on
    // in every frame. An offset of 400 passes the 380 once; exactly 380 does not count. From
    // picture 0 a drag to the right wraps to the last one.
    if (!switched && std::fabs(x) > static_cast<float>(CardSpacing)) {
        switched = true;
        // Dragged right: the picture on the left comes to the middle, and the other way round.
        currentIndex += x > 0 ? -1 : 1;
        if (currentIndex >= entryCount) currentIndex = 0;
        if (currentIndex < 0) currentIndex = entryCount - 1;
    }
    // The strip goes back to its start before switched is cleared, as the old offset would
    // otherwise count as a new drag in the next frame. After a shorter drag the same picture
    // simply returns to the middle.
    if (engine::Input::touchCount() == 1 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began) {
        content->SetLocalPosition(contentStart);
        switched = false;
        RecentreCards();
    }
    UpdateCardLooks();
}

// Looks depend on the distance d from the middle, drag included. At rest the middle card has alpha
// 1 and scale 1.3, its neighbours at 380 have (570 - 380) / 570 = 0.33 and 1.3 * 760 / 1140 =
// 0.87, and the outer cards at 760 are fully transparent. A drag of 380 to the right gives the
// left neighbour the middle card's look.
void RemoteImageCarousel::UpdateCardLooks() {
    const float x = Offset();
    const float fade = 1.5f * static_cast<float>(CardSpacing);
    const float shrink = 3.0f * static_cast<float>(CardSpacing);
    for (GameObject* card : cards) {
        const float d = std::fabs(card->rectTransform()->anchoredPosition().x + x);
        if (auto* group = card->GetComponent<engine::CanvasGroup>())
            group->SetAlpha(std::clamp((fade - d) / fade, 0.0f, 1.0f));
        const float scale = MiddleScale * std::clamp((shrink - d) / shrink, 0.0f, 1.0f);
        card->transform().SetLocalScale({scale, scale, scale});
    }
}

// Uses currentIndex, not the card under the pointer, so a click anywhere on the strip opens the
// same link. An empty link opens nothing.
void RemoteImageCarousel::OnTap() {
    if (!built) return;
    const std::string& link = links[static_cast<size_t>(currentIndex)];
    if (!link.empty()) PictureLinks::Open(link);
}

void RemoteImageCarousel::OnCloseButton() {
    if (manager) manager->PlaySound(SoundId::Close);
    GameObject::Destroy(&gameObject());
}

const engine::MessageTable& RemoteImageCarousel::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<RemoteImageCarousel>()
                                                  .Include(ScreenBase::Messages())
                                                  .On("OnTap", &RemoteImageCarousel::OnTap)
                                                  .On("OnCloseButton", &RemoteImageCarousel::OnCloseButton);
    return table;
}

void PictureStripTouch::OnDrag(engine::PointerEventData& e) {
    // The event's delta is in screen pixels and Drag wants canvas units: at a scale factor of 2,
    // 30 pixels move the strip by 15.
    if (carousel) carousel->Drag(e.delta.x / engine::Canvas::ScaleFactor());
}

void PictureStripTouch::OnPointerClick(engine::PointerEventData& e) {
    // A release that ends a drag is no click.
    if (carousel && !e.dragging) carousel->OnTap();
}
