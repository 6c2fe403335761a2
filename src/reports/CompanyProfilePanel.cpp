/*
 * Runs the full-screen panel that ends the game period, with a company header, an aircraft on
 * request and a rolling list of routes. Start measures the screen, lays out the content and sends
 * the HUD away. BuildModel and BeginRoll answer the buttons, and BeginRoll removes the aircraft
 * for good before it starts the Roll coroutine. Roll darkens the overlay, switches the map behind
 * it, lightens it to a veil and scrolls, while UpdateRows moves a fixed pool of labels along the
 * routes. Close ends the roll at whatever stage it is and brings the HUD back.
 */
#include "reports/CompanyProfilePanel.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "reports/ReportLayout.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/NumberFormat.h"
#include "state/SoundIds.h"
#include "ui/CompanyStatusBar.h"
#include "ui/DialogFrame.h"
#include "ui/GameHud.h"
#include "ui/HudSwitcher.h"
#include "ui/Livery.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;

namespace {

constexpr int Player = GameConstants::PlayerCompany;
constexpr engine::Vector2 HeaderSize{900, 300};
constexpr float LogoSide = 160;
// The header's lines stand right of the emblem.
constexpr float LinesLeft = 2 * Theme::Margin + LogoSide;
constexpr float LinesWidth = HeaderSize.x - LinesLeft - Theme::Margin;
constexpr engine::Vector2 ModelSize{560, 250};
constexpr float RowWidth = 1100;
constexpr engine::Vector2 FooterButton{260, Theme::ButtonHeight};

engine::Text* HeaderLine(GameObject& header, const std::string& name, float top, int size) {
    GameObject* line = UiKit::Node(header, name);
    line->rectTransform()->Place({0, 1}, {0, 1}, {LinesLeft, -top}, {LinesWidth, 48});
    return UiKit::Label(*line, "Text", "", size, Theme::OnDark, engine::TextAnchor::MiddleCenter);
}

// anchorX serves as both anchor and pivot, so 0, 0.5 and 1 set a button flush left, centred and
// flush right. The footer is three buttons and two margins wide, which leaves one margin between
// neighbours. The caption comes back through the reference, still empty, and ShowHeader fills it.
engine::Button* FooterButtonAt(GameObject& footer, const std::string& name, float anchorX, engine::Text*& caption,
                               bool wayBack = false) {
    engine::Button* button = wayBack ? UiKit::Secondary(footer, name, "") : UiKit::Button(footer, name, "");
    button->gameObject().rectTransform()->Place({anchorX, 0.5f}, {anchorX, 0.5f}, {0, 0}, FooterButton);
    caption = UiKit::Caption(*button);
    return button;
}

GameObject* BuildPanel() {
    GameObject* root = ReportLayout::Root("PeriodEndPanel", CompanyProfilePanel::SortingOrder);
    auto* panel = root->AddComponent<CompanyProfilePanel>();
    panel->overlay = root->transform().Find("Shade")->gameObject().GetComponent<engine::Image>();

    // The content scrolls up from the top edge; the header and the rows are on
    // it. The header stands above the middle of the screen, the aircraft below.
    GameObject* content = UiKit::Node(*root, "Content");
    // Anchor and pivot are both at the top edge, so the content's y is the distance scrolled up.
    // The height stays 0 until Start knows the screen and the number of routes.
    content->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, 0}, {RowWidth, 0});
    panel->content = content->rectTransform();
    GameObject* header = UiKit::Node(*content, "Header");
    // The pivot is on the header's lower edge, so the half screen set in Start puts that edge on
    // the middle line.
    header->rectTransform()->Place({0.5f, 1}, {0.5f, 0}, {0, 0}, HeaderSize);
    UiKit::Face(*header, Theme::Plate, Theme::RadiusLarge);
    panel->header = header->rectTransform();
    GameObject* logo = UiKit::Node(*header, "Logo");
    logo->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {Theme::Margin, 0}, {LogoSide, LogoSide});
    panel->logoImage = logo->AddComponent<engine::Image>();
    panel->titleLabel = HeaderLine(*header, "Title", Theme::Margin, Theme::BodySize);
    panel->nameLabel = HeaderLine(*header, "Name", Theme::Margin + 52, Theme::HeadingSize);
    panel->nameLabel->SetFontStyle(engine::FontStyle::Bold);
    panel->cashLabel = HeaderLine(*header, "Cash", Theme::Margin + 112, Theme::BodySize);
    panel->valueLabel = HeaderLine(*header, "Value", Theme::Margin + 162, Theme::BodySize);
    panel->rankLabel = HeaderLine(*header, "Rank", Theme::Margin + 212, Theme::BodySize);

    GameObject* roll = UiKit::Node(*content, "Roll");
    roll->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, 0}, {RowWidth, 0});
    panel->rollLayer = roll;
    // UpdateRows hands these rows on from route to route, so the number of objects does not grow
    // with the route table.
    for (int k = 0; k < PeriodEndRoll::PoolSize; ++k) {
        GameObject* row = UiKit::Node(*roll, fmt::format("{}{}", CompanyProfilePanel::RowPrefix, k));
        row->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, 0}, {RowWidth, CompanyProfilePanel::RowHeight});
        engine::Text* text =
            UiKit::Label(*row, "Text", "", Theme::BodySize, Theme::OnDark, engine::TextAnchor::MiddleCenter);
        // A long pair of airport names shrinks its type to stay on its one line
        // (the row's own box, one line high), as the reports' figures do.
        text->SetBestFit(true, ReportLayout::SmallestFittedType, Theme::BodySize);
        panel->rows[static_cast<size_t>(k)] = text;
    }

    // The aircraft turns below the middle, between the header and the buttons; drags turn it.
    GameObject* holder = UiKit::Node(*root, "ModelHolder");
    holder->rectTransform()->Place({0.5f, 0}, {0.5f, 0}, {0, 2 * Theme::Margin + Theme::ButtonHeight}, ModelSize);
    panel->modelHolder = holder;

    // The buttons stay at the bottom edge while the content rolls.
    GameObject* footer = UiKit::Node(*root, "Footer");
    footer->rectTransform()->Place({0.5f, 0}, {0.5f, 0}, {0, Theme::Margin},
                                   {3 * FooterButton.x + 2 * Theme::Margin, Theme::ButtonHeight});
    panel->modelButton = FooterButtonAt(*footer, "ModelButton", 0, panel->modelCaption);
    panel->modelButton->onClick.AddListener(*panel, [panel] { panel->BuildModel(); });
    panel->rollButton = FooterButtonAt(*footer, "RollButton", 0.5f, panel->rollCaption);
    panel->rollButton->onClick.AddListener(*panel, [panel] { panel->BeginRoll(); });
    engine::Text* closeCaption = nullptr;
    engine::Button* close = FooterButtonAt(*footer, "CloseButton", 1, closeCaption, true);
    panel->closeCaption = closeCaption;
    DialogFrame::Answers(close->gameObject(), {}, {close});
    close->onClick.AddListener(*panel, [panel] { panel->Close(); });
    return root;
}

}  // namespace

void CompanyProfilePanel::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildPanel); }

void CompanyProfilePanel::Start() {
    manager = GameManager::instance();
    if (!manager) return;
    texts_ = ScreenTexts::Load(TablePrefix, manager->language);
    // The HUD and the status bar take opposite signs here and Close sends both reversed, so the
    // two places have to change together.
    if (auto* hud = GlobalRegistry::Get<GameHud>(GlobalRegistry::gameHud)) hud->StartNamedCoroutine(-1);
    if (auto* bar = CompanyStatusBar::instance()) bar->StartNamedCoroutine(1);

    // The layout is 1280 units wide on any screen and its height follows from the aspect: 1920 by
    // 1080 pixels give 1280 / 1920 * 1080 = 720 units. A width of 0 is raised to 1 to keep the
    // division defined.
    const float width = static_cast<float>(std::max(1, engine::Screen::width()));
    screenHeightUnits = ReferenceWidth / width * static_cast<float>(engine::Screen::height());
    engine::Debug::Log(fmt::format("period end: screen {} x {}, {} units high", engine::Screen::width(),
                                   engine::Screen::height(), screenHeightUnits));
    rowPitch = static_cast<int>(RowHeight) + 4;
    rowLimit = manager->RouteTableSize(Player);
    // One screen height stands before the first route and one after the last. With 720 units and
    // 10 routes at a pitch of 44 that is 1440 + 440 = 1880, and Roll stops at 1880 - 720 = 1160,
    // when the last row has left the top edge.
    contentHeight = 2 * screenHeightUnits + static_cast<float>(rowPitch * rowLimit);
    if (content) {
        content->SetSizeDelta({content->sizeDelta().x, contentHeight});
        content->SetAnchoredPosition({content->anchoredPosition().x, 0});
    }
    if (header) header->SetAnchoredPosition({0, -screenHeightUnits * 0.5f});
    if (modelButton) modelButton->SetInteractable(manager->FleetSize(Player) > 0);
    firstRow = 0;
    UpdateRows();
    ShowHeader();
    if (rollLayer) rollLayer->SetActive(false);
}

void CompanyProfilePanel::ShowHeader() {
    if (titleLabel) titleLabel->SetText(texts_.Get("title"));
    if (rollCaption) rollCaption->SetText(texts_.Get("roll"));
    if (closeCaption) closeCaption->SetText(texts_.Get("close"));
    if (modelCaption) modelCaption->SetText(texts_.Get("model"));
    if (logoImage) {
        // A company without an emblem, or with one the game does not have, shows none.
        const int logo = manager->companyLogo[Player];
        std::shared_ptr<engine::Sprite> sprite = logo >= 0 ? Livery::LogoSprite(logo) : nullptr;
        logoImage->SetSprite(sprite);
        logoImage->gameObject().SetActive(sprite != nullptr);
    }
    if (nameLabel) nameLabel->SetText(manager->companyNames[Player]);
    if (cashLabel)
        cashLabel->SetText(TextTable::Insert(texts_.Get("cash"), {NumberFormat::FormatMoney(manager->companyMoney[Player])}));
    if (valueLabel)
        valueLabel->SetText(
            TextTable::Insert(texts_.Get("value"), {NumberFormat::FormatMoney(manager->companyValue[Player])}));
    if (rankLabel)
        rankLabel->SetText(TextTable::Insert(texts_.Get("rank"), {std::to_string(manager->companies[Player].ranks[0])}));
}

// Row k of the pool shows route firstRow + k. The position comes from the route number and not
// from k, so a route keeps its place in the content when firstRow moves on and another label takes
// it over: with 720 units and a pitch of 44, route 3 stands at -720 - 132 = -852. Hiding the rows
// past the limit also covers a company with fewer routes than the pool, or none.
void CompanyProfilePanel::UpdateRows() {
    if (!manager) return;
    for (int k = 0; k < PeriodEndRoll::PoolSize; ++k) {
        engine::Text* text = rows[static_cast<size_t>(k)];
        if (!text) continue;
        const int n = firstRow + k;
        GameObject& row = text->gameObject().transform().parent()->gameObject();
        row.SetActive(n < rowLimit);
        if (n >= rowLimit) continue;
        row.rectTransform()->SetAnchoredPosition({0, -screenHeightUnits - static_cast<float>(rowPitch * n)});
        text->SetText(PeriodEndRoll::RouteLine(*manager, Player, n, texts_));
    }
}

// A second press replaces the aircraft, since the old view is destroyed before the new one is
// made. Once the roll has begun modelHolder is null and nothing happens.
void CompanyProfilePanel::BuildModel() {
    if (!manager || !modelHolder || manager->FleetSize(Player) == 0) return;
    // Selected before the view gets its message, so that the view finds the first aircraft chosen
    // when it shows itself.
    manager->selection.aircraft = 0;
    if (GameObject* old = model.get()) GameObject::Destroy(old);
    model.reset();
    const auto prefab = engine::Resources::LoadPrefab(std::string(ModelViewPath));
    if (!prefab) return;  // logged by the loader
    GameObject* view = engine::Instantiate(*prefab, &modelHolder->transform());
    if (!view) return;
    model = view->handle();
    view->SendMessage(ModelShowMessage, engine::SendMessageOptions::RequireReceiver);
}

// The view is a child of the holder and goes with it. With the pointer cleared, a BuildModel that
// arrives as a message returns early too, which disabling the button alone would not ensure.
void CompanyProfilePanel::RemoveModelHolder() {
    if (modelHolder) GameObject::Destroy(modelHolder);
    modelHolder = nullptr;
    model.reset();
    if (modelButton) modelButton->SetInteractable(false);
}

void CompanyProfilePanel::BeginRoll() {
    if (rolling || !manager) return;
    manager->PlaySound(SoundId::Press);
    // The roll needs the whole screen: the aircraft makes way for the routes.
    RemoveModelHolder();
    // Set before the coroutine starts, because Roll's loop tests it on entry. It also turns away a
    // second BeginRoll while the roll runs.
    rolling = true;
    if (rollLayer) rollLayer->SetActive(true);
    if (rollButton) rollButton->SetInteractable(false);
    StartCoroutine(Roll(), std::string(RollRoutine));
}

// A pass waits 0.02 seconds and then takes one of four actions, tested in this order: darken,
// lighten to the veil, scroll, finish. Without fadeDone the first two would pull the same alpha
// both ways. A scroll of 1160 units takes 387 steps of 3, so at least 7.7 seconds.
engine::Coroutine CompanyProfilePanel::Roll() {
    while (rolling) {
        co_await engine::WaitForSeconds{StepSeconds};
        if (!overlay || !content || !manager) break;
        engine::Color c = overlay->color();
        if (!fadeDone) {
            // The cap lets alpha land on exactly 1, and the map is switched below while the
            // overlay is opaque.
            c.a = std::min(1.0f, c.a + FadeStep);
            overlay->SetColor(c);
            if (c.a >= 1.0f) {
                fadeDone = true;
                // Behind the veil, the map turns to the company's home airport.
                manager->selection.airport = manager->companyHomeAirport[Player];
                manager->selection.airportPick = 0;
                manager->screens.airportViewOpen = false;
                if (HudSwitcher* hud = HudSwitcher::instance()) hud->SetVisible(false, false);
                GlobalRegistry::Send(GlobalRegistry::mapView, "SetVisible", 1);
                if (manager->screens.globeMode) GlobalRegistry::Send(GlobalRegistry::globeMap, GameHud::GlobeShowPanel, 0);
            }
        } else if (c.a > VeilAlpha) {
            // The floor lands on VeilAlpha itself, so the next pass goes on to the scroll. The way
            // from 1 to 0.8 takes about ten passes.
            c.a = std::max(VeilAlpha, c.a - FadeStep);
            overlay->SetColor(c);
        } else if (content->anchoredPosition().y < contentHeight - screenHeightUnits) {
            content->SetAnchoredPosition(content->anchoredPosition() + engine::Vector2{0, scrollStep});
            // Negative until the content has moved by one screen height, while the first route is
            // still on its way up. With 720 units and a pitch of 44, y = 852 gives 3: route 3 has
            // reached the top edge.
            const float rowsScrolled = (content->anchoredPosition().y - screenHeightUnits) / static_cast<float>(rowPitch);
            firstRow = PeriodEndRoll::FirstRowAfterScroll(firstRow, rowsScrolled, rowLimit);
            UpdateRows();
        } else {
            rolling = false;
        }
    }
}

void CompanyProfilePanel::Close() {
    rolling = false;
    // Stopped before the map and the HUD are put back, so that no later pass of the roll can
    // change them again.
    StopCoroutine(RollRoutine);
    if (manager) {
        manager->PlaySound(SoundId::Close);
        manager->screens.airportViewOpen = false;
        manager->screens.airportDialogOpen = false;
    }
    // The counterpart of the 1 that Roll sends, sent even if the roll never got that far.
    GlobalRegistry::Send(GlobalRegistry::mapView, "SetVisible", 0);
    if (HudSwitcher* hud = HudSwitcher::instance()) hud->SetVisible(true, true);
    if (auto* bar = CompanyStatusBar::instance()) bar->StartNamedCoroutine(-1);
    if (auto* hud = GlobalRegistry::Get<GameHud>(GlobalRegistry::gameHud)) {
        hud->StartNamedCoroutine(1);
        // The period is over: what is left is to look at the map and go back to the title.
        hud->SetMenuButtonsInteractable();
    }
    GameObject::Destroy(&gameObject());
}

const engine::MessageTable& CompanyProfilePanel::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<CompanyProfilePanel>()
                                                  .Include(Behaviour::Messages())
                                                  .On("BuildModel", &CompanyProfilePanel::BuildModel)
                                                  .On("RemoveModelHolder", &CompanyProfilePanel::RemoveModelHolder)
                                                  .On("BeginRoll", &CompanyProfilePanel::BeginRoll)
                                                  .On("Close", &CompanyProfilePanel::Close);
    return table;
}
