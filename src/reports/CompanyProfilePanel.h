#pragma once

#include <array>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Coroutine.h"
#include "engine/Handle.h"
#include "reports/PeriodEndRoll.h"
#include "state/TextTable.h"
#include "ui/ScreenPaths.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class GameManager;

// The presentation of the player's company that ends the game period: the
// HUD and the status bar slide away, a header shows the company's emblem,
// name, cash, value and rank; on request an aircraft of the fleet turns below
// it in the company's livery, and the view behind turns to the home airport
// under a veil while every route of the company rolls up like closing titles.
// Closing brings the HUD back with its menus disabled: the period is over, and
// the status bar's menu leads back to the title.
class CompanyProfilePanel : public engine::Behaviour {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::PeriodEnd;
    static constexpr std::string_view TablePrefix = "PeriodEnd";
    static constexpr std::string_view RowPrefix = "Row";
    static constexpr std::string_view RollRoutine = "Roll";
    // The model view that shows the selected aircraft of the viewed fleet, and the message that shows it.
    static constexpr std::string_view ModelViewPath = "scenes3d/AircraftModelView";
    static constexpr std::string_view ModelShowMessage = "Show";
    static constexpr int SortingOrder = 95;
    // The width the interface is laid out for; the screen's height in those units follows.
    static constexpr float ReferenceWidth = 1280;
    static constexpr float RowHeight = 40;
    static constexpr float StepSeconds = 0.02f;
    static constexpr float FadeStep = 0.02f;
    static constexpr float VeilAlpha = 0.8f;

    float scrollStep = 3.0f;  // units a roll step

    GameManager* manager = nullptr;
    engine::Image* overlay = nullptr;
    engine::RectTransform* content = nullptr;
    engine::RectTransform* header = nullptr;
    engine::GameObject* rollLayer = nullptr;
    engine::Image* logoImage = nullptr;
    engine::GameObject* modelHolder = nullptr;  // the aircraft's frame; gone once the roll begins
    engine::Handle<engine::GameObject> model;
    engine::Text* titleLabel = nullptr;
    engine::Text* nameLabel = nullptr;
    engine::Text* cashLabel = nullptr;
    engine::Text* valueLabel = nullptr;
    engine::Text* rankLabel = nullptr;
    engine::Text* rollCaption = nullptr;
    engine::Text* closeCaption = nullptr;
    engine::Text* modelCaption = nullptr;
    engine::Button* rollButton = nullptr;
    engine::Button* modelButton = nullptr;
    std::array<engine::Text*, PeriodEndRoll::PoolSize> rows{};

    float screenHeightUnits = 0;
    float contentHeight = 0;
    int rowPitch = 0;
    int rowLimit = 0;
    int firstRow = 0;
    bool rolling = false;
    bool fadeDone = false;

    void Start() override;
    // The first aircraft of the fleet, turning in the holder; nothing without an aircraft.
    void BuildModel();
    void RemoveModelHolder();
    // The roll: the veil, the home airport behind it, the routes scrolling up.
    void BeginRoll();
    void Close();
    // The pool's rows at their routes' places, each with its route's line or hidden past the last.
    void UpdateRows();

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    engine::Coroutine Roll();
    void ShowHeader();
    TextTable texts_;
};
