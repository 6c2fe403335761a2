#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Coroutine.h"
#include "fleet/FlippingCard.h"
#include "state/TextTable.h"
#include "ui/ScreenBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

// One card of the lease shop: a type's name, picture and classes, its deposit
// and monthly rate on the front; its seats, range, fuel efficiency, speed and
// comfort on the back.
class AircraftTypeBrowser : public FlippingCard {
public:
    static constexpr std::string_view PrefabPath = "fleet/AircraftTypeBrowser";
    static constexpr float Width = 280;
    static constexpr float Height = 300;

    engine::Text* nameText = nullptr;
    engine::Image* picture = nullptr;
    engine::GameObject* longRangeMark = nullptr;
    engine::GameObject* classMarks[3] = {};
    engine::Button* chooseButton = nullptr;
    engine::Text* captionA = nullptr;
    engine::Text* nameTextB = nullptr;
    engine::GameObject* classMarksB[3] = {};
    engine::Button* chooseButtonB = nullptr;
    engine::Text* captionB = nullptr;
    engine::Text* seatsText = nullptr;
    engine::Text* rangeText = nullptr;
    engine::Text* fuelText = nullptr;
    engine::Text* speedText = nullptr;
    engine::Text* comfortText = nullptr;
    engine::Text* depositCaption = nullptr;
    engine::Text* depositText = nullptr;
    engine::Text* monthlyCaption = nullptr;
    engine::Text* monthlyText = nullptr;

    // Shows the type's figures, front face up.
    void ShowType(int typeIndex, const TextTable& texts);

    static void RegisterPrefab();
};

// The lease shop: every leasable type on sale this month as a card, four to a
// row. Choosing a card checks the deposit, the 30 % lease rule and the fleet,
// sets the order up and opens the cabin editor (a freighter, which has no
// cabin to lay out, goes straight to the order panel).
class AircraftShopScreen : public ScreenBase {
public:
    static constexpr std::string_view PrefabPath = "fleet/AircraftShopScreen";
    static constexpr std::string_view TablePrefix = "AircraftShop";
    static constexpr int HelpTopic = 8;
    static constexpr int CardsPerRow = 4;
    static constexpr float CardSeconds = 0.12f;

    engine::RectTransform* content = nullptr;
    engine::Text* titleText = nullptr;
    TextTable textTable;
    std::vector<engine::Transform*> cards;
    std::vector<int32_t> typeList;
    int32_t rowHeight = 0;

    void Start() override;
    void BuildRows();
    void FillRows();
    engine::Coroutine ShowRowsOneByOne();
    void OnTypeChosen(engine::GameObject& card);
    void PrepareOrder();
    void OnHelpButton();
    void OnCloseButton();

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;
};
