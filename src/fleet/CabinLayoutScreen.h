#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "fleet/CabinPlan.h"
#include "fleet/HoldRepeat.h"
#include "state/TextTable.h"
#include "ui/PanelBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
class Transform;
}  // namespace engine

// The cabin of one aircraft type divided among first class (at the front),
// business and economy (at the back) by two boundaries on a bar, with the
// seats, the comfort, the cost and a plan of seat icons following every
// change. It lays out the cabin of aircraft to be bought (then the options
// screen follows) or leased (then the order panel), or refits aircraft the
// player owns: the selected one, or every due aircraft of a type. Each class
// is set up in the seat class panel inside it.
class CabinLayoutScreen : public PanelBase {
public:
    static constexpr std::string_view PrefabPath = "fleet/CabinLayoutScreen";
    static constexpr std::string_view TablePrefix = "Cabin";
    static constexpr std::string_view AircraftDetailPath = "fleet/AircraftDetailScreen";
    static constexpr std::string_view FleetListPath = "fleet/FleetListScreen";
    static constexpr std::string_view HoldRoutine = "HoldRepeat";
    static constexpr int HelpTopic = 9;
    static constexpr int IconsPerClass = 20;
    // The tutorial step that a purchase's confirm completes.
    static constexpr float BarWidth = 900;
    static constexpr float DividerWidth = 12;

    TextTable textTable;
    engine::GameObject* seatClassPanel = nullptr;
    engine::Text* captionA = nullptr;
    engine::Text* typeNameText = nullptr;
    engine::Text* captionB = nullptr;
    engine::Text* totalSeatsText = nullptr;
    std::array<engine::Text*, 3> classSeatTexts{};
    engine::Text* captionC = nullptr;
    engine::Text* comfortText = nullptr;
    engine::Text* costText = nullptr;
    engine::Text* confirmCaption = nullptr;
    engine::Button* lockedButtonA = nullptr;
    engine::Button* lockedButtonB = nullptr;
    std::array<engine::GameObject*, 3> classGroups{};
    std::array<engine::GameObject*, 3> classSeatMarks{};
    engine::Button* minusButton = nullptr;
    engine::Button* plusButton = nullptr;
    engine::Button* firstHandle = nullptr;
    engine::Button* secondHandle = nullptr;
    std::array<engine::Transform*, 3> classMarkers{};
    engine::Slider* firstBoundary = nullptr;
    engine::Slider* secondBoundary = nullptr;
    engine::RectTransform* divider = nullptr;
    std::array<engine::Transform*, 3> rowParents{};
    std::array<std::array<engine::Transform*, IconsPerClass>, 3> seatIcons{};
    int32_t selectedBoundary = 0;
    float barWidth = 0;
    float usableFraction = 1;
    float dividerWidth = 0;
    float gap = 0;
    bool ready = false;
    HoldRepeat hold;
    std::array<float, 3> seatSpacing{};
    std::array<float, 3> rowEnd{};
    std::array<float, 3> rowStart{};
    int32_t applyMode = 0;

    void Start() override;
    void Update() override;
    void OnSliderChanged(int which);
    void OnStepperUp();
    void OpenSeatClass(int seatClass);
    void OnConfirm();
    void OnBack();
    void OnCancel();
    void OnHelp();
    void OnMessageYes() override;
    void OnMessageClosed() override;
    void Refresh();
    void Apply();

    CabinPlan::Boundaries Boundaries() const;
    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    void BuildSeatIcons();
    void PlaceSeatIcons();
    void LayoutRows();
    void PlaceMarkers();
    void CheckPress();
    void CheckRelease();
    void ShowSelectedHandle();
    void StepSlider();
    engine::Coroutine HoldRepeatRoutine();
    void RefreshStepperLooks();
    void SelectBoundary(int which);
    void Leave();
};
