#include "company/StaffCostScreen.h"

#include <algorithm>

#include <fmt/format.h>

#include "actions/company/FuelTerms.h"
#include "actions/company/SetStaffLevel.h"
#include "company/AirportPanelKit.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "state/GameManager.h"
#include "state/NumberFormat.h"
#include "state/SoundIds.h"
#include "ui/ButtonLook.h"
#include "ui/DialogFrame.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Text;
using Kit = AirportPanelKit;

namespace {

constexpr engine::Vector2 SheetSize{1120, 664};
constexpr float LeftX = Theme::Margin, LeftW = 520;
constexpr float RightX = 584, RightW = SheetSize.x - RightX - Theme::Margin;
constexpr float HeadY = 104, RowY = 144, Pitch = 40;
constexpr float IconSize = 18;
constexpr float ButtonY = 512, WideButton = 320;
constexpr float FooterY = SheetSize.y - Theme::Margin - Theme::ButtonHeight;
constexpr std::string_view StandardFormat = "{:.1f}";
constexpr std::string_view PercentFormat = "{:.0f} %";

// A colour for each world region's mark, in region order.
constexpr engine::Color RegionColours[StaffCostScreen::Regions] = {Theme::SkyBlue, Theme::Orange, Theme::Teal,
                                                                   Theme::Lime,    Theme::Red,    Theme::Yellow};

Text* Heading(GameObject& sheet, const std::string& name, engine::Vector2 at, float width) {
    Text* t = DialogFrame::Label(sheet, name, at, {width, Pitch}, Theme::BodySize, Theme::Teal);
    t->SetFontStyle(engine::FontStyle::Bold);
    return t;
}

GameObject* BuildScreen() {
    DialogFrame::Frame f = DialogFrame::Window("StaffCostScreen", SheetSize);
    // With the reports: under the windows it opens and the help notice.
    f.root->GetComponent<engine::Canvas>()->SetSortingOrder(StaffCostScreen::SortingOrder);
    auto* s = f.root->AddComponent<StaffCostScreen>();
    GameObject& sheet = *f.sheet;
    size_t k = 0;
    auto caption = [&](Text* t, std::string_view key) {
        s->captions[k++] = {t, key};
        return t;
    };
    s->titleText = caption(f.heading, "title");
    s->companyText = DialogFrame::Label(sheet, "Company", {LeftX, 66}, {SheetSize.x - 2 * LeftX, 32}, Theme::BodySize,
                                        Theme::DarkGray);

    // ---- left: the ground staff, region by region ----
    caption(Heading(sheet, "RegionsHeading", {LeftX, HeadY}, LeftW - 160), "regions");
    Text* standard = caption(Kit::Caption(sheet, "StandardCaption", {LeftX + LeftW - 160, HeadY}, 160), "standard");
    standard->SetAlignment(engine::TextAnchor::MiddleRight);
    standard->SetFontSize(Theme::SmallSize);
    for (int r = 0; r < StaffCostScreen::Regions; ++r) {
        const float y = RowY + static_cast<float>(r) * Pitch;
        GameObject* icon = UiKit::Node(sheet, fmt::format("RegionIcon{}", r));
        icon->rectTransform()->Place({0, 1}, {0, 1}, {LeftX + 4, -(y + (Pitch - IconSize) / 2)}, {IconSize, IconSize});
        s->regionIcons[static_cast<size_t>(r)] = UiKit::Face(*icon, RegionColours[r], IconSize / 2);
        s->regionNameTexts[static_cast<size_t>(r)] =
            Kit::Caption(sheet, fmt::format("Region{}", r), {LeftX + 36, y}, LeftW - 36 - 160);
        s->regionValueTexts[static_cast<size_t>(r)] =
            Kit::Figure(sheet, fmt::format("Standard{}", r), {LeftX + LeftW - 160, y}, 160);
    }
    const float costY = RowY + StaffCostScreen::Regions * Pitch + 8;
    caption(Kit::Caption(sheet, "StaffCostCaption", {LeftX, costY}, LeftW - 220), "region_cost");
    s->staffCostText = Kit::Figure(sheet, "StaffCost", {LeftX + LeftW - 220, costY}, 220);
    s->regionDialogButton =
        DialogFrame::Action(sheet, "RegionsButton", {LeftX, ButtonY}, {WideButton, Theme::ButtonHeight}, Theme::Teal);
    caption(UiKit::Caption(*s->regionDialogButton), "regions_button");

    // ---- right: the flight crews and the fuel stock ----
    caption(Heading(sheet, "CrewHeading", {RightX, HeadY}, RightW), "crews");
    caption(Kit::Caption(sheet, "OverallCaption", {RightX, RowY}, RightW - 160), "standard_overall");
    s->overallValueText = Kit::Figure(sheet, "Overall", {RightX + RightW - 160, RowY}, 160);
    const float levelY = RowY + Pitch + 4;
    caption(Kit::Caption(sheet, "LevelCaption", {RightX, levelY}, RightW - 2 * Kit::StepWidth - 80), "level");
    const float plusX = RightX + RightW - Kit::StepWidth;
    s->plusButton = Kit::StepButton(sheet, "PlusButton", "+", {plusX, levelY});
    s->staffLevelText = Kit::Figure(sheet, "Level", {plusX - 72, levelY}, 72);
    s->staffLevelText->SetAlignment(engine::TextAnchor::MiddleCenter);
    s->minusButton = Kit::StepButton(sheet, "MinusButton", "\xe2\x88\x92", {plusX - 72 - Kit::StepWidth, levelY});
    const float crewY = levelY + Theme::RowHeight + 8;
    caption(Kit::Caption(sheet, "CrewCostCaption", {RightX, crewY}, RightW - 220), "crew_cost");
    s->crewCostText = Kit::Figure(sheet, "CrewCost", {RightX + RightW - 220, crewY}, 220);

    const float fuelY = crewY + Pitch + 8;
    caption(Heading(sheet, "FuelHeading", {RightX, fuelY}, RightW - 200), "fuel");
    s->tankCountText = Kit::Figure(sheet, "Tanks", {RightX + RightW - 200, fuelY}, 200);
    s->fuelPanel = UiKit::Node(sheet, "FuelPanel");
    s->noFuelPanel = UiKit::Node(sheet, "NoFuelPanel");
    GameObject& fuel = *s->fuelPanel;
    const float gaugeY = fuelY + Pitch + 10;
    GameObject* track = UiKit::Node(fuel, "Gauge");
    track->rectTransform()->Place({0, 1}, {0, 1}, {RightX, -gaugeY}, {RightW - 110, 20});
    UiKit::Face(*track, Theme::Well, 10);
    GameObject* fill = UiKit::Node(*track, "Fill");
    s->fuelFill = UiKit::Face(*fill, Theme::Teal, 10);
    s->fuelFill->SetType(engine::Image::Type::Filled);
    s->fuelPercentText = Kit::Figure(fuel, "Percent", {RightX + RightW - 100, gaugeY - 10}, 100);
    const float stockY = gaugeY + 24;
    const std::pair<const char*, std::string_view> rows[] = {
        {"Stock", "stock"}, {"Capacity", "capacity"}, {"StockPrice", "stock_price"}, {"BuyPrice", "buy_price"}};
    Text** figures[] = {&s->fuelStockText, &s->fuelCapacityText, &s->fuelStockPriceText, &s->fuelBuyPriceText};
    for (size_t i = 0; i < std::size(rows); ++i) {
        const float y = stockY + static_cast<float>(i) * (Pitch - 4);
        caption(Kit::Caption(fuel, std::string(rows[i].first) + "Caption", {RightX, y}, RightW - 240), rows[i].second);
        *figures[i] = Kit::Figure(fuel, rows[i].first, {RightX + RightW - 240, y}, 240);
    }
    Text* none = caption(DialogFrame::Label(*s->noFuelPanel, "Note", {RightX, gaugeY - 6}, {RightW, 120},
                                            Theme::BodySize, Theme::DarkGray),
                         "no_fuel");
    none->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    none->SetAlignment(engine::TextAnchor::UpperLeft);
    s->fuelButton = DialogFrame::Action(sheet, "FuelButton", {RightX + RightW - WideButton, ButtonY},
                                        {WideButton, Theme::ButtonHeight}, Theme::Teal);
    caption(UiKit::Caption(*s->fuelButton), "fuel_button");

    // ---- the foot: the way out, the cost items and help ----
    s->helpButton = UiKit::Secondary(sheet, "HelpButton", "");
    s->helpButton->gameObject().rectTransform()->Place({0, 1}, {0, 1}, {SheetSize.x - Theme::Margin - 200, -FooterY},
                                                       {200, Theme::ButtonHeight});
    caption(UiKit::Caption(*s->helpButton), "help");
    s->costsButton = DialogFrame::Action(sheet, "CostItemsButton", {(SheetSize.x - WideButton) / 2, FooterY},
                                         {WideButton, Theme::ButtonHeight}, Theme::Teal);
    caption(UiKit::Caption(*s->costsButton), "costs_button");
    s->closeButton = DialogFrame::WayOut(sheet, "CloseButton", 200);
    UiKit::Caption(*s->closeButton)->SetText("");

    s->regionDialogButton->onClick.AddListener(*s, [s] { s->OpenRegionDialog(); });
    s->minusButton->onClick.AddListener(*s, [s] { s->OnStaffMinus(); });
    s->plusButton->onClick.AddListener(*s, [s] { s->OnStaffPlus(); });
    s->fuelButton->onClick.AddListener(*s, [s] { s->OpenFuelDialog(); });
    s->costsButton->onClick.AddListener(*s, [s] { s->OpenCostItems(); });
    s->helpButton->onClick.AddListener(*s, [s] { s->OnHelpButton(); });
    s->closeButton->onClick.AddListener(*s, [s] { s->Close(); });
    DialogFrame::Answers(sheet, {}, {s->closeButton});
    return f.root;
}

}  // namespace

void StaffCostScreen::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildScreen); }

engine::Color StaffCostScreen::RowInk(bool dimmed) { return dimmed ? Theme::Ink.WithAlpha(0.7f) : Theme::Ink; }

engine::Color StaffCostScreen::IconColour(int region, bool dimmed) {
    const engine::Color c = RegionColours[std::clamp(region, 0, Regions - 1)];
    return dimmed ? c.WithAlpha(0.4f) : c;
}

void StaffCostScreen::Start() {
    if (!manager) return;
    table = ScreenTexts::Load(TablePrefix, manager->language);
    for (const auto& [text, key] : captions)
        if (text) text->SetText(table.Get(key));
    UiKit::Caption(*closeButton)->SetText(table.Get("close"));
    for (int r = 0; r < Regions; ++r) regionNameTexts[static_cast<size_t>(r)]->SetText(manager->regionNames[r]);
    Refresh();
}

void StaffCostScreen::Refresh() {
    if (!manager) return;
    const GameManager& gm = *manager;
    company = std::clamp(gm.selection.viewedCompany, 0, GameConstants::CompanyCapacity - 1);
    const auto c = static_cast<size_t>(company);
    const bool player = company == GameConstants::PlayerCompany;
    companyText->SetText(gm.companyNames[c]);

    needs = StaffCosts::Of(gm, company);
    regionalCost = 0;
    for (int r = 0; r < Regions; ++r) {
        const auto i = static_cast<size_t>(r);
        const bool dimmed = needs.regional[i] <= 0;
        regionNameTexts[i]->SetColor(RowInk(dimmed));
        regionValueTexts[i]->SetColor(RowInk(dimmed));
        regionIcons[i]->SetColor(IconColour(r, dimmed));
        regionValueTexts[i]->SetText(fmt::format(fmt::runtime(StandardFormat), gm.companyRegionFloat[c][i]));
        regionalCost += StaffCosts::RegionalCost(needs.regional[i], gm.companyRegionStaffLevel[c][i]);
    }
    const int32_t level = gm.companyStaffLevel[c];
    crewCost = StaffCosts::CrewCost(needs.crew, level);
    overallValueText->SetText(fmt::format(fmt::runtime(StandardFormat), gm.companyFloatA[c]));
    staffLevelText->SetText(NumberFormat::FormatInt(level));
    staffCostText->SetText(NumberFormat::FormatMoney(regionalCost) + table.Get("a_month"));
    crewCostText->SetText(NumberFormat::FormatMoney(crewCost) + table.Get("a_month"));

    // A rival's staff are its own business.
    ButtonLook::Set(regionDialogButton, true);
    ButtonLook::Set(minusButton, player && level > 0);
    ButtonLook::Set(plusButton, player && level < SetStaffLevel::HighestLevel);
    ShowFuel();
}

void StaffCostScreen::ShowFuel() {
    const GameManager& gm = *manager;
    const auto c = static_cast<size_t>(company);
    totalTanks = FuelTerms::Tanks(gm, company);
    const bool tanks = totalTanks > 0;
    fuelPanel->SetActive(tanks);
    noFuelPanel->SetActive(!tanks);
    tankCountText->SetText(tanks ? fmt::format("{} {}", NumberFormat::FormatLong(totalTanks), table.Get("tanks"))
                                 : table.Get("no_tanks"));
    tankCountText->SetColor(RowInk(!tanks));
    ButtonLook::Set(fuelButton, tanks && company == GameConstants::PlayerCompany);
    if (!tanks) return;
    const float fill = FuelTerms::Fill(gm, company);
    fuelFill->SetFillAmount(fill);
    fuelPercentText->SetText(fill > 0 && fill < 0.01f ? std::string("< 1 %")
                                                      : fmt::format(fmt::runtime(PercentFormat), fill * 100));
    const float stock = gm.companyFuelStock[c];
    fuelStockText->SetText(NumberFormat::FormatLong(static_cast<int64_t>(std::min(stock, 1e15f))) + table.Get("units"));
    fuelCapacityText->SetText(NumberFormat::FormatLong(FuelTerms::Capacity(gm, company)) + table.Get("units"));
    fuelStockPriceText->SetText(NumberFormat::FormatMoney(gm.companyFuelStockPrice[c]) + table.Get("a_unit"));
    fuelBuyPriceText->SetText(NumberFormat::FormatMoneyPrice(FuelTerms::UnitPrice(gm)) + table.Get("a_unit"));
}

void StaffCostScreen::StepStaffLevel(int direction) {
    if (!manager || company != GameConstants::PlayerCompany) return;
    engine::Button* pressed = direction < 0 ? minusButton : plusButton;
    if (!pressed || !pressed->IsInteractable()) return;
    const int32_t level = manager->companyStaffLevel[GameConstants::PlayerCompany] + direction;
    if (!actions::Perform(*manager, SetStaffLevel{SetStaffLevel::CompanyWide, level}).ok()) return;
    manager->PlaySound(SoundId::Step);
    Refresh();
}

void StaffCostScreen::OpenWithOpener(std::string_view path) {
    if (!manager) return;
    manager->PlaySound(SoundId::Select);
    if (GameObject* opened = OpenScreen(path))
        opened->SendMessage(OpenerMessage, engine::MessageArg(transform()),
                            engine::SendMessageOptions::DontRequireReceiver);
}

void StaffCostScreen::OpenRegionDialog() { OpenWithOpener(ScreenPaths::RegionalOverview); }

void StaffCostScreen::OpenFuelDialog() {
    if (!fuelButton || !fuelButton->IsInteractable()) return;
    OpenWithOpener(ScreenPaths::FuelStock);
}

void StaffCostScreen::OpenCostItems() {
    if (!manager) return;
    manager->PlaySound(SoundId::Select);
    OpenScreen(ScreenPaths::CostItems);
}

void StaffCostScreen::OnHelpButton() {
    if (manager) manager->screens.helpTopic = HelpTopic;
    if (manager) manager->PlaySound(SoundId::SubPanel);
    OpenScreen(ScreenPaths::HelpNotice);
}

void StaffCostScreen::Close() {
    if (manager) manager->PlaySound(SoundId::Close);
    GameObject::Destroy(&gameObject());
}

const engine::MessageTable& StaffCostScreen::Messages() const {
    static const engine::MessageTable messages = engine::MessageTable::For<StaffCostScreen>()
                                                     .Include(ScreenBase::Messages())
                                                     .On(std::string(RefreshMessage), &StaffCostScreen::Refresh)
                                                     .On("OnStaffMinus", &StaffCostScreen::OnStaffMinus)
                                                     .On("OnStaffPlus", &StaffCostScreen::OnStaffPlus)
                                                     .On("OpenRegionDialog", &StaffCostScreen::OpenRegionDialog)
                                                     .On("OpenFuelDialog", &StaffCostScreen::OpenFuelDialog)
                                                     .On("OnHelpButton", &StaffCostScreen::OnHelpButton)
                                                     .On("Close", &StaffCostScreen::Close);
    return messages;
}
