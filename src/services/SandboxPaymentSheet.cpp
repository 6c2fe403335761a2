/*
 * Shows the payment sheet for the product the sandbox store is selling and passes the player's
 * answer back to the store. The store holds the state: Start reads the payment in progress from it
 * to fill the label, and Answer reports the result once and removes the sheet.
 */
#include "services/SandboxPaymentSheet.h"

#include <string_view>

#include <fmt/format.h>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "persistence/SandboxStore.h"
#include "ui/DialogFrame.h"
#include "ui/LocalisedText.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;

namespace {

// Over the waiting panel (900), under the message windows (1000).
constexpr int SortingOrder = 950;
// Each button is 200 wide and starts one gap from the middle, so the half width of 280 must hold
// 200 plus the gap.
constexpr Vector2 SheetSize{560, 300};

constexpr std::string_view TablePrefix = "Shop";

GameObject* BuildSheet() {
    GameObject* root = GameObject::CreateUI("SandboxPaymentSheet");
    root->AddComponent<engine::Canvas>()->SetSortingOrder(SortingOrder);
    auto* sheet = root->AddComponent<SandboxPaymentSheet>();
    GameObject* card = UiKit::Node(*root, "Card");
    card->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, SheetSize);
    // The card takes pointer hits itself, so a press beside the buttons does not reach what lies
    // under it.
    UiKit::Face(*card, Theme::Plate, Theme::RadiusLarge)->SetRaycastTarget(true);
    GameObject* heading = UiKit::Node(*card, "Heading");
    heading->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -Theme::Margin}, {SheetSize.x - 2 * Theme::Margin, 44});
    LocalisedText::Attach(UiKit::Label(*heading, "Text", "", Theme::BodySize, Theme::Yellow), TablePrefix, "sandbox")
        ->SetFontStyle(engine::FontStyle::Bold);
    GameObject* product = UiKit::Node(*card, "Product");
    product->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -80}, {SheetSize.x - 2 * Theme::Margin, 100});
    // Left empty here, because the product is known only from the store; Start fills it in.
    sheet->productLabel = UiKit::Label(*product, "Text", "", Theme::SmallSize, Theme::OnDark, TextAnchor::MiddleCenter);
    engine::Button* pay = UiKit::ColouredButton(*card, "PayButton", "", Theme::ButtonSize, Theme::SkyBlue);
    LocalisedText::Attach(UiKit::Caption(*pay), TablePrefix, "pay");
    // Pay is placed by its right edge and Cancel by its left, both from the card's middle, which
    // leaves two gaps between them.
    pay->gameObject().rectTransform()->Place({0.5f, 0}, {1, 0}, {-Theme::Gap, Theme::Margin}, {200, Theme::ButtonHeight});
    pay->onClick.AddListener(*sheet, [sheet] { sheet->Pay(); });
    engine::Button* cancel = UiKit::Secondary(*card, "CancelButton", "", Theme::ButtonSize);
    LocalisedText::Attach(UiKit::Caption(*cancel), TablePrefix, "cancel");
    DialogFrame::Answers(cancel->gameObject(), {}, {cancel});
    cancel->gameObject().rectTransform()->Place({0.5f, 0}, {0, 0}, {Theme::Gap, Theme::Margin}, {200, Theme::ButtonHeight});
    cancel->onClick.AddListener(*sheet, [sheet] { sheet->Cancel(); });
    return root;
}

}  // namespace

void SandboxPaymentSheet::RegisterPrefab() {
    engine::Resources::RegisterPrefab(std::string(SandboxStore::PaymentSheetPath), BuildSheet);
}

void SandboxPaymentSheet::Start() {
    const SandboxStore& store = SandboxStore::Instance();
    const int index = store.paymentInProgress();
    // A negative index means no payment is in progress; the label then stays empty, and the index
    // is never used on the price list.
    if (!productLabel || index < 0) return;
    productLabel->SetText(TextTable::Insert(ScreenTexts::InGame(TablePrefix, "product"),
                                            {SandboxStore::ProductId(index), store.prices()[static_cast<size_t>(index)]}));
}

// The flag is set before the store is told, so a second press, or a call that comes back here from
// FinishPayment, does not report twice. Existing can give null, and then the sheet just closes.
void SandboxPaymentSheet::Answer(bool paid) {
    if (answered_) return;
    answered_ = true;
    if (SandboxStore* store = SandboxStore::Existing()) store->FinishPayment(paid);
    // FinishPayment may already have led to the sheet's removal, so this is checked before
    // destroying it. The component sits on the root, so the canvas and card go with it.
    if (!gameObject().isDestroyed()) GameObject::Destroy(&gameObject());
}

const engine::MessageTable& SandboxPaymentSheet::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<SandboxPaymentSheet>()
                                                  .On("Pay", &SandboxPaymentSheet::Pay)
                                                  .On("Cancel", &SandboxPaymentSheet::Cancel);
    return table;
}
