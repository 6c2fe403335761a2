/*
 * Shows one company's month: four figures with their changes, the month's result and the standing
 * by region. Start copies this month's and last month's values of the viewed company, Fill writes
 * the final state to the labels, and StartCount sets the changed figures counting from the old
 * value to the new. CountUp then advances them together, one step a frame, through CountStep and
 * ShowFigure. The state of a count lives in its Figure, so Fill has to leave shown at last month's
 * value or there would be no distance to cover.
 */
#include "reports/CompanyReportScreen.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "reports/FinanceReportScreen.h"
#include "reports/ReportLayout.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/MonthResult.h"
#include "state/NumberFormat.h"
#include "state/SoundIds.h"
#include "ui/DialogFrame.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;

namespace {

// Indexed by Rise, Fall and Same, as arrowColours in Fill is, so both lists and those constants
// have to keep one order.
constexpr std::string_view ArrowGlyphs[] = {ReportLayout::RiseGlyph, ReportLayout::FallGlyph,
                                            ReportLayout::UnchangedGlyph};
// Entry i is the text key of captionLabels[i], so the indices used in the builder have to follow
// this order.
constexpr std::string_view CaptionKeys[] = {"title",      "cash",    "value",   "result",
                                            "passengers", "freight", "regions", "overall"};

int64_t Magnitude(int64_t v) { return v < 0 ? -v : v; }

GameObject* BuildCompanyReport() {
    GameObject* root = ReportLayout::Root("CompanyReportScreen", CompanyReportScreen::SortingOrder);
    GameObject* sheet = ReportLayout::Sheet(*root, {1100, 520});
    auto* screen = root->AddComponent<CompanyReportScreen>();
    screen->captionLabels[0] = ReportLayout::Heading(*sheet, "Title", Theme::Margin);

    // Left: the four figures with the month's result after the company value.
    GameObject* left = ReportLayout::Column(*sheet, "Figures", {Theme::Margin, 110}, 540, 5);
    const std::pair<int, int> order[] = {{CompanyReportScreen::Cash, 0}, {CompanyReportScreen::Value, 1},
                                         {CompanyReportScreen::Passengers, 3}, {CompanyReportScreen::Freight, 4}};
    const char* names[] = {"Cash", "Value", "Passengers", "Freight"};
    for (const auto& [figure, row] : order) {
        const ReportLayout::Line line = ReportLayout::AddLine(*left, names[figure], row, 400, true);
        // Caption 0 is the title and 3 the result, which stands between the money figures and the
        // others: figures 0 and 1 take captions 1 and 2, figures 2 and 3 take 4 and 5.
        screen->captionLabels[static_cast<size_t>(figure < 2 ? figure + 1 : figure + 2)] = line.caption;
        screen->valueLabels[static_cast<size_t>(figure)] = line.value;
        screen->arrowLabels[static_cast<size_t>(figure)] = line.picture;
        screen->changeLabels[static_cast<size_t>(figure)] = line.change;
        line.change->rectTransform()->SetSizeDelta({110, line.change->rectTransform()->sizeDelta().y});
    }
    const ReportLayout::Line result = ReportLayout::AddLine(*left, "Result", 2, 400, false);
    screen->captionLabels[3] = result.caption;
    screen->resultLabel = result.value;

    // Right: the standing in each region and overall.
    GameObject* right = ReportLayout::Column(*sheet, "Standing", {570, 110}, 500, 8);
    const ReportLayout::Line heading = ReportLayout::AddLine(*right, "Heading", 0, 420, false);
    screen->captionLabels[6] = heading.caption;
    heading.caption->SetFontStyle(engine::FontStyle::Bold);
    for (size_t i = 0; i < screen->regionLabels.size(); ++i) {
        const ReportLayout::Line line = ReportLayout::AddLine(*right, fmt::format("Region{}", i), static_cast<int>(i) + 1,
                                                              420, false);
        screen->regionCaptions[i] = line.caption;
        screen->regionLabels[i] = line.value;
    }
    // The regions take the rows from 1 on, so row 7 is free for up to six of them.
    const ReportLayout::Line overall = ReportLayout::AddLine(*right, "Overall", 7, 420, false);
    screen->captionLabels[7] = overall.caption;
    screen->overallLabel = overall.value;

    engine::Button* close = DialogFrame::WayOut(*sheet, "CloseButton");
    DialogFrame::Answers(close->gameObject(), {}, {close});
    screen->closeLabel = UiKit::Caption(*close);
    close->onClick.AddListener(*screen, [screen] { screen->Close(); });
    return root;
}

}  // namespace

void CompanyReportScreen::RegisterPrefab() {
    engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildCompanyReport);
}

// The distance is divided in whole units, so a count can take more moves than steps: 250 over 4
// gives 62 and five moves. A distance smaller than steps would give 0 and never arrive, hence the
// least step of 1. Zero or negative steps count as 1, and an unchanged figure stays at rest.
void CompanyReportScreen::StartCount(Figure& f, int steps) {
    if (f.now == f.shown) return;
    f.moving = true;
    f.step = std::max<int64_t>(Magnitude((f.now - f.shown) / std::max(steps, 1)), 1);
}

// Moves the value and its change by one step and returns whether it moved. From 1000 to 1250 with
// a step of 62 the value runs 1062, 1124, 1186, 1248, 1250 and the change 62, 124, 186, 248, 250.
// Comparing the remaining distance with the step makes the last move land on the target from
// either side. The call after that clears moving and returns false.
bool CompanyReportScreen::CountStep(Figure& f) {
    if (!f.moving) return false;
    const int64_t size = Magnitude(f.now - f.before);
    if (f.shown < f.now) {
        f.shown = f.now - f.shown > f.step ? f.shown + f.step : f.now;
    } else if (f.shown > f.now) {
        f.shown = f.shown - f.now > f.step ? f.shown - f.step : f.now;
    } else {
        f.moving = false;
        return false;
    }
    f.shownChange = size - f.shownChange > f.step ? f.shownChange + f.step : size;
    return true;
}

void CompanyReportScreen::Start() {
    manager = GameManager::instance();
    if (!manager) return;
    const GameManager& gm = *manager;
    // A selection outside the range falls to the nearest valid index. Fill clamps in the same way,
    // and both have to agree for the figures and the result to belong to one company.
    const auto c = static_cast<size_t>(std::clamp(gm.selection.viewedCompany, 0, GameConstants::CompanyCapacity - 1));
    const Company& co = gm.companies[c];
    const std::pair<int64_t, int64_t> histories[] = {{co.monthEndCash[0], co.monthEndCash[1]},
                                                     {co.valueHistory[0], co.valueHistory[1]},
                                                     {co.passengerHistory[0], co.passengerHistory[1]},
                                                     {co.freightHistory[0], co.freightHistory[1]}};
    for (size_t i = 0; i < figures.size(); ++i) {
        figures[i] = Figure{histories[i].first, histories[i].second, histories[i].second, 0, 0, false};
    }
    Fill();
    StartCount();
}

void CompanyReportScreen::ShowFigure(int i) {
    const Figure& f = figures[static_cast<size_t>(i)];
    const bool money = i == Cash || i == Value;
    if (engine::Text* label = valueLabels[static_cast<size_t>(i)])
        label->SetText(money ? NumberFormat::FormatMoney(f.shown) : NumberFormat::FormatLong(f.shown));
    if (engine::Text* label = changeLabels[static_cast<size_t>(i)])
        label->SetText(money ? NumberFormat::FormatMoney(f.shownChange) : NumberFormat::FormatLong(f.shownChange));
}

void CompanyReportScreen::Fill() {
    const GameManager& gm = *manager;
    table_ = ScreenTexts::Load(TablePrefix, gm.language);
    for (size_t i = 0; i < captionLabels.size(); ++i)
        if (captionLabels[i]) captionLabels[i]->SetText(table_.Get(CaptionKeys[i]));
    if (closeLabel) closeLabel->SetText(table_.Get("close"));

    static const engine::Color arrowColours[] = {Theme::Lime, Theme::LossOnDark, Theme::OnDark};
    for (int i = 0; i < FigureCount; ++i) {
        Figure& f = figures[static_cast<size_t>(i)];
        arrows[static_cast<size_t>(i)] = f.now > f.before ? Rise : f.now < f.before ? Fall : Same;
        // The figure shows this month's value at once; a count that starts replaces it frame by frame.
        const int64_t shown = f.shown;
        // ShowFigure reads the figure itself, so the final value is put in for the call and taken
        // out again, or StartCount would find nothing to count. Figures that did not change need
        // this drawing, because CountUp skips them.
        f.shown = f.now;
        f.shownChange = Magnitude(f.now - f.before);
        ShowFigure(i);
        f.shown = shown;
        f.shownChange = 0;
        if (engine::Text* arrow = arrowLabels[static_cast<size_t>(i)]) {
            arrow->SetText(std::string(ArrowGlyphs[arrows[static_cast<size_t>(i)]]));
            arrow->SetColor(arrowColours[arrows[static_cast<size_t>(i)]]);
        }
    }
    const auto c = static_cast<size_t>(std::clamp(gm.selection.viewedCompany, 0, GameConstants::CompanyCapacity - 1));
    const int64_t result = MonthResult::Of(gm.companies[c]).result;
    if (resultLabel) {
        // A result of exactly 0 gets its own wording in the neutral colour instead of an amount.
        resultLabel->SetText(result != 0 ? NumberFormat::FormatMoney(result) : table_.Get("no_result"));
        resultLabel->SetColor(result > 0 ? Theme::Lime : result < 0 ? Theme::LossOnDark : Theme::OnDark);
    }
    engine::Debug::Log(fmt::format("company report: passengers of the player {} this month, {} last month",
                                   gm.companies[0].passengerHistory[0], gm.companies[0].passengerHistory[1]));
    for (size_t r = 0; r < regionLabels.size(); ++r) {
        if (regionCaptions[r]) regionCaptions[r]->SetText(gm.regionNames[r]);
        if (regionLabels[r]) regionLabels[r]->SetText(fmt::format("{:.1f}", gm.companyRegionFloat[c][r]));
    }
    if (overallLabel) overallLabel->SetText(fmt::format("{:.1f}", gm.companyFloatA[c]));
}

// One coroutine serves all the figures, and none is started when no value has changed.
void CompanyReportScreen::StartCount() {
    bool any = false;
    for (Figure& f : figures) {
        StartCount(f, countSteps);
        any = any || f.moving;
    }
    if (any) StartCoroutine(CountUp(), "CountUp");
}

// A figure that finds itself at its target is drawn once more and skipped from then on. The loop
// ends with the first pass in which nothing moved, so the longest count decides how long it runs.
engine::Coroutine CompanyReportScreen::CountUp() {
    for (;;) {
        bool moving = false;
        for (int i = 0; i < FigureCount; ++i) {
            Figure& f = figures[static_cast<size_t>(i)];
            if (!f.moving) continue;
            if (CountStep(f)) moving = true;
            ShowFigure(i);
        }
        if (!moving) co_return;
        co_await engine::NextFrame{};
    }
}

// Without a manager there is no sound, but the screen is still destroyed.
void CompanyReportScreen::Close() {
    if (manager) manager->PlaySound(SoundId::Close);
    GameObject::Destroy(&gameObject());
}

const engine::MessageTable& CompanyReportScreen::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<CompanyReportScreen>()
                                                  .Include(Behaviour::Messages())
                                                  .On("Idle", &CompanyReportScreen::Idle)
                                                  .On("Close", &CompanyReportScreen::Close);
    return table;
}
