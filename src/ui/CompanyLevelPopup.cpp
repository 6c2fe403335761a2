#include "ui/CompanyLevelPopup.h"

#include <fmt/format.h>

#include "actions/company/SetCompanyLevel.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/SoundIds.h"
#include "ui/DialogFrame.h"
#include "ui/ScreenPaths.h"
#include "ui/LocalisedText.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using GameConstants::PlayerCompany;

namespace {
constexpr float FadeStep = 0.1f;
constexpr std::string_view ScoreMessage = "ReportScore";
}  // namespace

CompanyLevelPopup* CompanyLevelPopup::instance() {
    return GlobalRegistry::Get<CompanyLevelPopup>(GlobalRegistry::smallWindow);
}

int CompanyLevelPopup::NextLevel(int level, int64_t value) {
    struct Rule {
        int64_t value;
        int highestLevel;
    };
    static constexpr Rule rules[] = {{4'000'000, 4}, {2'000'000, 3}, {1'000'000, 2}, {500'000, 1}};
    for (const Rule& r : rules)
        if (value >= r.value && level <= r.highestLevel) return level + 1;
    return level;
}

CompanyLevelPopup::Remaining CompanyLevelPopup::RemainingFor(int m, int e) {
    // 64 bits: a period end near the int limits must not wrap the comparison.
    const int64_t month = m, end = e;
    if (end - MonthsShown <= month && month < end - 1) return Remaining::MonthsLeft;
    if (month == end - 1) return Remaining::LastMonth;
    if (month == end) return Remaining::PeriodEnds;
    return Remaining::None;
}

void CompanyLevelPopup::Start() {
    GlobalRegistry::smallWindow = handle<engine::Behaviour>();
    ComputeLevel();
    Layout();
    StartCoroutine(FadeIn(), std::string(FadeInRoutine));
    if (manager && manager->gameCenterSignedIn)
        if (engine::Behaviour* link = GlobalRegistry::gameCenter.get())
            link->gameObject().SendMessage(
                ScoreMessage,
                engine::MessageArg(fmt::format("{}{}{}", LeaderboardId, GameConstants::NetSeparator,
                                               manager->companyValue[PlayerCompany])),
                engine::SendMessageOptions::DontRequireReceiver);
}

void CompanyLevelPopup::OnDestroy() {
    if (GlobalRegistry::smallWindow.get() == this) GlobalRegistry::smallWindow.reset();
}

void CompanyLevelPopup::ComputeLevel() {
    if (!manager) return;
    newLevels[0] = NextLevel(manager->companies[PlayerCompany].level, manager->companyValue[PlayerCompany]);
}

std::string CompanyLevelPopup::Text(std::string_view key, std::string_view fallback) const {
    const std::string& text = levelTable ? levelTable->Get(key) : std::string();
    return text.empty() ? std::string(fallback) : text;
}

void CompanyLevelPopup::Layout() {
    if (!manager) return;
    try {
        levelTable.emplace("strings/texts", fmt::format("{}{}", LevelTablePrefix, manager->language));
    } catch (const TextTableError&) {
        levelTable.reset();  // no table in this language: the English texts
    }
    const int m = manager->currentMonth;
    const int e = manager->endMonth;
    if (dateTexts[0]) dateTexts[0]->SetText(std::to_string(m / 12 + 1960));
    if (dateTexts[1]) dateTexts[1]->SetText(TextTable::Insert(Text("month_format", "Month {0}"), {std::to_string(m % 12 + 1)}));
    if (remainingText) {
        switch (RemainingFor(m, e)) {
            case Remaining::MonthsLeft:
                remainingText->SetText(TextTable::Insert(Text("months_left", "{0} months left"),
                                                         {std::to_string(static_cast<int64_t>(e) - m)}));
                break;
            case Remaining::LastMonth:
                remainingText->SetText(Text("last_month", "The last month of the game"));
                break;
            case Remaining::PeriodEnds:
                remainingText->SetText(Text("period_ends", "The game period ends now"));
                break;
            case Remaining::None:
                remainingText->SetText("");
                break;
        }
    }
    const int level = manager->companies[PlayerCompany].level;
    const int next = newLevels[0];
    const bool bigRise = next > level && (next == 3 || next == 5);
    manager->PlaySound(bigRise ? SoundId::LevelUp : SoundId::LevelDown);
    if (contentPanels[0]) contentPanels[0]->SetActive(!bigRise);
    if (contentPanels[1]) contentPanels[1]->SetActive(bigRise);
    if (dateBlock) dateBlock->SetAnchoredPosition(bigRise ? engine::Vector2{0, 30} : engine::Vector2{0, -25});
    if (remainingText)
        if (auto* rt = remainingText->rectTransform())
            rt->SetAnchoredPosition(bigRise ? engine::Vector2{135, 210} : engine::Vector2{125.5f, 120});
    if (bigRise && levelUpText)
        levelUpText->SetText(next == 3 ? Text("level_3", "Your airline has grown into a national carrier.")
                                       : Text("level_5", "Your airline is now one of the great airlines of the world."));
}

void CompanyLevelPopup::TapToClose() {
    if (!fader || fader->alpha() < 1.0f || IsCoroutineRunning(FadeOutRoutine)) return;
    StartCoroutine(FadeOut(), std::string(FadeOutRoutine));
}

engine::Coroutine CompanyLevelPopup::FadeIn() {
    co_await engine::EndOfFrame{};
    while (fader && fader->alpha() < 1.0f) {
        fader->SetAlpha(fader->alpha() + FadeStep);
        co_await engine::NextFrame{};
    }
}

engine::Coroutine CompanyLevelPopup::FadeOut() {
    StopCoroutine(FadeInRoutine);
    while (fader && fader->alpha() > 0.0f) {
        fader->SetAlpha(fader->alpha() - FadeStep);
        co_await engine::NextFrame{};
    }
    ShowOrClose();
}

void CompanyLevelPopup::ShowOrClose() {
    if (manager && manager->periodOver) {
        // The end of the game period has its own window; the level stays as it was.
        ScreenBase::OpenScreenIfBuilt(ScreenPaths::PeriodEnd);
        DestroyWindow();
    } else if (manager && newLevels[0] > manager->companies[PlayerCompany].level) {
        Close();
    } else {
        DestroyWindow();
    }
}

void CompanyLevelPopup::Close() {
    if (manager) actions::Perform(*manager, SetCompanyLevel{newLevels[0]});
    BroadcastUi();
    DestroyWindow();
}

void CompanyLevelPopup::DestroyWindow() {
    // The slot is cleared at once: the window is gone for every caller from
    // here on, not only once the frame has ended.
    if (GlobalRegistry::smallWindow.get() == this) GlobalRegistry::smallWindow.reset();
    StopAllCoroutines();
    engine::GameObject::Destroy(&gameObject());
}

const engine::MessageTable& CompanyLevelPopup::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<CompanyLevelPopup>()
                                                  .Include(ScreenBase::Messages())
                                                  .On("TapToClose", &CompanyLevelPopup::TapToClose)
                                                  .On("ShowOrClose", &CompanyLevelPopup::ShowOrClose)
                                                  .On(std::string(FadeInRoutine), &CompanyLevelPopup::FadeIn)
                                                  .On(std::string(FadeOutRoutine), &CompanyLevelPopup::FadeOut);
    return table;
}

namespace {

engine::GameObject* BuildLevelPopup() {
    using engine::GameObject;
    GameObject* root = GameObject::CreateUI("CompanyLevelPopup");
    root->AddComponent<engine::Canvas>()->SetSortingOrder(30);
    auto* popup = root->AddComponent<CompanyLevelPopup>();
    popup->fader = root->AddComponent<engine::CanvasGroup>();
    popup->fader->SetAlpha(0);

    // The whole window is the button that closes it; the map around it stays usable.
    GameObject* window = UiKit::Node(*root, "Window");
    window->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {560, 460});
    auto* tap = window->AddComponent<engine::Button>();
    tap->onClick.AddListener(*popup, [popup] { popup->TapToClose(); });
    DialogFrame::Answers(*root, {}, {tap});

    GameObject* normal = UiKit::Node(*window, "Normal");
    normal->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {480, 300});
    UiKit::Face(*normal, Theme::Plate, Theme::RadiusLarge)->SetRaycastTarget(true);
    GameObject* levelUp = UiKit::Node(*window, "LevelUp");
    UiKit::Face(*levelUp, Theme::Teal, Theme::RadiusLarge)->SetRaycastTarget(true);
    GameObject* message = UiKit::Node(*levelUp, "Message");
    message->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -120}, {480, 110});
    popup->levelUpText = UiKit::Label(*message, "Text", "", Theme::BodySize, Theme::OnDark);
    popup->levelUpText->SetFontStyle(engine::FontStyle::Bold);
    levelUp->SetActive(false);
    popup->contentPanels = {normal, levelUp};

    GameObject* date = UiKit::Node(*window, "Date");
    date->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -25}, {320, 160});
    popup->dateBlock = date->rectTransform();
    GameObject* year = UiKit::Node(*date, "Year");
    year->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, 0}, {320, 124});
    popup->dateTexts[0] = UiKit::Label(*year, "Text", "", Theme::TitleSize, Theme::OnDark);
    popup->dateTexts[0]->SetFontStyle(engine::FontStyle::Bold);
    GameObject* month = UiKit::Node(*date, "Month");
    month->rectTransform()->Place({0.5f, 0}, {0.5f, 0}, {0, 0}, {320, 36});
    popup->dateTexts[1] = UiKit::Label(*month, "Text", "", Theme::BodySize, Theme::OnDark);

    GameObject* remaining = UiKit::Node(*window, "Remaining");
    remaining->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {125.5f, 120}, {220, 44});
    popup->remainingText = remaining->AddComponent<engine::Text>();
    popup->remainingText->SetFontSize(Theme::SmallSize);
    popup->remainingText->SetColor(Theme::OnDark);
    popup->remainingText->SetAlignment(engine::TextAnchor::MiddleRight);
    popup->remainingText->SetRaycastTarget(false);

    for (GameObject* content : {normal, levelUp}) {
        GameObject* hint = UiKit::Node(*content, "Hint");
        hint->rectTransform()->Place({0.5f, 0}, {0.5f, 0}, {0, 14}, {440, 28});
        LocalisedText::Attach(UiKit::Label(*hint, "Text", "", Theme::SmallSize, Theme::OnDark),
                              CompanyLevelPopup::LevelTablePrefix, "close_hint");
    }
    return root;
}

}  // namespace

void CompanyLevelPopup::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildLevelPopup); }
