#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/Handle.h"
#include "fleet/FlippingCard.h"
#include "state/TextTable.h"
#include "ui/PanelBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

// A row of the purchase screen's group list: its plain and its highlighted face.
class PurchaseGroupRow : public engine::Behaviour {
public:
    std::array<engine::GameObject*, 2> images{};
    engine::Button* button = nullptr;
    engine::Text* label = nullptr;
    void SetHighlighted(bool on);
};

// A series tab of the purchase screen.
class PurchaseSeriesTab : public engine::Behaviour {
public:
    std::array<engine::GameObject*, 2> images{};
    engine::Text* label = nullptr;
    engine::Button* button = nullptr;
    void SetHighlighted(bool on);
    void SetLabel(const std::string& text);
};

// A card of the purchase screen: name, price, picture and classes on the
// front; seats, range, fuel efficiency, speed and comfort on the back.
class PurchaseTypeCard : public FlippingCard {
public:
    static constexpr float Width = 270;
    static constexpr float Height = 300;
    // The tutorial's flip at this step moves it on and frees the choose button.

    engine::Text* nameText = nullptr;
    engine::Text* priceText = nullptr;
    engine::Image* picture = nullptr;
    engine::GameObject* longRangeMark = nullptr;
    engine::Button* chooseButton = nullptr;
    engine::GameObject* classMarks[3] = {};
    engine::Text* nameTextB = nullptr;
    engine::Text* priceTextB = nullptr;
    engine::GameObject* classMarksB[3] = {};
    engine::Text* kindText = nullptr;
    engine::Text* seatsText = nullptr;
    engine::Text* rangeText = nullptr;
    engine::Text* fuelText = nullptr;
    engine::Text* speedText = nullptr;
    engine::Text* comfortText = nullptr;
    engine::Button* chooseButtonB = nullptr;
    std::array<engine::Button*, 2> faceButtons{};

    void Flip() override;
    void ShowType(int typeIndex, const TextTable& texts);
};

// The panel a chosen card opens: the type's figures, the frame of its model
// view, and the buy button.
class PurchaseDetailPanel : public engine::Behaviour {
public:
    static constexpr std::string_view PrefabPath = "fleet/PurchaseDetailPanel";
    engine::Text* nameText = nullptr;
    engine::Text* priceText = nullptr;
    engine::Text* figuresText = nullptr;
    engine::Button* buyButton = nullptr;
    engine::Button* closeButton = nullptr;
    engine::GameObject* modelFrame = nullptr;
    void ShowType(const GameManager& gm, int typeIndex, const TextTable& texts, const TextTable& cardTexts);
};

// The aircraft types on sale this month, by group (a maker) and series, up to
// twelve cards to a page. A chosen card opens the detail panel, whose buy
// button checks the money and the fleet, sets the order up and opens the
// cabin editor (the options screen for a freighter).
class AircraftPurchaseScreen : public PanelBase {
public:
    static constexpr std::string_view PrefabPath = "fleet/AircraftPurchaseScreen";
    static constexpr std::string_view TablePrefix = "AircraftPurchase";
    static constexpr int HelpTopic = 7;
    static constexpr int CardCount = 12;
    static constexpr int TabCount = 10;
    static constexpr int CardsPerRow = 3;
    static constexpr float CardSeconds = 0.12f;

    engine::RectTransform* groupContent = nullptr;
    engine::RectTransform* cardContent = nullptr;
    engine::GameObject* tabParent = nullptr;
    engine::Text* titleText = nullptr;
    engine::GameObject* detailBackdrop = nullptr;
    engine::Button* tutorialLockedButton = nullptr;
    engine::Button* pageBackButton = nullptr;
    engine::Button* pageForwardButton = nullptr;
    engine::Text* pageText = nullptr;
    PurchaseDetailPanel* detailPanel = nullptr;
    engine::Handle<engine::GameObject> detailObject;
    TextTable textTable;
    TextTable cardTexts;
    std::vector<engine::Transform*> groupRows;
    int32_t groupRowHeight = 0;
    std::vector<int32_t> groups;
    std::array<int32_t, 13> groupCounts{};
    std::vector<int32_t> seriesList;
    std::array<PurchaseSeriesTab*, TabCount> tabs{};
    std::vector<engine::Transform*> cards;
    int32_t cardRowHeight = 0;
    int32_t shownCount = 0;
    int32_t selectedGroup = 0;
    int32_t selectedSeries = 0;
    // The page of cards when a series has more types on sale than cards.
    int32_t page = 0;
    bool firstShowDone = false;

    void Start() override;
    void OnDestroy() override;
    void FindInitialSelection();
    engine::Coroutine BuildAfterFrame();
    void BuildGroupRows();
    void LayoutGroupRows();
    void BuildTabs();
    void BuildCards();
    void OnGroupClicked(int group);
    void SelectGroup();
    void BuildSeriesTabs();
    void OnTabClicked(int series);
    void HighlightTabs();
    void ShowTypesOfSeries();
    void OnPageButton(int step);
    engine::Coroutine ShowCardsOneByOne();
    void OnCardChosen(engine::GameObject& card);
    void OnDetailCloseButton();
    void OnBuyButton();
    void PrepareOrder();
    void Close();
    void OnCloseButton();
    void OnHelpButton();

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;
};
