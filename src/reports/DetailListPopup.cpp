#include "reports/DetailListPopup.h"

#include <numeric>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/MessageIds.h"
#include "state/SoundIds.h"
#include "ui/DialogFrame.h"
#include "ui/GameHud.h"
#include "ui/HudSwitcher.h"
#include "ui/ListKit.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Text;
using engine::TextAnchor;

namespace {

constexpr engine::Vector2 SheetSize{760, 640};
constexpr float ListWidth = SheetSize.x - 2 * Theme::Margin;
constexpr float RowFaceHeight = Theme::RowHeight - DetailListPopup::RowGap;
constexpr float NameX = 12, NameWidth = 400, SlotsX = 430, SlotsWidth = 120, FlightsX = 560, FlightsWidth = 140;

GameObject* BuildRow(engine::Transform& parent) {
    GameObject* row = GameObject::CreateUI(std::string(DetailListPopup::RowNamePrefix), &parent);
    row->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, 0}, {ListWidth, RowFaceHeight});
    UiKit::Face(*row, Theme::White, Theme::RadiusSmall / 2);
    auto* r = row->AddComponent<AirportCompanyRowView>();
    r->nameText = ListKit::Cell(*row, "Name", NameX, NameWidth, TextAnchor::MiddleLeft);
    r->nameText->SetFontStyle(engine::FontStyle::Bold);
    r->nameText->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    r->nameText->SetBestFit(true, Theme::SmallestSize, Theme::SmallSize);
    r->slotsText = ListKit::Cell(*row, "Slots", SlotsX, SlotsWidth, TextAnchor::MiddleRight);
    r->flightsText = ListKit::Cell(*row, "Flights", FlightsX, FlightsWidth, TextAnchor::MiddleRight);
    return row;
}

Text* Head(GameObject& heads, const char* name, float x, float width, TextAnchor align) {
    GameObject* node = UiKit::Node(heads, name);
    node->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {x, 0}, {width, 26});
    Text* t = UiKit::Label(*node, "Text", "", Theme::SmallSize, Theme::Ink, align);
    t->SetFontStyle(engine::FontStyle::Bold);
    t->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    t->SetBestFit(true, Theme::SmallestSize, Theme::SmallSize);
    return t;
}

GameObject* BuildPopup() {
    DialogFrame::Frame frame = DialogFrame::Window("DetailListPopup", SheetSize);
    auto* popup = frame.root->AddComponent<DetailListPopup>();
    popup->labelB = frame.heading;
    popup->labelB->SetBestFit(true, Theme::BodySize - 4, Theme::HeadingSize - 6);
    GameObject& sheet = *frame.sheet;

    GameObject* heads = UiKit::Node(sheet, "Heads");
    heads->rectTransform()->Place({0, 1}, {0, 1}, {Theme::Margin, -84}, {ListWidth, 44});
    popup->companyHead = Head(*heads, "Company", NameX, NameWidth, TextAnchor::MiddleLeft);
    popup->labelC = Head(*heads, "Slots", SlotsX, SlotsWidth, TextAnchor::MiddleRight);
    popup->labelD = Head(*heads, "Flights", FlightsX, FlightsWidth, TextAnchor::MiddleRight);
    popup->list.MakeScrollView(sheet, {Theme::Margin, Theme::Margin + Theme::ButtonHeight + Theme::Gap},
                               {-Theme::Margin, -132});
    GameObject* empty = UiKit::Node(sheet, "Empty");
    empty->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -150}, {ListWidth - 40, 60});
    popup->emptyText = UiKit::Label(*empty, "Text", "", Theme::BodySize, Theme::Ink);
    popup->emptyText->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);

    engine::Button* close = DialogFrame::WayOut(sheet, "CloseButton", 200);
    UiKit::Caption(*close)->SetFontSize(Theme::BodySize);
    DialogFrame::Answers(close->gameObject(), {}, {close});
    close->onClick.AddListener(*popup, [popup] { popup->OnCloseButton(); });
    popup->labelA = UiKit::Caption(*close);
    engine::Button* back = UiKit::Secondary(sheet, "BackButton", "", Theme::BodySize);
    back->gameObject().rectTransform()->Place({1, 0}, {1, 0}, {-Theme::Margin, Theme::Margin}, {260, Theme::ButtonHeight});
    back->onClick.AddListener(*popup, [popup] { popup->OnBackButton(); });
    popup->backLabel = UiKit::Caption(*back);
    return frame.root;
}

}  // namespace

void DetailListPopup::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildPopup); }

std::vector<AirportCompanyRow> DetailListPopup::Records(const GameManager& gm, int airport) {
    std::vector<AirportCompanyRow> out;
    if (airport < 0 || airport >= GameConstants::AirportSlots) return out;
    for (int c = 0; c < gm.CompanyLimit(); ++c) {
        if (gm.companies[c].active != 1) continue;
        const CompanyAirport& cell = gm.companyAirports[c][airport];
        if (cell.slots + cell.scratch <= 0) continue;
        out.push_back({gm.companyNames[c], cell.slots, cell.weeklyFlights});
    }
    return out;
}

void DetailListPopup::Start() {
    FindManager();
    StartCoroutine(ShowList(), std::string(ListRoutineName));
}

engine::Coroutine DetailListPopup::ShowList() {
    co_await engine::NextFrame{};
    LoadLabels();
    BuildList();
}

void DetailListPopup::LoadLabels() {
    if (!manager) return;
    table = ScreenTexts::Load(TablePrefix, manager->language);
    const int airport = manager->selection.airport;
    const std::string name = airport >= 0 && airport < GameConstants::AirportSlots
                                 ? manager->airports[static_cast<size_t>(airport)].name
                                 : std::string();
    if (labelA) labelA->SetText(table.Get("close"));
    if (labelB) labelB->SetText(TextTable::Insert(table.Get("title"), {name}));
    if (labelC) labelC->SetText(table.Get("slots"));
    if (labelD) labelD->SetText(table.Get("flights"));
    if (companyHead) companyHead->SetText(table.Get("company"));
    if (backLabel) backLabel->SetText(table.Get("back"));
}

void DetailListPopup::BuildList() {
    records.clear();
    if (manager) records = Records(*manager, manager->selection.airport);
    list.poolSize = PoolSize;
    list.rowNamePrefix = std::string(RowNamePrefix);
    list.source = this;
    list.CreateRows(BuildRow, RowGap);
    built = true;
    std::vector<int> order(records.size());
    std::iota(order.begin(), order.end(), 0);
    list.SetOrder(order);
    list.Layout(0);
    list.FillRows();
    if (emptyText) emptyText->SetText(records.empty() && manager ? table.Get("none") : "");
}

void DetailListPopup::Update() {
    if (built) list.ScrollCheck();
}

void DetailListPopup::FillRow(GameObject& row, int index) {
    auto* r = row.GetComponent<AirportCompanyRowView>();
    if (!r || index < 0 || index >= ItemCount()) return;
    const AirportCompanyRow& x = records[static_cast<size_t>(index)];
    r->nameText->SetText(x.companyName);
    r->slotsText->SetText(std::to_string(x.slots));
    r->flightsText->SetText(std::to_string(x.weeklyFlights));
}

void DetailListPopup::OnBackButton() {
    if (manager) {
        manager->screens.airportViewOpen = false;
        manager->screens.airportDialogOpen = false;
    }
    GlobalRegistry::Send(GlobalRegistry::mapView, "SetVisible", 0);
    if (HudSwitcher* hud = HudSwitcher::instance()) hud->SetVisible(true, true);
    GameHud::ReturnToOwnView();
    if (manager) ShowMessage(DialogKind::Information, MessageId::ViewingOwnAirline);
    OnCloseButton();
}

void DetailListPopup::OnCloseButton() {
    if (manager) {
        manager->PlaySound(SoundId::Close);
        manager->screens.airportDialogOpen = false;
    }
    GameObject::Destroy(&gameObject());
}

const engine::MessageTable& DetailListPopup::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<DetailListPopup>()
                                                  .Include(ScreenBase::Messages())
                                                  .On(std::string(ListRoutineName), &DetailListPopup::ShowList);
    return table;
}
