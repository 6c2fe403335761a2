#include <string_view>

#include <fmt/format.h>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "services/SandboxPaymentSheet.h"
#include "services/ShopPanel.h"
#include "ui/DialogFrame.h"
#include "ui/LocalisedText.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;

namespace {

constexpr int SortingOrder = 150;
constexpr Vector2 CardSize{720, 500};
constexpr float RowWidth = CardSize.x - 2 * Theme::Margin;
constexpr float RowHeight = 96;

engine::Text* Placed(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                     const std::string& text, int fontSize, engine::Color colour, TextAnchor align) {
    GameObject* o = UiKit::Node(parent, name);
    o->rectTransform()->Place(anchor, anchor, position, size);
    return UiKit::Label(*o, "Text", text, fontSize, colour, align);
}

constexpr std::string_view TablePrefix = "Shop";

void PackRow(GameObject& card, ShopPanel& shop, int pack) {
    GameObject* row = UiKit::Node(card, fmt::format("Pack{}", pack));
    const float y = -150.0f - (RowHeight + Theme::Gap) * static_cast<float>(pack);
    row->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, y}, {RowWidth, RowHeight});
    UiKit::Face(*row, Theme::Well, Theme::RadiusMedium);
    engine::Text* amount = Placed(*row, "AmountLabel", {0, 0.5f}, {Theme::Margin, 12}, {300, 44}, "", Theme::BodySize,
                                  Theme::Ink, TextAnchor::MiddleLeft);
    amount->SetFontStyle(engine::FontStyle::Bold);
    shop.amountLabels[static_cast<size_t>(pack)] = amount;
    shop.priceLabels[static_cast<size_t>(pack)] = Placed(*row, "PriceLabel", {0, 0.5f}, {Theme::Margin, -22},
                                                         {300, 32}, "\xE2\x80\x94", Theme::SmallSize, Theme::Ink,
                                                         TextAnchor::MiddleLeft);
    engine::Button* buy = UiKit::ColouredButton(*row, fmt::format("PackButton{}", pack), "", Theme::ButtonSize,
                                                Theme::SkyBlue);
    LocalisedText::Attach(UiKit::Caption(*buy), TablePrefix, "buy");
    buy->gameObject().rectTransform()->Place({1, 0.5f}, {1, 0.5f}, {-Theme::Margin, 0}, {180, Theme::ButtonHeight});
    buy->onClick.AddListener(shop, [&shop, pack] { shop.Buy(pack); });
    shop.packButtons.push_back(buy);
}

GameObject* BuildShop() {
    GameObject* root = GameObject::CreateUI("ShopPanel");
    root->AddComponent<engine::Canvas>()->SetSortingOrder(SortingOrder);
    UiKit::Face(*UiKit::Node(*root, "Shade"), Theme::Shade, 0)->SetRaycastTarget(true);
    auto* shop = root->AddComponent<ShopPanel>();

    GameObject* card = UiKit::Node(*root, "Card");
    card->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, CardSize);
    UiKit::Face(*card, Theme::Paper, Theme::RadiusLarge)->SetRaycastTarget(true);
    LocalisedText::Attach(Placed(*card, "Heading", {0.5f, 1}, {0, -Theme::Margin}, {RowWidth, 56}, "", Theme::HeadingSize,
                                 Theme::Teal, TextAnchor::MiddleCenter),
                          TablePrefix, "heading")
        ->SetFontStyle(engine::FontStyle::Bold);
    // The packs are bought from the sandbox store: the player must see that no money changes hands.
    GameObject* note = UiKit::Node(*card, "SandboxNote");
    note->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -96}, {RowWidth, 36});
    UiKit::Face(*note, Theme::Yellow, Theme::RadiusSmall);
    LocalisedText::Attach(UiKit::Label(*note, "Text", "", Theme::SmallSize, Theme::Ink), TablePrefix, "sandbox_note")
        ->SetFontStyle(engine::FontStyle::Bold);
    for (int pack = 0; pack < ShopPanel::PackCount; ++pack) PackRow(*card, *shop, pack);

    engine::Button* close = UiKit::Secondary(*card, "CloseButton", "", Theme::ButtonSize);
    LocalisedText::Attach(UiKit::Caption(*close), TablePrefix, "close");
    DialogFrame::Answers(*card, {}, {close});
    close->gameObject().rectTransform()->Place({0.5f, 0}, {0.5f, 0}, {0, Theme::Margin}, {240, Theme::ButtonHeight});
    close->onClick.AddListener(*shop, [shop] { shop->Close(); });
    return root;
}

}  // namespace

void ShopPanel::RegisterPrefab() {
    engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildShop);
    SandboxPaymentSheet::RegisterPrefab();
}
