#include "ui/ChartPanel.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/SoundIds.h"
#include "ui/ScreenTexts.h"
#include "ui/DialogFrame.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;

namespace {

// Money is charted in dollars, a thousand to the game's money unit; a figure too large for that saturates.
int64_t Thousandfold(int64_t v) {
    constexpr int64_t limit = std::numeric_limits<int64_t>::max() / 1000;
    if (v > limit) return std::numeric_limits<int64_t>::max();
    if (v < -limit) return std::numeric_limits<int64_t>::min();
    return v * 1000;
}

GameObject* BuildChartPanel() {
    GameObject* root = GameObject::CreateUI("ChartPanel");
    root->AddComponent<engine::Canvas>()->SetSortingOrder(ChartPanel::SortingOrder);
    UiKit::Face(*UiKit::Node(*root, "Shade"), Theme::Shade, 0)->SetRaycastTarget(true);  // the map stays untouched

    GameObject* card = UiKit::Node(*root, "Card");
    card->rectTransform()->Stretch(2 * Theme::Margin);
    UiKit::Face(*card, Theme::Paper, Theme::RadiusLarge);
    auto* panel = root->AddComponent<ChartPanel>();

    GameObject* title = UiKit::Node(*card, "Title");
    title->rectTransform()->SetAnchors({0, 1}, {1, 1});
    title->rectTransform()->SetPivot({0.5f, 1});
    title->rectTransform()->SetOffsetMin({Theme::Margin, -84});
    title->rectTransform()->SetOffsetMax({-Theme::Margin, -Theme::Gap});
    panel->titleLabel = UiKit::Label(*title, "Text", "", Theme::HeadingSize, Theme::Ink);
    panel->titleLabel->SetFontStyle(engine::FontStyle::Bold);

    GameObject* frame = UiKit::Node(*card, "Frame");
    frame->rectTransform()->SetOffsetMin({Theme::Margin, Theme::ButtonHeight + 2 * Theme::Gap + Theme::Gap});
    frame->rectTransform()->SetOffsetMax({-Theme::Margin, -84});
    panel->frame = UiKit::Face(*frame, Theme::Plate.WithAlpha(1), Theme::RadiusMedium);

    engine::Button* close = UiKit::Secondary(*card, "CloseButton", "");
    DialogFrame::Answers(*card, {}, {close});
    close->gameObject().rectTransform()->Place({0.5f, 0}, {0.5f, 0}, {0, Theme::Gap + 4}, {280, Theme::ButtonHeight});
    panel->closeLabel = UiKit::Caption(*close);
    close->onClick.AddListener(*panel, [panel] { panel->Close(); });
    return root;
}

const bool registered = (ChartPanel::RegisterPrefab(), true);

}  // namespace

void ChartPanel::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildChartPanel); }

void ChartPanel::Start() {
    FindManager();
    Fill();
}

int ChartPanel::FillSeries(GameManager& gm, int series, int months) {
    const int n = std::clamp(months, 0, GameConstants::HistoryMonths);
    auto& row0 = gm.screens.chartBuffer[0];
    const int company = std::clamp(gm.selection.viewedCompany, 0, GameConstants::CompanyCapacity - 1);
    const auto& c = gm.companies[static_cast<size_t>(company)];
    for (int i = 0; i < n; ++i) {
        const auto h = static_cast<size_t>(i);
        int64_t v = 0;
        switch (series) {
            case 0:
                v = Thousandfold(c.valueHistory[h]);
                break;
            case 1:
                v = c.passengerHistory[h];
                break;
            case 2:
                v = c.freightHistory[h];
                break;
            case 3:
                v = static_cast<int64_t>(gm.economyHistory[h]);
                break;
            default:
                v = Thousandfold(static_cast<int64_t>(gm.fuelPriceHistory[h]));
                break;
        }
        row0[static_cast<size_t>(n - 1 - i)] = v;
        if (series == 0 || series == 1) engine::Debug::Log(fmt::format("chart month {}: {}", i, v));
    }

    // Months before the history began hold 0: they are left out. The scan ends
    // with the history, so a history without any figure leaves no month.
    int count = n;
    for (int i = 0; i < n && row0[static_cast<size_t>(i)] == 0; ++i) --count;
    for (int i = 0; i < count; ++i)
        for (auto& row : gm.screens.chartBuffer) row[static_cast<size_t>(i)] = row[static_cast<size_t>(i + n - count)];
    engine::Debug::Log(fmt::format("chart: {} months", count));
    return count;
}

void ChartPanel::Fill() {
    if (!manager) return;
    GameManager& gm = *manager;
    const int count = FillSeries(gm, gm.screens.chartSeries, months);

    table = ScreenTexts::Load(TablePrefix, gm.language);
    static constexpr std::string_view seriesKeys[] = {"value", "passengers", "freight", "economy", "fuel"};
    const auto key = seriesKeys[gm.screens.chartSeries >= 0 && gm.screens.chartSeries < 4 ? gm.screens.chartSeries : 4];
    if (titleLabel) titleLabel->SetText(fmt::format("{}{}{}", table.Get(key), TitleSeparator, table.Get("history")));
    if (closeLabel) closeLabel->SetText(table.Get("close"));

    StopCoroutine(DrawRoutineName);
    StartCoroutine(DrawRoutine(count), std::string(DrawRoutineName));
}

engine::Coroutine ChartPanel::DrawRoutine(int count) {
    co_await engine::NextFrame{};  // the layout is in place by then
    AddGraph(count);
}

void ChartPanel::AddGraph(int count) {
    if (!manager || !frame) return;
    graph = std::make_unique<LineGraph>();
    graph->firstSeries = 0;
    graph->seriesCount = 1;
    graph->pointCount = count;
    graph->pointsPerTick = 6;
    graph->axisEndText.clear();
    graph->cornerText.clear();
    graph->fixedTop = 0;
    // The company's value and the fuel price are charted in dollars.
    const int series = manager->screens.chartSeries;
    graph->moneyAxis = series == 0 || series < 0 || series > 3;
    graph->seriesColor = Theme::Of(manager->colorYellow);
    graph->lineWidth = 2.5f;
    graph->axisColor = engine::Color::white();
    graph->axisWidth = 2.5f;
    graph->Draw(*manager, *frame->rectTransform());
}

void ChartPanel::Close() {
    // The graph's lines sit in this panel's frame and go with it; the shared
    // line canvas and every other user's lines stay.
    if (manager) manager->PlaySound(SoundId::Close);
    GameObject::Destroy(&gameObject());
}

const engine::MessageTable& ChartPanel::Messages() const {
    static const engine::MessageTable table =
        engine::MessageTable::For<ChartPanel>().Include(ScreenBase::Messages()).On("Close", &ChartPanel::Close);
    return table;
}
