/*
 * Runs the panel that sells the selected aircraft, alone or as a bulk sale, after a confirmation.
 * Start shows the price, ShowConfirm asks with the planned count and total, and Sell performs the
 * action. A successful sale sets sold, which blocks further sales, and shows a message; the panel
 * stays until that message is closed, then OnMessageClosed informs the detail screen and destroys
 * the panel. A refused sale leaves sold unset and the panel open.
 */
#include "fleet/FleetSalePanel.h"

#include <string>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "fleet/AircraftDetailScreen.h"
#include "fleet/FleetLayout.h"
#include "state/GameManager.h"
#include "state/MessageIds.h"
#include "state/NumberFormat.h"
#include "state/SoundIds.h"
#include "ui/DialogFrame.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Text;
using engine::TextAnchor;

namespace {

constexpr float ToggleSize = 44;

GameObject* BuildPanel() {
    GameObject* root = FleetLayout::Root("FleetSalePanel", FleetLayout::PanelOrder);
    GameObject* sheet = FleetLayout::Sheet(*root, {720, 560});
    auto* panel = root->AddComponent<FleetSalePanel>();
    panel->titleText = FleetLayout::Heading(*sheet, "");
    engine::Button* close = FleetLayout::CloseCorner(*sheet, "CloseButton");
    close->onClick.AddListener(*panel, [panel] { panel->OnCloseButton(); });

    panel->captions[0] = FleetLayout::Label(*sheet, "CaptionA", {0, 170}, {640, 34}, Theme::BodySize, Theme::Ink);
    panel->priceText = FleetLayout::Label(*sheet, "Price", {0, 124}, {640, 52}, Theme::HeadingSize, Theme::Teal);
    panel->priceText->SetFontStyle(engine::FontStyle::Bold);
    panel->captions[1] = FleetLayout::Label(*sheet, "CaptionB", {0, 82}, {640, 30}, Theme::SmallSize, Theme::Ink);

    // The toggle of the bulk sale and what it says.
    panel->toggleButton = FleetLayout::ButtonAt(*sheet, "BulkToggle", "", {-290, 16}, {ToggleSize, ToggleSize});
    panel->toggleButton->onClick.AddListener(*panel, [panel] { panel->ToggleBulk(); });
    panel->captions[2] = FleetLayout::Label(*sheet, "CaptionC", {30, 16}, {560, 56}, Theme::SmallSize + 2, Theme::Ink,
                                            TextAnchor::MiddleLeft);
    panel->captions[3] = FleetLayout::Label(*sheet, "CaptionD", {0, -40}, {640, 30}, Theme::SmallSize, Theme::Ink);
    // Each caption may shrink to fit but not grow past the size it was created with. The loop
    // dereferences all the captions, so it has to come after the last one is made.
    for (Text* t : panel->captions) t->SetBestFit(true, Theme::SmallestSize, t->fontSize());

    panel->actionButton = FleetLayout::ButtonAt(*sheet, "SellButton", "", {0, -180}, {300, 64});
    panel->actionButton->onClick.AddListener(*panel, [panel] { panel->ShowConfirm(); });

    // The confirmation, in the action button's place.
    GameObject* confirm = FleetLayout::Panel(*sheet, "Confirm", {0, -180}, {680, 168}, Theme::Selected,
                                             Theme::RadiusMedium);
    // The group sits at the same point as the sell button and is larger both ways, 680 by 168
    // against 300 by 64. The button itself is never deactivated; only this group is switched on
    // and off.
    panel->confirmGroup = confirm;
    panel->confirmText = FleetLayout::Label(*confirm, "Question", {0, 40}, {640, 48}, Theme::BodySize, Theme::Ink);
    panel->confirmText->SetBestFit(true, Theme::SmallSize, Theme::BodySize);
    panel->cancelButton = FleetLayout::WayBackAt(*confirm, "CancelButton", {-150, -34}, {260, 60});
    panel->confirmButton = FleetLayout::ButtonAt(*confirm, "ConfirmButton", "", {150, -34}, {260, 60});
    panel->cancelButton->onClick.AddListener(*panel, [panel] { panel->HideConfirm(); });
    panel->confirmButton->onClick.AddListener(*panel, [panel] { panel->OnConfirmButton(); });
    // Escape first takes back a confirmation that is shown, then closes.
    DialogFrame::Answers(*root, {}, {panel->cancelButton, close});
    return root;
}

}  // namespace

void FleetSalePanel::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildPanel); }

// Describes the sale without performing it, from the current selection and toggle: aircraft 7 with
// the toggle on gives {7, true}. Without a manager the aircraft is -1.
SellAircraft FleetSalePanel::Sale() const {
    return {manager ? manager->selection.aircraft : -1, bulkMode == 1};
}

void FleetSalePanel::Start() {
    if (!manager) return;
    textTable = FleetLayout::LoadTexts(FleetLayout::FleetTablePrefix, manager);
    titleText->SetText(textTable.Get("sale_title"));
    const char* keys[4] = {"sale_caption_a", "sale_caption_b", "sale_caption_c", "sale_caption_d"};
    // Key i belongs to captions[i], so another caption needs another key, or this loop reads past
    // the array.
    for (std::size_t i = 0; i < captions.size(); ++i) captions[i]->SetText(textTable.Get(keys[i]));
    UiKit::Caption(*actionButton)->SetText(textTable.Get("sell"));
    UiKit::Caption(*confirmButton)->SetText(textTable.Get("sale_confirm"));
    UiKit::Caption(*cancelButton)->SetText(textTable.Get("cancel"));
    // The selected aircraft's price, whatever the toggle: what it alone fetches.
    const SellAircraft::Sale alone = SellAircraft{manager->selection.aircraft, false}.Plan(*manager);
    priceText->SetText(TextTable::Insert(textTable.Get("money"), {NumberFormat::FormatMoney(alone.price)}));
    ShowToggle();
    // BuildPanel leaves the group active, so it is hidden here until ShowConfirm brings it up.
    confirmGroup->SetActive(false);
}

// The colour is set only when the button's graphic is an Image; the tick in the caption shows the
// state either way.
void FleetSalePanel::ShowToggle() {
    if (auto* face = dynamic_cast<engine::Image*>(toggleButton->targetGraphic()))
        face->SetColor(bulkMode == 1 ? Theme::Teal : Theme::ButtonFace);
    UiKit::Caption(*toggleButton)->SetText(bulkMode == 1 ? "\u2713" : "");
    UiKit::Caption(*toggleButton)->SetColor(Theme::OnDark);
}

void FleetSalePanel::ToggleBulk() {
    if (manager) manager->PlaySound(SoundId::Press);
    // Alternates between 0 and 1: (0 + 1) % 2 = 1 turns the bulk sale on, (1 + 1) % 2 = 0 turns it
    // off.
    bulkMode = (bulkMode + 1) % 2;
    ShowToggle();
}

// Plan supplies the figures for the question, and the sale itself is left to Sell. The text takes
// the number of aircraft first and the total price second, so a plan of three aircraft inserts "3"
// and then their price.
void FleetSalePanel::ShowConfirm() {
    if (!manager || sold) return;
    manager->PlaySound(SoundId::Press);
    const SellAircraft::Sale sale = Sale().Plan(*manager);
    confirmText->SetText(TextTable::Insert(
        textTable.Get("sale_confirm_text"),
        {std::to_string(sale.fleetIndexes.size()), NumberFormat::FormatMoney(sale.price)}));
    confirmGroup->SetActive(true);
}

void FleetSalePanel::HideConfirm() {
    if (manager) manager->PlaySound(SoundId::Press);
    confirmGroup->SetActive(false);
}

void FleetSalePanel::OnConfirmButton() { Sell(); }

// On a refusal the method returns before anything on the panel changes, so the confirmation stays
// up and the player can try again or cancel.
void FleetSalePanel::Sell() {
    if (!manager || sold) return;
    if (const auto done = actions::Perform(*manager, Sale()); !done.ok()) {
        ShowRefusal(DialogKind::Error, done.verdict);
        return;
    }
    sold = true;
    confirmGroup->SetActive(false);
    // OnMessageClosed compares against this same message id to know that the sale is finished; a
    // different id here would leave the panel open after the message.
    StartNamedCoroutine(DialogKind::Information, MessageId::SaleComplete, 1);
    // The screen under the panel shows what is left at once.
    if (GameObject* detail = GameObject::Find(DetailScreenName))
        detail->SendMessage(AircraftDetailScreen::SoldMessage, engine::SendMessageOptions::DontRequireReceiver);
    BroadcastUi();
}

// The base class handles the closing first. Closing any other message, such as a refusal, ends at
// the id check and keeps the panel. After a completed sale the detail screen is told before the
// panel is destroyed, since the message carries this panel's transform. If no detail screen is
// found, the panel still goes.
void FleetSalePanel::OnMessageClosed() {
    PanelBase::OnMessageClosed();
    if (!manager || manager->dialogMessageId != MessageId::SaleComplete) return;
    if (GameObject* detail = GameObject::Find(DetailScreenName))
        detail->SendMessage(AircraftDetailScreen::SaleClosedMessage, engine::MessageArg(transform()),
                            engine::SendMessageOptions::DontRequireReceiver);
    GameObject::Destroy(&gameObject());
}

// Closes the panel without performing a sale or sending the detail screen a message.
void FleetSalePanel::OnCloseButton() {
    if (manager) manager->PlaySound(SoundId::Close);
    GameObject::Destroy(&gameObject());
}
