/*
 * Shows the event log as a sideways strip in which a few cards are reused for all entries. Start
 * fixes the number of entries and starts BuildCards, which creates the cards on a later frame,
 * sets built and has them filled. From then on Update lets the strip follow the scrolling, and the
 * strip calls FillRow with a card and the log index it is to show. NewsTexts turns the log entry
 * into the texts and colours that FillRow writes.
 */
#include "reports/NewsCarousel.h"

#include <algorithm>
#include <numeric>

#include "actions/game/MarkEventsRead.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "reports/NewsTexts.h"
#include "reports/ReportLayout.h"
#include "state/GameManager.h"
#include "state/SoundIds.h"
#include "ui/DialogFrame.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Text;
using engine::TextAnchor;
using engine::Vector2;

namespace {

constexpr Vector2 SheetSize{1180, 612};
constexpr Vector2 CardSize{280, 400};
constexpr float Inset = 12;
// The pictures of the aircraft types, where the game has one.
constexpr std::string_view TypePicturePrefix = "aircraft/pictures/";

// A block of the card at (x, y) from its top left.
GameObject* Block(GameObject& parent, const std::string& name, Vector2 at, Vector2 size) {
    GameObject* o = UiKit::Node(parent, name);
    // Positions are given downwards from the top left corner, while the layout's y grows upwards,
    // hence the minus.
    o->rectTransform()->Place({0, 1}, {0, 1}, {at.x, -at.y}, size);
    return o;
}

Text* Wrapped(GameObject& parent, const std::string& name, int largest, engine::Color colour) {
    Text* text = UiKit::Label(parent, name, "", largest, colour, TextAnchor::UpperLeft);
    text->SetBestFit(true, Theme::SmallestSize, largest);
    return text;
}

// Handed to the strip as the maker of its rows. It leaves the texts empty for FillRow, which uses
// nearly all of these pointers unchecked, so a part dropped here must be dropped there as well.
GameObject* MakeCard(engine::Transform& parent) {
    GameObject* card = GameObject::CreateUI("Card", &parent);
    card->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {0, 0}, CardSize);
    UiKit::Face(*card, Theme::Paper, Theme::RadiusMedium);
    auto* parts = card->AddComponent<NewsCard>();

    // 280 less an inset of 12 on both sides leaves 256. The glyph block, 120 wide, then starts at
    // 256 / 2 - 60 = 68 and sits in the middle.
    const float inner = CardSize.x - 2 * Inset;
    GameObject* picture = Block(*card, "Picture", {Inset, Inset}, {inner, 120});
    parts->pictureFace = UiKit::Face(*picture, Theme::Teal, Theme::RadiusSmall);
    // The kind's picture in the middle; the type's at the right, the new mark at the top right.
    GameObject* glyph = Block(*picture, "Glyph", {inner / 2 - 60, 4}, {120, 86});
    parts->picture = UiKit::Label(*glyph, "Text", "", 64, Theme::OnDark);
    GameObject* level = Block(*picture, "Level", {inner / 2 - 60, 88}, {120, 28});
    parts->levelCaption = UiKit::Label(*level, "Text", "", Theme::SmallSize, Theme::OnDark);
    parts->levelCaption->SetFontStyle(engine::FontStyle::Bold);

    parts->typePicture = Block(*picture, "TypePicture", {inner - 88, 36}, {80, 76});
    parts->typeImage = UiKit::Face(*parts->typePicture, Theme::Well, Theme::RadiusSmall);
    GameObject* typeName = Block(*parts->typePicture, "Name", {4, 4}, {72, 68});
    parts->typeName = UiKit::Label(*typeName, "Text", "", Theme::SmallSize, Theme::Ink);
    parts->typeName->SetBestFit(true, Theme::SmallestSize, Theme::SmallSize);

    // A child of the card, not of the picture, so its place is counted from the card's corner. It
    // covers y 20 to 48 and ends where the type's picture begins (12 + 36), so the two do not
    // overlap.
    parts->newMark = Block(*card, "NewMark", {CardSize.x - Inset - 72, Inset + 8}, {64, 28});
    // Dark, so that it reads on a picture of any colour.
    UiKit::Face(*parts->newMark, Theme::Plate, 14);
    Text* mark = UiKit::Label(*parts->newMark, "Text", "", Theme::SmallSize, Theme::Yellow);
    mark->SetFontStyle(engine::FontStyle::Bold);

    // The blocks are stacked by fixed numbers on a card 400 high: title 142 to 198, body 204 to
    // 356, date 360 to 388. Making one taller means moving those below it.
    parts->title = Wrapped(*Block(*card, "Title", {Inset, 142}, {inner, 56}), "Text", 22, Theme::Ink);
    parts->title->SetFontStyle(engine::FontStyle::Bold);
    parts->body = Wrapped(*Block(*card, "Body", {Inset, 204}, {inner, 152}), "Text", Theme::SmallSize, Theme::Ink);
    GameObject* date = Block(*card, "Date", {Inset, CardSize.y - Inset - 28}, {inner, 28});
    parts->date = UiKit::Label(*date, "Text", "", Theme::SmallSize, Theme::Teal, TextAnchor::MiddleLeft);
    parts->date->SetFontStyle(engine::FontStyle::Bold);
    return card;
}

GameObject* BuildCarousel() {
    GameObject* root = ReportLayout::Root("NewsCarousel", NewsCarousel::SortingOrder);
    GameObject* sheet = ReportLayout::Sheet(*root, SheetSize);
    auto* carousel = root->AddComponent<NewsCarousel>();
    carousel->titleLabel = ReportLayout::Heading(*sheet, "Title", Theme::Margin);
    GameObject* hint =
        Block(*sheet, "Hint", {Theme::Margin, Theme::Margin + 56}, {SheetSize.x - 2 * Theme::Margin, 24});
    carousel->hintLabel = UiKit::Label(*hint, "Text", "", Theme::SmallSize, Theme::OnDark.WithAlpha(0.8f));

    carousel->strip.horizontal = true;
    carousel->strip.poolSize = NewsCarousel::WindowSize;
    carousel->strip.rowNamePrefix = std::string(NewsCarousel::CardNamePrefix);
    const float top = Theme::Margin + 86;
    // The bottom offset is worked out from top, so the view stays StripHeight high whatever the
    // margin: 420, which is 20 more than a card.
    carousel->strip.MakeScrollView(*sheet, {Theme::Margin, SheetSize.y - top - NewsCarousel::StripHeight},
                                   {-Theme::Margin, -top});
    if (engine::RectTransform* view = carousel->strip.viewport)
        if (auto* face = view->gameObject().GetComponent<engine::Image>()) face->SetColor(Theme::Plate.WithAlpha(0));
    // Through this link the strip reaches ItemCount and FillRow.
    carousel->strip.source = carousel;

    carousel->emptyNotice =
        Block(*sheet, "EmptyNotice", {Theme::Margin, top + 160}, {SheetSize.x - 2 * Theme::Margin, 60});
    UiKit::Label(*carousel->emptyNotice, "Text", "", Theme::BodySize, Theme::OnDark);
    // Hidden until BuildCards knows that the log is empty, so it does not flash up before the
    // cards.
    carousel->emptyNotice->SetActive(false);

    engine::Button* close = DialogFrame::WayOut(*sheet, "CloseButton");
    DialogFrame::Answers(close->gameObject(), {}, {close});
    carousel->closeLabel = UiKit::Caption(*close);
    close->onClick.AddListener(*carousel, [carousel] { carousel->Close(); });
    return root;
}

}  // namespace

void NewsCarousel::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildCarousel); }

void NewsCarousel::Start() {
    texts_ = ScreenTexts::Load(TablePrefix, manager ? manager->language : 0);
    if (titleLabel) titleLabel->SetText(texts_.Get("title"));
    if (closeLabel) closeLabel->SetText(texts_.Get("close"));
    if (emptyNotice)
        if (auto* text = emptyNotice->GetComponentInChildren<Text>()) text->SetText(texts_.Get("empty"));
    // The count is held within the log's size because it is later used to index the log: with room
    // for 100 entries, a count of 120 gives 100. Without a manager the strip is empty.
    entryCount = manager ? std::clamp(manager->eventCount, 0, static_cast<int>(manager->eventLog.size())) : 0;
    // Three cards take 3 * 280 + 2 * 20 = 880 units. Four take 1180, the sheet's whole width
    // before its margins, so from four on there is something to drag.
    if (hintLabel) hintLabel->SetText(entryCount > 3 ? texts_.Get("hint") : std::string());
    StartCoroutine(BuildCards(), "BuildCards");
}

engine::Coroutine NewsCarousel::BuildCards() {
    co_await engine::WaitForSeconds{0};
    // A short log gets no spare cards: 3 entries make 3 cards, 40 make 5.
    strip.poolSize = std::min(WindowSize, entryCount);
    // The strip is given the gap between cards, not their distance: 300 - 280 = 20.
    strip.CreateRows(MakeCard, CardSpacing - static_cast<int>(CardSize.x));
    std::vector<int> order(static_cast<size_t>(entryCount));
    // The order is 0, 1, 2 and so on, so a card's index is also its index in the log.
    std::iota(order.begin(), order.end(), 0);
    strip.SetOrder(order);
    strip.Layout(0);
    if (emptyNotice) emptyNotice->SetActive(entryCount == 0);
    // Must be set before FillRows, because FillRow returns at once while built is false and the
    // cards would stay blank.
    built = true;
    strip.FillRows();
    // Shown: the month's events have been read.
    if (manager) actions::Perform(*manager, MarkEventsRead{});
}

void NewsCarousel::Update() {
    if (built) strip.ScrollCheck();
}

// A card is reused for other entries as the strip scrolls, so each part is written or hidden on
// every call; one left out would still show the previous entry.
void NewsCarousel::FillRow(GameObject& card, int index) {
    auto* parts = card.GetComponent<NewsCard>();
    if (!built || !parts || !manager || index < 0 || index >= entryCount) return;
    const NewsTexts::Card c =
        NewsTexts::EventCard(*manager, manager->eventLog[static_cast<size_t>(index)], texts_.Get("date"));
    // The mark depends on the entry's month, not on whether the events count as read, so it stays
    // on after BuildCards has marked them read.
    parts->newMark->SetActive(c.isNew);
    if (auto* mark = parts->newMark->GetComponentInChildren<Text>()) mark->SetText(texts_.Get("new"));
    parts->date->SetText(c.date);
    parts->title->SetText(c.title);
    parts->body->SetText(c.body);
    parts->picture->SetText(std::string(c.picture.glyph));
    parts->pictureFace->SetColor(c.picture.face);
    // Level 0 is shown as a level; a negative one clears the caption.
    parts->levelCaption->SetText(c.level >= 0 ? TextTable::Insert(texts_.Get("level"), {std::to_string(c.level)})
                                              : std::string());
    parts->typePicture->SetActive(!c.typeName.empty());
    if (!c.typeName.empty()) {
        auto sprite = engine::Resources::LoadSprite(std::string(TypePicturePrefix) + c.typeName);
        // White leaves the sprite's own colours as they are. With no picture for the type, the
        // plain face shows and the type's name is written on it instead.
        parts->typeImage->SetColor(sprite ? Theme::White : Theme::Well);
        parts->typeImage->SetSprite(sprite);
        parts->typeName->SetText(sprite ? std::string() : c.typeName);
    }
}

void NewsCarousel::SetOpener(engine::Transform* object) {
    // The opener is held by handle, so one destroyed while the strip is open is skipped in Close.
    // A null object clears it.
    opener = object ? object->gameObject().handle() : engine::Handle<GameObject>{};
}

void NewsCarousel::Close() {
    if (manager) manager->PlaySound(SoundId::Close);
    // DontRequireReceiver lets an opener without a handler for this message be told without
    // complaint.
    if (GameObject* o = opener.get())
        o->SendMessage(OpenerRefreshMessage, engine::SendMessageOptions::DontRequireReceiver);
    GameObject::Destroy(&gameObject());
}

const engine::MessageTable& NewsCarousel::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<NewsCarousel>()
                                                  .Include(ScreenBase::Messages())
                                                  .On("SetOpener", &NewsCarousel::SetOpener)
                                                  .On("Close", &NewsCarousel::Close);
    return table;
}
