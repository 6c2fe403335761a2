#pragma once

#include <string>
#include <string_view>

#include "company/LiveryScreen.h"

namespace engine {
class InputField;
}

// The last page of a new game: the airline's name, the livery of its
// aircraft and its emblem. Every part starts white and no emblem is chosen;
// the steppers repeat while held. Confirm checks the name and the emblem,
// stores the name and tells the scene's interface root
// (SetupFinishedMessage), which starts the game.
class AirlineSetupScreen : public LiveryScreen {
public:
    static constexpr std::string_view PrefabPath = "company/AirlineSetupScreen";
    static constexpr std::string_view TablePrefix = "AirlineSetup";
    static constexpr std::string_view InterfaceRootTag = "InterfaceRoot";
    static constexpr std::string_view SetupFinishedMessage = "OnSetupFinished";
    static constexpr int EmptyNameMessage = 11;
    static constexpr int NoEmblemMessage = 16;
    static constexpr float FirstRepeatSeconds = 0.5f;
    static constexpr float RepeatSeconds = 0.05f;

    engine::InputField* nameField = nullptr;
    bool holding = false;
    float repeatInterval = FirstRepeatSeconds;
    int heldButton = -1;  // 0-2 minus of red, green, blue; 3-5 plus

    void Start() override;
    void Update() override;
    void OnStepperUp();
    engine::Coroutine HoldRepeat();
    void StepChannel();
    void OnNameEdited(const std::string& text);
    void Confirm();

    // A name may not hold a character of either separator (the empty name passes here).
    static bool IsNameAllowed(std::string_view name);
    // What refuses the setup: 11 no name, 152 a separator in it, 16 no emblem; 0 when it may start.
    static int ValidateSetup(std::string_view name, bool logoChosen);
    // Every livery part of company 0 white and no emblem.
    static void ResetPlayerLivery(GameManager& gm);

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;
};
