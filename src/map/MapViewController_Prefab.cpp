// The month-transition window's prefab: the heading dropping in from the top,
// the player's airline from the left, last month's money from the right, the
// page buttons from the bottom, and the second page with the rivals.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "map/MapViewController.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/MonthResult.h"
#include "state/NumberFormat.h"
#include "state/SoundIds.h"
#include "ui/ScreenBase.h"
#include "ui/ScreenPaths.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Text;
using engine::TextAnchor;
using engine::Vector2;

namespace {

constexpr int SortingOrder = 40;
constexpr std::string_view TablePrefix = "MonthView";
constexpr Vector2 SideSize{400, 230};
constexpr Vector2 HeadingSize{680, 96};
constexpr Vector2 ButtonBarSize{520, 88};
constexpr float SideInX = 40;
constexpr float SideOutX = 460;
constexpr float DropInY = 24;
// The heading drops in below the status bar.
constexpr float HeadingInY = 80;
constexpr float DropOutY = 140;

// The figures of the window's pages, read when it opens: right after the month turn.
// A plate's two columns: the names on the left, the figures on the right.
struct Columns {
    Text* names = nullptr;
    Text* figures = nullptr;
    void Set(const std::string& names, const std::string& values) const {
        if (this->names) this->names->SetText(names);
        if (figures) figures->SetText(values);
    }
};

class MonthViewFigures : public engine::Behaviour {
public:
    // The method the news strip calls on its opener when it closes.
    static constexpr std::string_view RefreshMessage = "Refresh";
    Text* heading = nullptr;
    Columns airline, money, rivals;
    Text* newsLine = nullptr;
    TextTable texts;

    // The world news not read yet; the strip marks them read.
    void ShowNewsToRead() {
        const GameManager* gm = GameManager::instance();
        if (!gm || !newsLine) return;
        newsLine->SetText(gm->eventUnread > 0 ? TextTable::Insert(texts.Get("news_to_read"), {std::to_string(gm->eventUnread)})
                                              : texts.Get("all_read"));
    }
    void ReadNews() {
        if (GameManager* gm = GameManager::instance()) gm->PlaySound(SoundId::Select);
        if (GameObject* strip = ScreenBase::OpenScreenIfBuilt(ScreenPaths::NewsCarousel))
            strip->SendMessage("SetOpener", engine::MessageArg(transform()),
                               engine::SendMessageOptions::DontRequireReceiver);
    }
    const engine::MessageTable& Messages() const override {
        static const engine::MessageTable table = engine::MessageTable::For<MonthViewFigures>()
                                                      .On(std::string(RefreshMessage), &MonthViewFigures::ShowNewsToRead);
        return table;
    }

    void Start() override {
        const GameManager* gm = GameManager::instance();
        if (!gm) return;
        const int month = gm->currentMonth;
        if (heading)
            heading->SetText(TextTable::Insert(texts.Get("date"), {std::to_string(month / 12 + 1960), std::to_string(month % 12 + 1)}));
        const auto& player = gm->companies[GameConstants::PlayerCompany];
        airline.Set(Lines({"cash", "routes", "passengers"}),
                    fmt::format("{}\n{}\n{}", NumberFormat::FormatMoney(gm->companyMoney[GameConstants::PlayerCompany]),
                                NumberFormat::FormatInt(gm->RouteTableSize(GameConstants::PlayerCompany)),
                                NumberFormat::FormatInt(player.passengerHistory[0])));
        {
            // The whole statement: the result is what the month added to the cash.
            const MonthResult month = MonthResult::Of(player);
            money.Set(Lines({"income", "costs", "result"}), fmt::format("{}\n{}\n{}", NumberFormat::FormatMoney(month.income),
                                                          NumberFormat::FormatMoney(month.costs + month.profitTax),
                                                          NumberFormat::FormatMoney(month.result)));
        }
        {
            int inPlay = 0, mostRoutes = 0;
            for (int c = 1; c < std::min<int>(gm->companyCount, GameConstants::CompanyCapacity); ++c)
                if (gm->CompanyActive(c)) {
                    ++inPlay;
                    mostRoutes = std::max(mostRoutes, gm->RouteTableSize(c));
                }
            rivals.Set(Lines({"rivals_in_play", "most_routes"}), fmt::format("{}\n{}", inPlay, mostRoutes));
        }
        ShowNewsToRead();
    }

private:
    // The texts of the keys, one a line.
    std::string Lines(std::initializer_list<std::string_view> keys) const {
        std::string lines;
        for (const std::string_view key : keys) lines += (lines.empty() ? "" : "\n") + texts.Get(key);
        return lines;
    }
};

GameObject* Anchor(GameObject& root, const std::string& name, Vector2 anchor, Vector2 position) {
    GameObject* a = UiKit::Node(root, name);
    a->rectTransform()->Place(anchor, anchor, position, {1, 1});
    return a;
}

// A plate of the window with its heading and a two-column body.
Columns Plate(GameObject& plate, const std::string& heading, Vector2 size) {
    UiKit::Face(plate, Theme::Plate, Theme::RadiusLarge);
    GameObject* title = UiKit::Node(plate, "Heading");
    title->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -Theme::Margin}, {size.x - 2 * Theme::Margin, 48});
    UiKit::Label(*title, "Text", heading, Theme::ButtonSize, Theme::Yellow)->SetFontStyle(engine::FontStyle::Bold);
    GameObject* body = UiKit::Node(plate, "Body");
    body->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -Theme::Margin - 64},
                                 {size.x - 2 * Theme::Margin, size.y - 2 * Theme::Margin - 64});
    Columns columns{UiKit::Label(*body, "Names", "", Theme::BodySize, Theme::OnDark, TextAnchor::UpperLeft),
                    UiKit::Label(*body, "Figures", "", Theme::BodySize, Theme::OnDark, TextAnchor::UpperRight)};
    columns.names->SetLineSpacing(1.4f);
    columns.figures->SetLineSpacing(1.4f);
    columns.figures->SetFontStyle(engine::FontStyle::Bold);
    return columns;
}

GameObject* BuildWindow() {
    GameObject* root = GameObject::CreateUI("MapViewController");
    root->AddComponent<engine::Canvas>()->SetSortingOrder(SortingOrder);
    auto* view = root->AddComponent<MapViewController>();
    auto* figures = root->AddComponent<MonthViewFigures>();
    figures->texts = ScreenTexts::ForGame(TablePrefix);
    const TextTable& texts = figures->texts;

    // Anchors: 0 out of sight, 1 shown.
    view->sidePanelAAnchors = {Anchor(*root, "SideAOut", {0, 0.5f}, {-SideOutX, 0})->handle(),
                               Anchor(*root, "SideAIn", {0, 0.5f}, {SideInX, 0})->handle()};
    GameObject* sideBIn = Anchor(*root, "SideBIn", {1, 0.5f}, {-SideInX, 0});
    view->sidePanelBAnchors = {Anchor(*root, "SideBOut", {1, 0.5f}, {SideOutX, 0})->handle(), sideBIn->handle(),
                               sideBIn->handle()};
    view->dropPanelAAnchors = {Anchor(*root, "DropAOut", {0.5f, 1}, {0, DropOutY})->handle(),
                               Anchor(*root, "DropAIn", {0.5f, 1}, {0, -HeadingInY})->handle()};
    view->dropPanelBAnchors = {Anchor(*root, "DropBOut", {0.5f, 0}, {0, -DropOutY})->handle(),
                               Anchor(*root, "DropBIn", {0.5f, 0}, {0, DropInY})->handle()};

    GameObject* dropA = UiKit::Node(*root, "DropPanelA");
    dropA->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, DropOutY}, HeadingSize);
    UiKit::Face(*dropA, Theme::Plate, Theme::RadiusLarge);
    figures->heading = UiKit::Label(*dropA, "Text", "", Theme::HeadingSize, Theme::OnDark);
    figures->heading->SetFontStyle(engine::FontStyle::Bold);

    GameObject* sideA = UiKit::Node(*root, "SidePanelA");
    sideA->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {-SideOutX, 0}, SideSize);
    figures->airline = Plate(*sideA, texts.Get("your_airline"), SideSize);

    GameObject* sideB = UiKit::Node(*root, "SidePanelB");
    sideB->rectTransform()->Place({1, 0.5f}, {1, 0.5f}, {SideOutX, 0}, SideSize);
    figures->money = Plate(*sideB, texts.Get("last_month"), SideSize);

    GameObject* dropB = UiKit::Node(*root, "DropPanelB");
    dropB->rectTransform()->Place({0.5f, 0}, {0.5f, 0}, {0, -DropOutY}, ButtonBarSize);
    UiKit::Face(*dropB, Theme::Plate, Theme::RadiusLarge);
    engine::Button* back = UiKit::Secondary(*dropB, "BackButton", texts.Get("back"), Theme::ButtonSize);
    back->gameObject().rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {Theme::Margin, 0}, {200, Theme::ButtonHeight});
    back->gameObject().SetActive(false);
    engine::Button* next = UiKit::ColouredButton(*dropB, "NextButton", texts.Get("next"), Theme::ButtonSize, Theme::SkyBlue);
    next->gameObject().rectTransform()->Place({1, 0.5f}, {1, 0.5f}, {-Theme::Margin, 0}, {200, Theme::ButtonHeight});
    back->onClick.AddListener(*view, [view] { view->PreviousPage(); });
    next->onClick.AddListener(*view, [view] { view->FinishMonthView(); });
    view->backButton = back->handle<engine::Button>();

    GameObject* extra = UiKit::Node(*root, "FirstPageExtra");
    extra->rectTransform()->Place({0.5f, 0}, {0.5f, 0}, {0, DropInY + ButtonBarSize.y + Theme::Gap}, {240, 36});
    UiKit::Face(*extra, Theme::Shade, Theme::RadiusSmall);
    UiKit::Label(*extra, "Text", texts.Get("page"), Theme::SmallSize, Theme::OnDark);

    constexpr Vector2 secondSize{600, 190};
    GameObject* second = UiKit::Node(*root, "SecondPagePanel");
    second->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, secondSize);
    figures->rivals = Plate(*second, texts.Get("other_airlines"), secondSize);
    // Below the plate: the world news of the month, and the way to read them.
    GameObject* news = UiKit::Node(*second, "NewsLine");
    news->rectTransform()->Place({0.5f, 0}, {0.5f, 1}, {0, -Theme::Gap}, {secondSize.x, 80});
    UiKit::Face(*news, Theme::Plate, Theme::RadiusLarge);
    GameObject* newsText = UiKit::Node(*news, "Text");
    newsText->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {Theme::Margin, 0}, {330, 48});
    figures->newsLine = UiKit::Label(*newsText, "Text", "", Theme::BodySize, Theme::OnDark, TextAnchor::MiddleLeft);
    figures->newsLine->SetFontStyle(engine::FontStyle::Bold);
    engine::Button* read = UiKit::ColouredButton(*news, "ReadButton", texts.Get("read_news"), Theme::BodySize, Theme::SkyBlue);
    read->gameObject().rectTransform()->Place({1, 0.5f}, {1, 0.5f}, {-Theme::Margin, 0}, {210, Theme::ButtonHeight});
    read->onClick.AddListener(*figures, [figures] { figures->ReadNews(); });
    second->SetActive(false);

    view->sidePanelA = sideA->handle();
    view->dropPanelA = dropA->handle();
    view->dropPanelB = dropB->handle();
    view->sidePanelB = sideB->handle();
    view->firstPageExtra = extra->handle();
    view->secondPagePanel = second->handle();
    return root;
}

}  // namespace

void MapViewController::RegisterPrefab() {
    engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildWindow);
}
