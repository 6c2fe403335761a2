#pragma once

#include <string>
#include <string_view>

#include "actions/Action.h"
#include "company/LiveryScreen.h"

namespace engine {
class InputField;
}

// The last page of a new game: the airline's name, the livery of its
// aircraft and its emblem. Every part starts white and no emblem is chosen;
// the steppers repeat while held. Confirm checks the name and the emblem,
// stores the name (SetAirlineName) and tells the scene's interface root
// (SetupFinishedMessage), which starts the game.
class AirlineSetupScreen : public LiveryScreen {
public:
    static constexpr std::string_view PrefabPath = "company/AirlineSetupScreen";
    static constexpr std::string_view TablePrefix = "AirlineSetup";
    static constexpr std::string_view InterfaceRootTag = "InterfaceRoot";
    static constexpr std::string_view SetupFinishedMessage = "OnSetupFinished";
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

    // What refuses the setup: the name as SetAirlineName checks it, then no
    // emblem (EmblemMissing); OK when the game may start.
    static actions::Verdict ValidateSetup(const GameManager& gm, const std::string& name, bool logoChosen);

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;
};
