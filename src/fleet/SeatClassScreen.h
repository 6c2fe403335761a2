#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/Handle.h"
#include "fleet/HoldRepeat.h"
#include "state/TextTable.h"
#include "ui/ScreenBase.h"

namespace engine {
class Button;
class GameObject;
class Graphic;
class Image;
class Text;
class Transform;
}  // namespace engine

// The panel inside the cabin layout screen that sets up one seat class
// (GameManager::cabin.shownClass): its seat pitch, its service level and its
// cabin options, as far as the game year offers them. Every change goes into
// the cabin edit buffers at once and makes the cabin screen count again.
class SeatClassScreen : public ScreenBase {
public:
    // Sent to the cabin screen after every change, and when the panel closes.
    static constexpr std::string_view RefreshMessage = "Refresh";
    static constexpr std::string_view ClosedMessage = "OnSeatClassClosed";
    static constexpr std::string_view HoldRoutine = "HoldRepeat";
    static constexpr std::string_view SeatSpritePath = "fleet/seats/";

    TextTable textTable;
    engine::Text* classNameText = nullptr;
    engine::Image* classImage = nullptr;
    std::array<engine::GameObject*, 4> optionItems{};
    std::array<engine::Text*, 4> optionLabels{};
    std::array<engine::Graphic*, 4> optionGraphics{};
    engine::Button* sizeMinusButton = nullptr;
    engine::Button* sizePlusButton = nullptr;
    engine::Button* levelButtonA = nullptr;
    engine::Button* levelButtonB = nullptr;
    std::array<engine::Image*, 2> seatPictures{};
    engine::Image* classPicture = nullptr;
    engine::Text* captionA = nullptr;
    engine::Text* captionB = nullptr;
    engine::Text* captionC = nullptr;
    engine::Text* sizeText = nullptr;
    engine::Text* levelText = nullptr;
    engine::Text* captionD = nullptr;
    engine::Handle<engine::GameObject> cabinScreenObject;
    int32_t optionCount = 0;
    int32_t levelCount = 1;
    HoldRepeat hold;
    std::array<engine::Transform*, 2> pictureTransforms{};
    float pictureStep = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnStepperUp();
    void CycleLevel(bool forward);
    void ToggleOption(int option);
    void Close();
    void ShowClass();
    void Refresh();
    void StepSize();

    // Builds the panel as a child of the cabin screen's sheet.
    static engine::GameObject* Build(engine::GameObject& sheet);
    // The picture of a seat of the class at a service level (drawn once, then kept).
    static std::string SeatSprite(int seatClass, int level);
    static void RegisterSprites();
    const engine::MessageTable& Messages() const override;

private:
    engine::Coroutine HoldRepeatRoutine();
};
