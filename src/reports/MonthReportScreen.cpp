/*
 * Builds the month window and fills it from the newest two entries of the economy and fuel price
 * histories. Start puts the screen in the registry, loads the texts and then fills the lines. The
 * close button and the close message both end in SaveMonth, which stores the month, empties the
 * registry slot and destroys the window.
 */
#include "reports/MonthReportScreen.h"

#include <fmt/format.h>

#include "actions/game/MarkEventsRead.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "reports/ReportLayout.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/NumberFormat.h"
#include "state/PrefKey.h"
#include "state/SoundIds.h"
#include "ui/DialogFrame.h"
#include "ui/MonthReportRule.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;

namespace {

// Both tables are indexed by the Trend enum, so their order must follow it: fuel rose, fuel fell,
// unchanged, economy rose, economy fell.
constexpr std::string_view TrendGlyphs[] = {ReportLayout::RiseGlyph, ReportLayout::FallGlyph,
                                            ReportLayout::UnchangedGlyph, ReportLayout::RiseGlyph,
                                            ReportLayout::FallGlyph};
// A rising fuel price is bad news, a rising economy good news.
const engine::Color TrendColours[] = {Theme::LossOnDark, Theme::Lime, Theme::OnDark, Theme::Lime, Theme::LossOnDark};

// The trend must be 0 to 4, as TrendOf returns for the pictures passed in FillReport; the -1 that
// the trend members start with is not an index.
void ShowTrend(engine::Text* picture, int trend) {
    if (!picture) return;
    picture->SetText(std::string(TrendGlyphs[trend]));
    picture->SetColor(TrendColours[trend]);
}

GameObject* BuildMonthReport() {
    GameObject* root = ReportLayout::Root("MonthReportScreen", MonthReportScreen::SortingOrder);
    GameObject* sheet = ReportLayout::Sheet(*root, {640, 400});
    auto* screen = root->AddComponent<MonthReportScreen>();
    screen->captionLabels[0] = ReportLayout::Heading(*sheet, "Title", Theme::Margin);
    screen->dateLabel = ReportLayout::Heading(*sheet, "Date", Theme::Margin + 52);
    screen->dateLabel->SetFontSize(Theme::BodySize);
    screen->dateLabel->SetColor(Theme::Yellow);

    GameObject* column = ReportLayout::Column(*sheet, "Figures", {Theme::Margin + 6, 150}, 580, 2);
    // The numbers 0 and 1 place the two lines in the column made for two. Their captions go into
    // slots 1 and 2 of captionLabels, the order of the keys in SetCaptions.
    const ReportLayout::Line economy = ReportLayout::AddLine(*column, "Economy", 0, 400, true);
    const ReportLayout::Line fuel = ReportLayout::AddLine(*column, "Fuel", 1, 400, true);
    screen->captionLabels[1] = economy.caption;
    screen->economyValueLabel = economy.value;
    screen->economyTrendImage = economy.picture;
    screen->economyChangeLabel = economy.change;
    screen->captionLabels[2] = fuel.caption;
    screen->fuelValueLabel = fuel.value;
    screen->fuelTrendImage = fuel.picture;
    screen->fuelChangeLabel = fuel.change;
    for (const auto* line : {&economy, &fuel}) {
        line->caption->SetFontSize(Theme::BodySize);
        line->value->SetFontSize(Theme::BodySize);
        line->change->rectTransform()->SetSizeDelta({130, 0});
        ReportLayout::FitOneLine(*line->change, Theme::BodySize);
    }

    engine::Button* close = DialogFrame::WayOut(*sheet, "CloseButton");
    DialogFrame::Answers(close->gameObject(), {}, {close});
    screen->closeLabel = UiKit::Caption(*close);
    close->onClick.AddListener(*screen, [screen] { screen->SaveMonth(); });
    return root;
}

}  // namespace

void MonthReportScreen::RegisterPrefab() {
    engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildMonthReport);
}

// SetCaptions must come before FillReport: it loads table_, from which FillReport takes the date
// pattern and both figure formats.
void MonthReportScreen::Start() {
    GlobalRegistry::monthReport = handle<engine::Behaviour>();
    SetCaptions();
    FillReport();
}

void MonthReportScreen::SetCaptions() {
    if (!manager) return;
    table_ = ScreenTexts::Load(TablePrefix, manager->language);
    static constexpr std::string_view keys[] = {"title", "economy", "fuel"};
    for (size_t i = 0; i < captionLabels.size(); ++i)
        if (captionLabels[i]) captionLabels[i]->SetText(table_.Get(keys[i]));
    if (closeLabel) closeLabel->SetText(table_.Get("close"));
}

// Month 0 is the first month of 1960. Month 725 gives 725 / 12 + 1960 = 2020 and 725 % 12 + 1 = 6.
// The month must not be negative, because the remainder would then be negative too.
std::string MonthReportScreen::DateText(const TextTable& table, int month) {
    return TextTable::Insert(table.Get("date"), {std::to_string(month / 12 + 1960), std::to_string(month % 12 + 1)});
}

void MonthReportScreen::FillReport() {
    if (!manager) return;
    GameManager& gm = *manager;
    if (dateLabel) dateLabel->SetText(DateText(table_, gm.currentMonth));

    // The economy is an index with its hundredths; the fuel price is money, a unit at a time.
    auto fill = [this](std::string_view formatKey, bool money, float now, float before, int rose, int fell,
                       engine::Text* value, engine::Text* change, engine::Text* picture, int& trend) {
        const std::string& format = table_.Get(formatKey);
        // Serves both the value and its change, so the two share one format and one rounding.
        const auto figure = [&format, money](float v) {
            return TextTable::Insert(format, {money ? NumberFormat::FormatMoneyPrice(v) : fmt::format("{:.2f}", v)});
        };
        if (value) value->SetText(figure(now));
        const float d = now - before;
        trend = TrendOf(d, rose, fell);
        // The change is shown without a sign; the picture tells the direction. An index going from
        // 1.02 to 0.98 shows 0.04 beside the fall picture, and an unchanged one shows an empty
        // text.
        if (change) change->SetText(d > 0 ? figure(d) : d < 0 ? figure(before - now) : std::string());
        ShowTrend(picture, trend);
    };
    // Entry 0 of a history is this month's figure and entry 1 the month before. The rise and fall
    // pictures are passed in because the same movement is coloured differently on the two lines.
    fill("economy_format", false, gm.economyHistory[0], gm.economyHistory[1], EconomyRose, EconomyFell, economyValueLabel,
         economyChangeLabel, economyTrendImage, economyTrend);
    fill("fuel_format", true, gm.fuelPriceHistory[0], gm.fuelPriceHistory[1], FuelRose, FuelFell, fuelValueLabel,
         fuelChangeLabel, fuelTrendImage, fuelTrend);
    actions::Perform(gm, MarkEventsRead{});
}

void MonthReportScreen::SaveMonth() {
    // A report asked to close twice (its button and a month transition in the
    // same frame) stores its month and plays its cue once.
    if (closed_) return;
    // Set before anything is sent, so a close request that arrives while the status bar handles
    // the message returns at once.
    closed_ = true;
    GlobalRegistry::Send(GlobalRegistry::statusBar, MonthReportRule::ClosedMessage);
    if (manager) {
        manager->PlaySound(SoundId::Close);
        engine::PlayerPrefs::SetInt(PrefKey::ReportMonth, manager->currentMonth);
    } else {
        // With no manager there is no current month to store, so 0 is written.
        engine::PlayerPrefs::SetInt(PrefKey::ReportMonth, 0);
    }
    // The slot is emptied with or without a manager: a later month transition
    // must not reach a report that is gone.
    if (GlobalRegistry::monthReport.get() == this) GlobalRegistry::monthReport.reset();
    GameObject::Destroy(&gameObject());
}

// The table is built on the first call and shared by all instances. The message runs the same
// method as the button, so closed_ covers both ways of closing.
const engine::MessageTable& MonthReportScreen::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<MonthReportScreen>()
                                                  .Include(ScreenBase::Messages())
                                                  .On(std::string(MonthReportRule::CloseMessage),
                                                      &MonthReportScreen::SaveMonth);
    return table;
}
