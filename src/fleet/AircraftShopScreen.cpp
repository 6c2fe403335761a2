#include "fleet/AircraftShopScreen.h"

#include <string>

#include "actions/fleet/FleetEdits.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/ScrollRect.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "fleet/AircraftOrder.h"
#include "fleet/AircraftOrderPanel.h"
#include "fleet/CabinLayoutScreen.h"
#include "fleet/FleetLayout.h"
#include "fleet/PurchaseCatalogue.h"
#include "fleet/TypeCardKit.h"
#include "state/GameManager.h"
#include "state/MessageIds.h"
#include "state/NumberFormat.h"
#include "state/SoundIds.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;

namespace {

constexpr float ContentWidth = 1200;
// The cards of a row, centred: (card width + 10) x column - this.
constexpr float FirstCardX = 435;

GameObject* BuildCard() {
    GameObject* card = GameObject::CreateUI("AircraftTypeBrowser");
    card->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, 0},
                                 {AircraftTypeBrowser::Width, AircraftTypeBrowser::Height});
    auto* browser = card->AddComponent<AircraftTypeBrowser>();

    GameObject* front = TypeCardKit::Face(*card, "Front", false);
    browser->frontFace = front;
    browser->nameText = TypeCardKit::Name(*front, 122);
    browser->picture = TypeCardKit::Picture(*front, {0, 60}, {248, 78});
    TypeCardKit::ClassMarks(*front, "ClassMarks", {-70, 4}, browser->classMarks);
    browser->longRangeMark = TypeCardKit::LongRangeMark(*front, {66, 4});
    browser->depositCaption = TypeCardKit::Line(*front, "DepositCaption", -32, 18);
    browser->depositText = FleetLayout::Label(*front, "Deposit", {0, -32}, {244, 26}, 18, Theme::Ink,
                                              engine::TextAnchor::MiddleRight);
    browser->monthlyCaption = TypeCardKit::Line(*front, "MonthlyCaption", -62, 18);
    browser->monthlyText = FleetLayout::Label(*front, "Monthly", {0, -62}, {244, 26}, 18, Theme::Ink,
                                              engine::TextAnchor::MiddleRight);
    for (engine::Text* t : {browser->depositText, browser->monthlyText}) t->SetFontStyle(engine::FontStyle::Bold);
    browser->chooseButton = TypeCardKit::Choose(*front, "ChooseButton", -116);
    browser->captionA = UiKit::Caption(*browser->chooseButton);

    GameObject* back = TypeCardKit::Face(*card, "Back", true);
    browser->backFace = back;
    browser->nameTextB = TypeCardKit::Name(*back, 122);
    TypeCardKit::ClassMarks(*back, "ClassMarks", {0, 86}, browser->classMarksB);
    browser->seatsText = TypeCardKit::Line(*back, "Seats", 50, 20);
    browser->rangeText = TypeCardKit::Line(*back, "Range", 22, 20);
    browser->fuelText = TypeCardKit::Line(*back, "Fuel", -6, 20);
    browser->speedText = TypeCardKit::Line(*back, "Speed", -34, 20);
    browser->comfortText = TypeCardKit::Line(*back, "Comfort", -62, 20);
    browser->chooseButtonB = TypeCardKit::Choose(*back, "ChooseButton", -116);
    browser->captionB = UiKit::Caption(*browser->chooseButtonB);
    back->SetActive(false);

    for (GameObject* face : {front, back})
        TypeCardKit::FlipButton(*face)->onClick.AddListener(*browser, [browser] { browser->Flip(); });
    return card;
}

GameObject* BuildShop() {
    const FleetLayout::Frame frame = FleetLayout::ScreenFrame("AircraftShopScreen");
    GameObject* root = frame.root;
    GameObject* sheet = frame.sheet;
    auto* shop = root->AddComponent<AircraftShopScreen>();
    shop->titleText = frame.heading;
    frame.close->onClick.AddListener(*shop, [shop] { shop->OnCloseButton(); });
    frame.help->onClick.AddListener(*shop, [shop] { shop->OnHelpButton(); });

    GameObject* viewport =
        FleetLayout::At(UiKit::Node(*sheet, "Viewport"), {0.5f, 1}, {0.5f, 1}, {0, -88}, {ContentWidth, 588});
    viewport->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    UiKit::Face(*viewport, Theme::Paper, 0)->SetRaycastTarget(true);
    GameObject* content = FleetLayout::At(UiKit::Node(*viewport, "Content"), {0.5f, 1}, {0.5f, 1}, {0, 0},
                                          {ContentWidth, 588});
    auto* scroll = viewport->AddComponent<engine::ScrollRect>();
    scroll->SetContent(content->rectTransform());
    scroll->SetHorizontal(false);
    shop->content = content->rectTransform();
    return root;
}

}  // namespace

void AircraftTypeBrowser::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildCard); }

void AircraftShopScreen::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildShop); }

void AircraftTypeBrowser::ShowType(int typeIndex, const TextTable& texts) {
    if (!manager) Start();
    if (!manager || !manager->aircraftTypes.Contains(typeIndex)) return;
    const AircraftType& t = manager->aircraftTypes[static_cast<std::size_t>(typeIndex)];
    ShowFront();
    nameText->SetText(t.name);
    nameTextB->SetText(t.name);
    TypeCardKit::ShowPicture(*picture, t);
    seatsText->SetText(TypeCardKit::Seats(t, texts));
    rangeText->SetText(TypeCardKit::Range(*manager, t, texts));
    fuelText->SetText(TypeCardKit::Fuel(t, texts));
    speedText->SetText(TypeCardKit::Speed(t, texts));
    comfortText->SetText(TypeCardKit::Comfort(*manager, t, texts));
    const std::string& money = texts.Get("money");
    depositCaption->SetText(texts.Get("deposit"));
    depositText->SetText(TextTable::Insert(money, {NumberFormat::FormatMoney(fleet_edits::Deposit(t))}));
    monthlyCaption->SetText(texts.Get("monthly"));
    monthlyText->SetText(TextTable::Insert(money, {NumberFormat::FormatMoney(AircraftOrder::MonthlyRate(t))}) + " " +
                         texts.Get("per_month"));
    captionA->SetText(texts.Get("lease"));
    captionB->SetText(texts.Get("lease"));
    TypeCardKit::ShowMarks(t, classMarks, longRangeMark, texts);
    TypeCardKit::ShowMarks(t, classMarksB, nullptr, texts);
}

void AircraftShopScreen::Start() {
    if (!manager) return;
    textTable = FleetLayout::LoadTexts(TablePrefix, manager);
    titleText->SetText(textTable.Get("title"));
    cards.clear();
    AircraftOrder::StartOrder(*manager, false);
    rowHeight = static_cast<int32_t>(AircraftTypeBrowser::Height) + 50;
    typeList = PurchaseCatalogue::LeaseList(*manager);
    if (typeList.empty()) return;
    BuildRows();
    FillRows();
}

void AircraftShopScreen::BuildRows() {
    const auto prefab = engine::Resources::LoadPrefab(AircraftTypeBrowser::PrefabPath);
    if (!prefab) return;
    for (std::size_t i = 0; i < typeList.size(); ++i) {
        GameObject* card = engine::Instantiate(*prefab, content);
        auto* browser = card->GetComponent<AircraftTypeBrowser>();
        const engine::Handle<GameObject> handle = card->handle();
        for (engine::Button* b : {browser->chooseButton, browser->chooseButtonB})
            b->onClick.AddListener(*this, [this, handle] {
                if (GameObject* chosen = handle.get()) OnTypeChosen(*chosen);
            });
        const int column = static_cast<int>(i) % CardsPerRow;
        const int row = static_cast<int>(i) / CardsPerRow;
        card->transform().SetLocalScale({1, 1, 1});
        card->rectTransform()->SetAnchoredPosition(
            {(AircraftTypeBrowser::Width + 10) * static_cast<float>(column) - FirstCardX,
             -10.0f - static_cast<float>(rowHeight * row)});
        cards.push_back(&card->transform());
        card->SetActive(false);
    }
}

void AircraftShopScreen::FillRows() {
    const TextTable cardTexts = FleetLayout::LoadTexts(TypeCardKit::TablePrefix, manager);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        GameObject& card = cards[i]->gameObject();
        card.GetComponent<AircraftTypeBrowser>()->ShowType(typeList[i], cardTexts);
        card.SetName(std::to_string(typeList[i]));
    }
    const int count = static_cast<int>(cards.size());
    content->SetSizeDelta({content->sizeDelta().x, static_cast<float>(rowHeight * (count / CardsPerRow + 1))});
    content->SetAnchoredPosition({content->anchoredPosition().x, 0});
    StartCoroutine(ShowRowsOneByOne(), "ShowRowsOneByOne");
}

engine::Coroutine AircraftShopScreen::ShowRowsOneByOne() {
    for (engine::Transform* card : cards) {
        co_await engine::WaitForSeconds{CardSeconds};
        card->gameObject().SetActive(true);
    }
}

void AircraftShopScreen::OnTypeChosen(GameObject& card) {
    if (!manager) return;
    manager->PlaySound(SoundId::Press);
    manager->selection.aircraftType = FleetLayout::NumberOfName(card);
    if (const actions::Verdict choice = AircraftOrder::CheckLeaseChoice(*manager, manager->selection.aircraftType);
        !choice.ok()) {
        ShowRefusal(DialogKind::Error, choice);
        return;
    }
    const AircraftType& t = manager->aircraftTypes[static_cast<std::size_t>(manager->selection.aircraftType)];
    if (AircraftOrder::IsFreighter(t)) {
        // No cabin to lay out: the shop stays under the order panel.
        AircraftOrder::PrepareFreighterLease(*manager);
        AircraftOrderPanel::OpenOver(gameObject());
        return;
    }
    PrepareOrder();
    FleetLayout::Open(CabinLayoutScreen::PrefabPath);
    GameObject::Destroy(&gameObject());
}

void AircraftShopScreen::PrepareOrder() {
    if (manager) AircraftOrder::PrepareOrder(*manager);
}

void AircraftShopScreen::OnHelpButton() { FleetLayout::OpenHelp(manager, HelpTopic); }

void AircraftShopScreen::OnCloseButton() {
    if (manager) manager->PlaySound(SoundId::Close);
    GameObject::Destroy(&gameObject());
}

const engine::MessageTable& AircraftShopScreen::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<AircraftShopScreen>()
                                                  .Include(ScreenBase::Messages())
                                                  .On("ShowRowsOneByOne", &AircraftShopScreen::ShowRowsOneByOne)
                                                  .On("OnCloseButton", &AircraftShopScreen::OnCloseButton);
    return table;
}
