#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "state/TextTable.h"
#include "state/TutorialSteps.h"
#include "ui/PanelBase.h"
#include "ui/ScreenPaths.h"
#include "ui/TutorialTarget.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

// The guide through a new game's first month (registry slot 12): a text box
// with a picture, a pointer on what to press, the HUD buttons each step
// needs, and an opening panel that offers it or leaves it. The step lives in
// the world (GameManager::tutorialStep); the screens move it on through
// TutorialHooks and this shows the step the world holds. A step is shown as
// all the steps up to it leave the screen, so that a tutorial opened again
// (after a scene visit) looks as it did.
class Tutorial : public PanelBase, public TutorialTarget {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::Tutorial;
    // Its texts: this prefix and the language index; a step text is the key
    // "step_" and its number.
    static constexpr std::string_view TablePrefix = "Tutorial";
    // The ring's picture, drawn to the size of what it surrounds.
    static constexpr std::string_view PointerSprite = "ui/TutorialPointer";
    // Over the screens and the dialogs it points into, under the HUD's
    // waiting panel and the message windows.
    static constexpr int SortingOrder = 800;
    // The message to the globe that gives back the two buttons of its pick
    // panel the tutorial keeps off.
    static constexpr std::string_view GlobeUnlockMessage = "UnlockTutorialButtons";

    TextTable labelTable;
    engine::RectTransform* hintPanel = nullptr;
    engine::Image* picture = nullptr;
    engine::Text* stepText = nullptr;
    engine::Button* nextButton = nullptr;
    engine::GameObject* introPanel = nullptr;
    // The opening panel's title and its two choices, shown until the player
    // takes one: begin (or go on with) the tutorial, or play without it.
    engine::Text* introTitle = nullptr;
    engine::GameObject* introChoices = nullptr;
    engine::RectTransform* pointer = nullptr;
    // The inserted texts of steps 8 on, chosen by the aircraft the purchase screen suggests.
    std::array<std::string, 3> textArgs{};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    const engine::MessageTable& Messages() const override;

    // The tutorial's own next button.
    void Advance();
    // Shows the step the world holds; nothing outside 0 to 34.
    void ShowStep();
    // The opening panel's choice to go on: the panel goes and the step shows.
    void ResumeStep();
    void SetHintVisible(bool show);
    void PlaceHintTop();
    void PlaceHintBottom();
    void SetStepText(int text);
    void SetPicture(int number);
    int GetHintObject() const override;
    // The question whether to leave (message 96); Yes ends the tutorial.
    void AskQuit();
    void OnMessageYes() override;
    void Quit();
    // Ends the tutorial: the HUD unlocked, the month window shown, this gone.
    void Finish();

    // The text of a step text, its arguments put in; the step's number when
    // the table has no text for it.
    std::string StepText(int text) const;
    // The object the shown step's pointer rings, when it is on screen, and
    // its path (empty for a step that places the ring by its position).
    engine::RectTransform* PointedObject() const;
    std::string PointedPath() const;

    static Tutorial* instance();
    static void RegisterPrefab();

private:
    int shownStep_ = -1;
    void ChooseTextSet();
    engine::Vector2 ringPixels_{};
    void FollowPointerTarget();
    void DrawRingToSize();
};
