#include "fleet/AircraftPurchaseScreen.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/ScrollRect.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "fleet/AircraftOptionsScreen.h"
#include "fleet/AircraftOrder.h"
#include "fleet/CabinLayoutScreen.h"
#include "fleet/FleetLayout.h"
#include "fleet/PurchaseCatalogue.h"
#include "fleet/TypeCardKit.h"
#include "state/GameManager.h"
#include "state/MessageIds.h"
#include "state/NumberFormat.h"
#include "state/SoundIds.h"
#include "ui/ButtonLook.h"
#include "ui/DialogFrame.h"
#include "ui/Theme.h"
#include "ui/TutorialHooks.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr Vector2 GroupRowSize{160, 56};
constexpr Vector2 TabSize{124, 48};
constexpr float CardsWidth = 884;
constexpr float CardsX = 154;
constexpr float ListTop = -88;
constexpr float ListHeight = 520;

// A button with a plain face and a highlighted one over it, and its label.
engine::Button* TwoFacedButton(GameObject& parent, const std::string& name, Vector2 size,
                               std::array<GameObject*, 2>& images, engine::Text** label) {
    GameObject* o = FleetLayout::At(UiKit::Node(parent, name), {0.5f, 1}, {0.5f, 1}, {0, 0}, size);
    UiKit::Face(*UiKit::Node(*o, "Rim"), Theme::Rim, Theme::RadiusSmall);
    for (int k = 0; k < 2; ++k) {
        GameObject* face = UiKit::Node(*o, k == 0 ? "Plain" : "Highlighted");
        if (k == 0) face->rectTransform()->Stretch(2);
        UiKit::Face(*face, k == 0 ? Theme::ButtonFace : Theme::Teal, Theme::RadiusSmall)->SetRaycastTarget(true);
        images[k] = face;
    }
    auto* button = o->AddComponent<engine::Button>();
    button->SetTargetGraphic(images[0]->GetComponent<engine::Image>());
    *label = UiKit::Label(*o, "Label", "", 22, Theme::Ink);
    (*label)->SetFontStyle(engine::FontStyle::Bold);
    (*label)->SetBestFit(true, Theme::SmallestSize, 22);
    return button;
}

void Highlight(std::array<GameObject*, 2>& images, engine::Text* label, bool on) {
    images[0]->SetActive(!on);
    images[1]->SetActive(on);
    if (label) label->SetColor(on ? Theme::OnDark : Theme::Ink);
}

GameObject* BuildCard() {
    GameObject* card = GameObject::CreateUI("PurchaseTypeCard");
    card->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, 0}, {PurchaseTypeCard::Width, PurchaseTypeCard::Height});
    card->AddComponent<engine::CanvasGroup>();
    auto* c = card->AddComponent<PurchaseTypeCard>();

    GameObject* front = TypeCardKit::Face(*card, "Front", false);
    c->frontFace = front;
    c->nameText = TypeCardKit::Name(*front, 122);
    c->picture = TypeCardKit::Picture(*front, {0, 58}, {248, 84});
    TypeCardKit::ClassMarks(*front, "ClassMarks", {-70, -4}, c->classMarks);
    c->longRangeMark = TypeCardKit::LongRangeMark(*front, {66, -4});
    c->priceText = FleetLayout::Label(*front, "Price", {0, -50}, {244, 40}, Theme::HeadingSize - 12, Theme::Teal);
    c->priceText->SetFontStyle(engine::FontStyle::Bold);
    c->chooseButton = TypeCardKit::Choose(*front, "ChooseButton", -116);

    GameObject* back = TypeCardKit::Face(*card, "Back", true);
    c->backFace = back;
    c->nameTextB = TypeCardKit::Name(*back, 122);
    c->priceTextB = FleetLayout::Label(*back, "Price", {0, 90}, {244, 30}, Theme::BodySize, Theme::Teal);
    c->priceTextB->SetFontStyle(engine::FontStyle::Bold);
    TypeCardKit::ClassMarks(*back, "ClassMarks", {-70, 58}, c->classMarksB);
    c->kindText = FleetLayout::Label(*back, "Kind", {66, 58}, {112, 26}, Theme::SmallSize, Theme::Ink);
    c->seatsText = TypeCardKit::Line(*back, "Seats", 28, 19);
    c->rangeText = TypeCardKit::Line(*back, "Range", 4, 19);
    c->fuelText = TypeCardKit::Line(*back, "Fuel", -20, 19);
    c->speedText = TypeCardKit::Line(*back, "Speed", -44, 19);
    c->comfortText = TypeCardKit::Line(*back, "Comfort", -68, 19);
    c->chooseButtonB = TypeCardKit::Choose(*back, "ChooseButton", -116);
    back->SetActive(false);

    for (int k = 0; k < 2; ++k) {
        c->faceButtons[k] = TypeCardKit::FlipButton(k == 0 ? *front : *back);
        c->faceButtons[k]->onClick.AddListener(*c, [c] { c->Flip(); });
    }
    return card;
}

GameObject* BuildDetailPanel() {
    GameObject* root = GameObject::CreateUI("PurchaseDetailPanel");
    root->AddComponent<engine::Canvas>()->SetSortingOrder(FleetLayout::PanelOrder);
    GameObject* sheet = FleetLayout::Sheet(*root, {860, 470});
    auto* panel = root->AddComponent<PurchaseDetailPanel>();
    panel->nameText = FleetLayout::Heading(*sheet, "");
    panel->closeButton = FleetLayout::CloseCorner(*sheet, "CloseButton");
    DialogFrame::Answers(panel->closeButton->gameObject(), {}, {panel->closeButton});
    panel->modelFrame = FleetLayout::EmptyFrame(*sheet, "ModelView", {-200, 10}, {400, 260});
    panel->priceText = FleetLayout::Label(*sheet, "Price", {210, 120}, {380, 48}, Theme::HeadingSize - 4, Theme::Teal,
                                          engine::TextAnchor::MiddleLeft);
    panel->priceText->SetFontStyle(engine::FontStyle::Bold);
    panel->figuresText = FleetLayout::Label(*sheet, "Figures", {210, -10}, {380, 200}, Theme::BodySize, Theme::Ink,
                                            engine::TextAnchor::UpperLeft);
    panel->figuresText->SetLineSpacing(1.15f);
    panel->buyButton = FleetLayout::ButtonAt(*sheet, "BuyButton", "", {210, -180}, {300, 64});
    return root;
}

GameObject* BuildPurchaseScreen() {
    const FleetLayout::Frame frame = FleetLayout::ScreenFrame("AircraftPurchaseScreen");
    GameObject* root = frame.root;
    GameObject* sheet = frame.sheet;
    auto* screen = root->AddComponent<AircraftPurchaseScreen>();
    screen->titleText = frame.heading;
    engine::Button* close = frame.close;
    engine::Button* help = frame.help;
    close->onClick.AddListener(*screen, [screen] { screen->OnCloseButton(); });
    help->onClick.AddListener(*screen, [screen] { screen->OnHelpButton(); });
    screen->tutorialLockedButton = close;

    // The group list at the left, the series tabs beside it, the cards on the right.
    GameObject* groupView = FleetLayout::At(UiKit::Node(*sheet, "GroupList"), {0, 1}, {0, 1}, {Theme::Margin, ListTop},
                                            {GroupRowSize.x, ListHeight + 60});
    groupView->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    UiKit::Face(*groupView, Theme::Paper, 0)->SetRaycastTarget(true);
    GameObject* groupContent =
        FleetLayout::At(UiKit::Node(*groupView, "Content"), {0.5f, 1}, {0.5f, 1}, {0, 0}, {GroupRowSize.x, 0});
    auto* groupScroll = groupView->AddComponent<engine::ScrollRect>();
    groupScroll->SetContent(groupContent->rectTransform());
    groupScroll->SetHorizontal(false);
    screen->groupContent = groupContent->rectTransform();

    screen->tabParent = FleetLayout::At(UiKit::Node(*sheet, "SeriesTabs"), {0, 1}, {0, 1},
                                        {Theme::Margin + GroupRowSize.x + Theme::Gap, ListTop}, {TabSize.x, ListHeight});

    GameObject* cardView = FleetLayout::At(UiKit::Node(*sheet, "CardList"), {0.5f, 1}, {0.5f, 1}, {CardsX, ListTop},
                                           {CardsWidth, ListHeight});
    cardView->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    UiKit::Face(*cardView, Theme::Paper, 0)->SetRaycastTarget(true);
    GameObject* cardContent =
        FleetLayout::At(UiKit::Node(*cardView, "Content"), {0.5f, 1}, {0.5f, 1}, {0, 0}, {CardsWidth, ListHeight});
    auto* cardScroll = cardView->AddComponent<engine::ScrollRect>();
    cardScroll->SetContent(cardContent->rectTransform());
    cardScroll->SetHorizontal(false);
    screen->cardContent = cardContent->rectTransform();

    // The pages of a series with more types than cards.
    const float pagesY = ListTop - ListHeight - 36;
    screen->pageBackButton = FleetLayout::ButtonAt(*sheet, "PageBackButton", "\u25c0", {CardsX - 110, 0}, {56, 48}, 24);
    screen->pageText = FleetLayout::Label(*sheet, "Page", {CardsX, 0}, {140, 48}, Theme::BodySize, Theme::Ink);
    screen->pageForwardButton =
        FleetLayout::ButtonAt(*sheet, "PageForwardButton", "\u25b6", {CardsX + 110, 0}, {56, 48}, 24);
    for (GameObject* o : {&screen->pageBackButton->gameObject(), &screen->pageText->gameObject(),
                          &screen->pageForwardButton->gameObject()}) {
        auto* rt = o->rectTransform();
        rt->SetAnchors({0.5f, 1});
        rt->SetAnchoredPosition({rt->anchoredPosition().x, pagesY});
        o->SetActive(false);
    }
    screen->pageBackButton->onClick.AddListener(*screen, [screen] { screen->OnPageButton(-1); });
    screen->pageForwardButton->onClick.AddListener(*screen, [screen] { screen->OnPageButton(+1); });

    screen->detailBackdrop = UiKit::Node(*root, "DetailBackdrop");
    UiKit::Face(*screen->detailBackdrop, Theme::Shade, 0)->SetRaycastTarget(true);
    screen->detailBackdrop->SetActive(false);
    return root;
}

}  // namespace

// ---- the rows, tabs and cards ----

void PurchaseGroupRow::SetHighlighted(bool on) { Highlight(images, label, on); }

void PurchaseSeriesTab::SetHighlighted(bool on) { Highlight(images, label, on); }

void PurchaseSeriesTab::SetLabel(const std::string& text) {
    if (label) label->SetText(text);
}

void PurchaseTypeCard::Flip() {
    if (lock != 0) return;
    const bool frontShown = FrontShown();
    FlippingCard::Flip();
    if (frontShown && TutorialHooks::OnEvent(manager, TutorialEvent::CardFlipped)) ButtonLook::Enable(chooseButton);
}

void PurchaseTypeCard::ShowType(int a, const TextTable& texts) {
    if (!manager) Start();
    if (!manager || !manager->aircraftTypes.Contains(a)) return;
    const AircraftType& t = manager->aircraftTypes[static_cast<std::size_t>(a)];
    for (engine::Button* b : {chooseButton, chooseButtonB}) ButtonLook::Enable(b);
    for (engine::Button* b : faceButtons) b->SetInteractable(true);
    if (manager->tutorialActive) {
        if (a != manager->tutorialPending) {
            for (engine::Button* b : {chooseButton, chooseButtonB}) ButtonLook::Disable(b);
            for (engine::Button* b : faceButtons) b->SetInteractable(false);
        } else {
            ButtonLook::Disable(chooseButton);
        }
    }
    ShowFront();
    TypeCardKit::ShowPicture(*picture, t);
    nameText->SetText(t.name);
    nameTextB->SetText(t.name);
    const std::string price = TextTable::Insert(texts.Get("money"), {NumberFormat::FormatMoney(t.price)});
    priceText->SetText(price);
    priceTextB->SetText(price);
    kindText->SetText(texts.Get(AircraftOrder::IsFreighter(t) ? "kind_freight" : "kind_passenger"));
    TypeCardKit::ShowMarks(t, classMarks, longRangeMark, texts);
    TypeCardKit::ShowMarks(t, classMarksB, nullptr, texts);
    seatsText->SetText(TypeCardKit::Seats(t, texts));
    rangeText->SetText(TypeCardKit::Range(*manager, t, texts));
    fuelText->SetText(TypeCardKit::Fuel(t, texts));
    speedText->SetText(TypeCardKit::Speed(t, texts));
    comfortText->SetText(TypeCardKit::Comfort(*manager, t, texts));
    for (engine::Button* b : {chooseButton, chooseButtonB})
        if (engine::Text* caption = UiKit::Caption(*b)) caption->SetText(texts.Get("choose"));
}

void PurchaseDetailPanel::ShowType(const GameManager& gm, int a, const TextTable& texts, const TextTable& cardTexts) {
    if (!gm.aircraftTypes.Contains(a)) return;
    const AircraftType& t = gm.aircraftTypes[static_cast<std::size_t>(a)];
    nameText->SetText(t.name);
    priceText->SetText(TextTable::Insert(cardTexts.Get("money"), {NumberFormat::FormatMoney(t.price)}));
    const std::string classes =
        AircraftOrder::IsFreighter(t)
            ? cardTexts.Get("kind_freight")
            : TextTable::Insert(texts.Get("classes"), {std::to_string(t.cabinClasses)});
    figuresText->SetText(fmt::format("{}\n{}\n{}\n{}\n{}\n{}", classes, TypeCardKit::Seats(t, cardTexts),
                                     TypeCardKit::Range(gm, t, cardTexts), TypeCardKit::Fuel(t, cardTexts),
                                     TypeCardKit::Speed(t, cardTexts), TypeCardKit::Comfort(gm, t, cardTexts)));
    if (engine::Text* caption = UiKit::Caption(*buyButton)) caption->SetText(texts.Get("buy"));
}

// ---- the screen ----

void AircraftPurchaseScreen::RegisterPrefab() {
    engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildPurchaseScreen);
    engine::Resources::RegisterPrefab(std::string(PurchaseDetailPanel::PrefabPath), BuildDetailPanel);
    engine::Resources::RegisterPrefab("fleet/PurchaseTypeCard", BuildCard);
}

void AircraftPurchaseScreen::Start() {
    if (!manager) return;
    if (GameObject* object = FleetLayout::Open(PurchaseDetailPanel::PrefabPath)) {
        detailObject = object->handle();
        detailPanel = object->GetComponent<PurchaseDetailPanel>();
        detailPanel->buyButton->onClick.AddListener(*this, [this] { OnBuyButton(); });
        detailPanel->closeButton->onClick.AddListener(*this, [this] { OnDetailCloseButton(); });
        object->SetActive(false);
    }
    textTable = FleetLayout::LoadTexts(TablePrefix, manager);
    cardTexts = FleetLayout::LoadTexts(TypeCardKit::TablePrefix, manager);
    titleText->SetText(textTable.Get("title"));
    groupCounts = PurchaseCatalogue::GroupCounts(*manager);
    groups = PurchaseCatalogue::Groups(*manager);
    if (manager->tutorialActive) PurchaseCatalogue::SetTutorialTarget(*manager);
    AircraftOrder::StartOrder(*manager, true);
    FindInitialSelection();
    groupRowHeight = static_cast<int32_t>(GroupRowSize.y) + 8;
    cardRowHeight = static_cast<int32_t>(PurchaseTypeCard::Height) + 30;
    TutorialHooks::OnEvent(manager, TutorialEvent::PurchaseScreenOpened);
    StartCoroutine(BuildAfterFrame(), "BuildAfterFrame");
}

void AircraftPurchaseScreen::OnDestroy() {
    if (GameObject* panel = detailObject.get()) GameObject::Destroy(panel);
}

void AircraftPurchaseScreen::FindInitialSelection() {
    const PurchaseCatalogue::Cell cell = PurchaseCatalogue::InitialSelection(*manager);
    selectedGroup = cell.group;
    selectedSeries = cell.series;
}

engine::Coroutine AircraftPurchaseScreen::BuildAfterFrame() {
    co_await engine::NextFrame{};
    BuildGroupRows();
    LayoutGroupRows();
    BuildTabs();
    BuildCards();
    SelectGroup();
    manager->order.returnToPurchaseList = false;
    manager->selection.aircraftType = 0;
    if (manager->tutorialActive) ButtonLook::Disable(tutorialLockedButton);
}

void AircraftPurchaseScreen::BuildGroupRows() {
    for (const int32_t g : groups) {
        GameObject* o = UiKit::Node(groupContent->gameObject(), std::to_string(g));
        o->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, 0}, GroupRowSize);
        auto* row = o->AddComponent<PurchaseGroupRow>();
        row->button = TwoFacedButton(*o, "Button", GroupRowSize, row->images, &row->label);
        row->button->gameObject().rectTransform()->Stretch();
        row->label->SetText(PurchaseCatalogue::GroupName(*manager, g));
        row->SetHighlighted(false);
        row->button->onClick.AddListener(*this, [this, g] { OnGroupClicked(g); });
        row->button->SetInteractable(!manager->tutorialActive);
        groupRows.push_back(&o->transform());
    }
}

void AircraftPurchaseScreen::LayoutGroupRows() {
    groupContent->SetSizeDelta({groupContent->sizeDelta().x, static_cast<float>(groupRowHeight) *
                                                                  static_cast<float>(groups.size())});
    groupContent->SetAnchoredPosition({0, 0});
    for (std::size_t i = 0; i < groupRows.size(); ++i)
        static_cast<engine::RectTransform&>(*groupRows[i])
            .SetAnchoredPosition({0, -static_cast<float>(groupRowHeight) * static_cast<float>(i)});
}

void AircraftPurchaseScreen::BuildTabs() {
    for (int i = 0; i < TabCount; ++i) {
        GameObject* o = UiKit::Node(*tabParent, "Tab");
        o->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -(TabSize.y + 4) * static_cast<float>(i)}, TabSize);
        auto* tab = o->AddComponent<PurchaseSeriesTab>();
        tab->button = TwoFacedButton(*o, "Button", TabSize, tab->images, &tab->label);
        tab->button->gameObject().rectTransform()->Stretch();
        tab->button->onClick.AddListener(*this, [this, o] { OnTabClicked(FleetLayout::NumberOfName(*o)); });
        tab->button->SetInteractable(!manager->tutorialActive);
        tabs[static_cast<std::size_t>(i)] = tab;
    }
}

void AircraftPurchaseScreen::BuildCards() {
    const auto prefab = engine::Resources::LoadPrefab("fleet/PurchaseTypeCard");
    if (!prefab) return;
    for (int i = 0; i < CardCount; ++i) {
        GameObject* card = engine::Instantiate(*prefab, cardContent);
        auto* c = card->GetComponent<PurchaseTypeCard>();
        const engine::Handle<GameObject> handle = card->handle();
        for (engine::Button* b : {c->chooseButton, c->chooseButtonB})
            b->onClick.AddListener(*this, [this, handle] {
                if (GameObject* chosen = handle.get()) OnCardChosen(*chosen);
            });
        card->transform().SetLocalScale({1, 1, 1});
        card->rectTransform()->SetAnchoredPosition(
            {(PurchaseTypeCard::Width + 10) * static_cast<float>(i % CardsPerRow) - (PurchaseTypeCard::Width + 10),
             -static_cast<float>(cardRowHeight * (i / CardsPerRow))});
        card->SetActive(false);
        cards.push_back(&card->transform());
    }
}

void AircraftPurchaseScreen::OnGroupClicked(int group) {
    if (!manager) return;
    manager->PlaySound(SoundId::Press);
    if (group == selectedGroup) return;
    selectedGroup = group;
    SelectGroup();
}

void AircraftPurchaseScreen::SelectGroup() {
    for (engine::Transform* row : groupRows)
        row->gameObject().GetComponent<PurchaseGroupRow>()->SetHighlighted(FleetLayout::NumberOfName(row->gameObject()) == selectedGroup);
    BuildSeriesTabs();
    HighlightTabs();
}

void AircraftPurchaseScreen::BuildSeriesTabs() {
    seriesList = PurchaseCatalogue::Tabs(*manager, selectedGroup);
    const std::string& suffix = textTable.Get("series_suffix");
    std::size_t t = 0;
    for (; t < seriesList.size() && t < tabs.size(); ++t) {
        const int32_t s = seriesList[t];
        PurchaseSeriesTab* tab = tabs[t];
        tab->SetLabel(manager->labelGrid[static_cast<std::size_t>(selectedGroup)][static_cast<std::size_t>(s)] + suffix);
        tab->gameObject().SetName(std::to_string(s));
        tab->gameObject().SetActive(true);
    }
    for (; t < tabs.size(); ++t) tabs[t]->gameObject().SetActive(false);
    if (!manager->order.returnToPurchaseList && !manager->tutorialActive)
        // A group whose types have no labelled series shows no cards.
        selectedSeries = seriesList.empty() ? -1 : seriesList.front();
}

void AircraftPurchaseScreen::OnTabClicked(int series) {
    if (!manager) return;
    manager->PlaySound(SoundId::Press);
    if (series == selectedSeries) return;
    selectedSeries = series;
    HighlightTabs();
}

void AircraftPurchaseScreen::HighlightTabs() {
    for (PurchaseSeriesTab* tab : tabs)
        if (tab->gameObject().activeSelf()) tab->SetHighlighted(FleetLayout::NumberOfName(tab->gameObject()) == selectedSeries);
    page = 0;
    ShowTypesOfSeries();
}

void AircraftPurchaseScreen::OnPageButton(int step) {
    if (!manager) return;
    manager->PlaySound(SoundId::Press);
    page += step;
    ShowTypesOfSeries();
}

void AircraftPurchaseScreen::ShowTypesOfSeries() {
    StopCoroutine("ShowCardsOneByOne");
    for (engine::Transform* card : cards) card->gameObject().SetActive(false);
    const std::vector<int32_t> types = PurchaseCatalogue::TypesOf(*manager, {selectedGroup, selectedSeries});
    // More types than cards are shown a page at a time, never past the cards.
    const int pages = std::max(1, (static_cast<int>(types.size()) + CardCount - 1) / CardCount);
    page = std::clamp(page, 0, pages - 1);
    const std::size_t first = static_cast<std::size_t>(page * CardCount);
    int n = 0;
    for (std::size_t k = first; k < types.size() && n < CardCount && n < static_cast<int>(cards.size()); ++k, ++n) {
        GameObject& card = cards[static_cast<std::size_t>(n)]->gameObject();
        card.SetName(std::to_string(types[k]));
        card.GetComponent<PurchaseTypeCard>()->ShowType(types[k], cardTexts);
        card.GetComponent<engine::CanvasGroup>()->SetAlpha(0);
    }
    shownCount = n;
    cardContent->SetSizeDelta({cardContent->sizeDelta().x, static_cast<float>(cardRowHeight * (n / CardsPerRow + 1))});
    cardContent->SetAnchoredPosition({cardContent->anchoredPosition().x, 0});
    const bool paged = pages > 1;
    for (GameObject* o : {&pageBackButton->gameObject(), &pageText->gameObject(), &pageForwardButton->gameObject()})
        o->SetActive(paged);
    if (paged) {
        pageText->SetText(fmt::format("{} / {}", page + 1, pages));
        ButtonLook::Set(pageBackButton, page > 0);
        ButtonLook::Set(pageForwardButton, page < pages - 1);
    }
    StartCoroutine(ShowCardsOneByOne(), "ShowCardsOneByOne");
}

engine::Coroutine AircraftPurchaseScreen::ShowCardsOneByOne() {
    if (!firstShowDone) {
        firstShowDone = true;
        co_await engine::NextFrame{};
    }
    for (int k = 0; k < shownCount; ++k) {
        if (k > 0) co_await engine::WaitForSeconds{CardSeconds};
        GameObject& card = cards[static_cast<std::size_t>(k)]->gameObject();
        card.SetActive(true);
        engine::Tween::Fade(*card.GetComponent<engine::CanvasGroup>(), 1.0f, CardSeconds);
    }
}

void AircraftPurchaseScreen::OnCardChosen(GameObject& card) {
    if (!manager) return;
    manager->PlaySound(SoundId::Press);
    const int type = FleetLayout::NumberOfName(card);
    if (!manager->aircraftTypes.Contains(type)) return;
    manager->selection.aircraftType = type;
    detailBackdrop->SetActive(true);
    if (GameObject* panel = detailObject.get()) {
        panel->SetActive(true);
        detailPanel->ShowType(*manager, type, textTable, cardTexts);
    }
    TutorialHooks::OnEvent(manager, TutorialEvent::TypeChosen);
}

void AircraftPurchaseScreen::OnDetailCloseButton() {
    if (manager) manager->PlaySound(SoundId::Close);
    detailBackdrop->SetActive(false);
    if (GameObject* panel = detailObject.get()) panel->SetActive(false);
}

void AircraftPurchaseScreen::OnBuyButton() {
    if (!manager) return;
    manager->PlaySound(SoundId::Press);
    if (const actions::Verdict choice = AircraftOrder::CheckPurchaseChoice(*manager, manager->selection.aircraftType);
        !choice.ok()) {
        ShowRefusal(DialogKind::Error, choice);
        return;
    }
    const AircraftType& t = manager->aircraftTypes[static_cast<std::size_t>(manager->selection.aircraftType)];
    const bool freighter = AircraftOrder::IsFreighter(t);
    // The fleet screens follow the kind bought, but not while a route is being
    // planned: then the mode is the kind of that route.
    if (!manager->routePlan.planning) manager->routePlan.kind = freighter ? 1 : 0;
    PrepareOrder();
    if (freighter) {
        FleetLayout::Open(AircraftOptionsScreen::PrefabPath);
    } else {
        FleetLayout::Open(CabinLayoutScreen::PrefabPath);
        TutorialHooks::OnEvent(manager, TutorialEvent::AircraftBought);
    }
    Close();
}

void AircraftPurchaseScreen::PrepareOrder() {
    if (manager) AircraftOrder::PrepareOrder(*manager);
}

void AircraftPurchaseScreen::Close() {
    if (GameObject* panel = detailObject.get()) GameObject::Destroy(panel);
    GameObject::Destroy(&gameObject());
}

void AircraftPurchaseScreen::OnCloseButton() {
    if (!manager || manager->tutorialActive) return;
    manager->PlaySound(SoundId::Close);
    manager->order.purchase = false;
    Close();
}

void AircraftPurchaseScreen::OnHelpButton() { FleetLayout::OpenHelp(manager, HelpTopic); }

const engine::MessageTable& AircraftPurchaseScreen::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<AircraftPurchaseScreen>()
                                                  .Include(ScreenBase::Messages())
                                                  .On("BuildAfterFrame", &AircraftPurchaseScreen::BuildAfterFrame)
                                                  .On("ShowCardsOneByOne", &AircraftPurchaseScreen::ShowCardsOneByOne)
                                                  .On("OnPopupClose", &ScreenBase::CloseDialog);
    return table;
}
