#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/EventSystem.h"
#include "engine/Random.h"
#include "scenes3d/landing/LandingStage.h"
#include "state/TextTable.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Slider;
class Text;
}  // namespace engine
class EngineAudio;
class GameManager;
class LandingSession;

// The landing game's screen: the flight drawn over its world, the
// instruments (compass and runway pointer, horizon, climb needle, the speed
// and altitude tapes, timer, wind, the guidance boxes) and the controls
// (throttle, flaps, brake, the gear lever swiped by a drag), the pause and
// the result panel. The tilt comes from the arrow keys, W A S D or the
// right-dragged mouse; + and - move the throttle; Space held is reverse
// thrust; Escape pauses. Leaving goes back to the world and the HUD.
class LandingGameScreen : public engine::Behaviour {
public:
    static constexpr std::string_view PrefabPath = "scenes3d/LandingGame";
    static constexpr std::string_view TablePrefix = "LandingGame";

    struct Tape {
        engine::GameObject* box = nullptr;
        std::array<engine::Text*, 15> labels{};
        engine::Text* readout = nullptr;
    };

    Tape speedTape, altitudeTape;
    engine::Text* heading = nullptr;
    engine::RectTransform* compassCard = nullptr;
    engine::RectTransform* runwayPointer = nullptr;
    engine::RectTransform* horizon = nullptr;
    engine::Text* bank = nullptr;
    engine::RectTransform* climbNeedle = nullptr;
    engine::Text* timer = nullptr;
    engine::Text* windText = nullptr;
    engine::GameObject* speedWarning = nullptr;
    engine::GameObject* altitudeWarning = nullptr;
    engine::Text* speedWarningText = nullptr;
    engine::Text* altitudeWarningText = nullptr;
    engine::Slider* throttleSlider = nullptr;
    engine::Slider* brakeSlider = nullptr;
    engine::Button* flapsButton = nullptr;
    engine::Button* pauseButton = nullptr;
    engine::Button* calibrateButton = nullptr;
    engine::Button* shortFinalButton = nullptr;
    engine::GameObject* gearLever = nullptr;
    engine::RectTransform* gearHandle = nullptr;
    engine::Text* gearState = nullptr;
    engine::Text* hint = nullptr;
    engine::GameObject* pausePanel = nullptr;
    engine::GameObject* resultPanel = nullptr;
    engine::Text* resultTitle = nullptr;
    engine::Text* resultReason = nullptr;
    engine::Text* resultIndicator = nullptr;

    LandingGameScreen();
    ~LandingGameScreen() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // The controls, as their buttons and keys work them.
    void OnFlaps();
    void OnCalibrate();
    void OnShortFinal();
    void OnSwipe();
    void TogglePause();
    void OnExit();

    LandingSession* session() const { return session_.get(); }
    static void RegisterPrefab();

private:
    void Refresh();
    void ShowResult(int code);
    void PlaceAircraft();

    GameManager* manager = nullptr;
    engine::SystemRandom random_;
    std::unique_ptr<LandingSession> session_;
    LandingStage stage_;
    TextTable texts_;
    EngineAudio* audio_ = nullptr;
    bool resultShown_ = false;
};

// The gear lever's face: a drag across it is a swipe.
class GearLeverSwipe : public engine::Behaviour, public engine::PointerHandler {
public:
    static constexpr float SwipePixels = 15;
    LandingGameScreen* screen = nullptr;
    bool HandlesPress() const override { return true; }
    void OnPointerDown(engine::PointerEventData& e) override { pressPosition_ = e.position; }
    void OnPointerUp(engine::PointerEventData& e) override;

private:
    engine::Vector2 pressPosition_;
};
