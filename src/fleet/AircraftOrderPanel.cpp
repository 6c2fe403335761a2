#include "fleet/AircraftOrderPanel.h"

#include <string>

#include "actions/fleet/FleetEdits.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "fleet/AircraftOrder.h"
#include "fleet/FleetLayout.h"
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
using engine::TextAnchor;

namespace {

// Beside the quantity: its limit.
constexpr const char* FixedCaption = "/ 10";

GameObject* BuildPanel() {
    GameObject* root = FleetLayout::Root("AircraftOrderPanel", FleetLayout::OrderPanelOrder);
    GameObject* sheet = FleetLayout::Sheet(*root, {660, 470});
    auto* panel = root->AddComponent<AircraftOrderPanel>();
    panel->kindCaptionA = FleetLayout::Heading(*sheet, "");
    panel->closeButton = FleetLayout::CloseCorner(*sheet, "CloseButton");
    DialogFrame::Answers(panel->closeButton->gameObject(), {}, {panel->closeButton});

    const engine::Color ink = Theme::Ink;
    panel->typeNameText = FleetLayout::Label(*sheet, "TypeName", {0, 138}, {600, 44}, Theme::HeadingSize - 6, Theme::Teal);
    panel->typeNameText->SetFontStyle(engine::FontStyle::Bold);
    panel->captionA = FleetLayout::Label(*sheet, "CaptionA", {0, 88}, {600, 32}, Theme::BodySize, ink);

    panel->kindCaptionB = FleetLayout::Label(*sheet, "KindCaptionB", {-160, 30}, {260, 40}, Theme::BodySize, ink,
                                             TextAnchor::MiddleLeft);
    panel->minusButton = FleetLayout::ButtonAt(*sheet, "MinusButton", "\u2212", {40, 30}, {56, 56}, Theme::ButtonSize);
    panel->quantityText = FleetLayout::Label(*sheet, "Quantity", {110, 30}, {80, 56}, Theme::HeadingSize, ink);
    panel->quantityText->SetFontStyle(engine::FontStyle::Bold);
    panel->plusButton = FleetLayout::ButtonAt(*sheet, "PlusButton", "+", {180, 30}, {56, 56}, Theme::ButtonSize);
    panel->fixedCaption = FleetLayout::Label(*sheet, "FixedCaption", {262, 30}, {100, 40}, Theme::SmallSize, ink,
                                             TextAnchor::MiddleLeft);

    panel->kindCaptionC = FleetLayout::Label(*sheet, "KindCaptionC", {-160, -40}, {260, 40}, Theme::BodySize, ink,
                                             TextAnchor::MiddleLeft);
    panel->totalText = FleetLayout::Label(*sheet, "Total", {130, -40}, {320, 44}, Theme::HeadingSize - 8, ink,
                                          TextAnchor::MiddleLeft);
    panel->totalText->SetFontStyle(engine::FontStyle::Bold);
    // Two lines: the lease's terms take more than one.
    panel->captionB = FleetLayout::Label(*sheet, "CaptionB", {0, -94}, {600, 48}, Theme::SmallSize, ink);

    panel->immediateButton = FleetLayout::ButtonAt(*sheet, "ImmediateButton", "", {-150, -170}, {280, 64});
    panel->confirmButton = FleetLayout::ButtonAt(*sheet, "ConfirmButton", "", {150, -170}, {280, 64});

    panel->minusButton->onClick.AddListener(*panel, [panel] { panel->OnMinusButton(); });
    panel->plusButton->onClick.AddListener(*panel, [panel] { panel->OnPlusButton(); });
    panel->immediateButton->onClick.AddListener(*panel, [panel] { panel->OnImmediateButton(); });
    panel->confirmButton->onClick.AddListener(*panel, [panel] { panel->OnConfirmButton(); });
    panel->closeButton->onClick.AddListener(*panel, [panel] { panel->OnCloseButton(); });
    return root;
}

}  // namespace

void AircraftOrderPanel::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildPanel); }

AircraftOrderPanel* AircraftOrderPanel::OpenOver(GameObject& screen) {
    return FleetLayout::OpenOver<AircraftOrderPanel>(PrefabPath, screen);
}

void AircraftOrderPanel::SetOpener(GameObject* screen) {
    opener = screen ? screen->handle() : engine::Handle<GameObject>();
}

void AircraftOrderPanel::Start() {
    if (!manager) return;
    textTable = FleetLayout::LoadTexts(TablePrefix, manager);
    manager->order.quantity = 1;
    leasedCount = fleet_edits::LeasedCount(*manager);
    const bool purchase = AircraftOrder::IsPurchase(*manager);
    if (manager->aircraftTypes.Contains(manager->selection.aircraftType))
        typeNameText->SetText(manager->aircraftTypes[static_cast<std::size_t>(manager->selection.aircraftType)].name);
    const char* kind = purchase ? "purchase_" : "lease_";
    kindCaptionA->SetText(textTable.Get(std::string(kind) + "title"));
    kindCaptionB->SetText(textTable.Get(std::string(kind) + "quantity"));
    kindCaptionC->SetText(textTable.Get(std::string(kind) + "total"));
    captionA->SetText(textTable.Get("caption_a"));
    captionB->SetText(textTable.Get(purchase ? "caption_b" : "caption_b_lease"));
    fixedCaption->SetText(FixedCaption);
    UiKit::Caption(*confirmButton)->SetText(textTable.Get("confirm"));
    UiKit::Caption(*immediateButton)->SetText(textTable.Get("immediate"));
    Refresh();
    if (manager->tutorialActive)
        for (engine::Button* b : {immediateButton, minusButton, plusButton}) ButtonLook::Disable(b);
}

void AircraftOrderPanel::Refresh() {
    if (!manager) return;
    const int32_t q = manager->order.quantity;
    quantityText->SetText(std::to_string(q));
    AircraftOrder::RefreshTotals(*manager);
    std::string total = NumberFormat::FormatMoney(manager->order.total);
    if (!AircraftOrder::IsPurchase(*manager)) total += " " + textTable.Get("per_month");
    totalText->SetText(total);
    ButtonLook::Set(minusButton, q > 1);
    ButtonLook::Set(plusButton, q < OrderAircraft::MaxQuantity);
    immediateCost = AircraftOrder::ImmediateCost(*manager);
}

void AircraftOrderPanel::OnMinusButton() {
    if (!manager || manager->tutorialActive) return;
    manager->PlaySound(SoundId::Step);
    if (manager->order.quantity >= 2) {
        --manager->order.quantity;
        Refresh();
    }
}

void AircraftOrderPanel::OnPlusButton() {
    if (!manager || manager->tutorialActive) return;
    manager->PlaySound(SoundId::Step);
    if (manager->order.quantity >= OrderAircraft::MaxQuantity) return;
    if (const actions::Verdict step = AircraftOrder::CheckQuantityStep(*manager, leasedCount); !step.ok()) {
        ShowRefusal(DialogKind::Error, step);
        return;
    }
    ++manager->order.quantity;
    Refresh();
}

void AircraftOrderPanel::OnConfirmButton() {
    if (!manager) return;
    if (const actions::Verdict check = AircraftOrder::CheckOrder(*manager); !check.ok()) {
        ShowRefusal(DialogKind::Error, check);
        return;
    }
    manager->PlaySound(SoundId::Press);
    const bool purchase = AircraftOrder::IsPurchase(*manager);
    PlaceOrder(0);
    if (purchase) TutorialHooks::OnEvent(manager, TutorialEvent::AircraftOrdered);
}

void AircraftOrderPanel::OnImmediateButton() {
    if (!manager) return;
    // Delivering at once costs points, which only the online service gives.
    if (!GameManager::OnlineServiceSetUp()) {
        ShowMessage(DialogKind::Information, MessageId::PointsNeedOnlineService);
        return;
    }
    if (const actions::Verdict check = AircraftOrder::CheckOrder(*manager); !check.ok()) {
        ShowRefusal(DialogKind::Error, check);
        return;
    }
    manager->dialogArgument = AircraftOrder::PointsText(immediateCost);
    ShowMessage(DialogKind::Question, MessageId::AskDeliverAtOnce);
}

void AircraftOrderPanel::OnMessageYes() {
    ScreenBase::OnMessageYes();
    if (!manager) return;
    switch (manager->dialogMessageId) {
        case MessageId::AskDeliverAtOnce:
            PlaceOrder(1);
            break;
        case MessageId::AskOpenShopForPoints:
            SpawnPrefab();
            break;
        default:
            break;
    }
}

void AircraftOrderPanel::PlaceOrder(int mode) {
    if (!manager) return;
    orderKind = (AircraftOrder::IsPurchase(*manager) ? 0 : 1) + (mode == 1 ? 2 : 0);
    const actions::Verdict placed = AircraftOrder::PlaceOrder(*manager, mode == 1).verdict;
    if (placed.ok()) {
        Commit(mode);
        return;
    }
    // After the question's window has closed: too few points asks whether to
    // open the shop, any other refusal is an error.
    const bool shop = placed.message() == MessageId::AskOpenShopForPoints;
    manager->dialogArgument = placed.argument();
    StartNamedCoroutine(shop ? DialogKind::Question : DialogKind::Error, placed.message(), 0);
}

void AircraftOrderPanel::Commit(int mode) {
    if (mode == 1) {
        manager->dialogArgument = typeNameText->text();
        ShowMessage(DialogKind::Information, MessageId::DeliveredAtOnce);
    } else if (!manager->tutorialActive) {
        ShowMessage(DialogKind::Information, MessageId::OrderPlaced);
    }
    BroadcastUi();
    const bool planning = manager->routePlan.planning;
    Close();
    if (GameObject* screen = opener.get()) GameObject::Destroy(screen);
    if (planning) HandOverToPlanner();
}

void AircraftOrderPanel::HandOverToPlanner() {
    const bool withStop = manager->routePlan.airports[2] != -1;
    GameObject* planner = GameObject::Find(withStop ? PlannerWithStopName : PlannerName);
    if (!planner) return;
    engine::Transform* child = planner->transform().Find(PlannerChildName);
    if (!child) return;
    child->gameObject().SendMessage(OrderedMessage, engine::SendMessageOptions::DontRequireReceiver);
    child->gameObject().SendMessage(ReturnMessage, engine::SendMessageOptions::DontRequireReceiver);
}

void AircraftOrderPanel::OnCloseButton() {
    if (!manager || manager->tutorialActive) return;
    manager->PlaySound(SoundId::Close);
    Close();
}

void AircraftOrderPanel::Close() {
    if (manager) manager->order.optionsMoney = manager->order.optionsPrice;
    GameObject::Destroy(&gameObject());
}

const engine::MessageTable& AircraftOrderPanel::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<AircraftOrderPanel>()
                                                  .Include(ScreenBase::Messages())
                                                  .On("Refresh", &AircraftOrderPanel::Refresh)
                                                  .On("Close", &AircraftOrderPanel::Close);
    return table;
}
