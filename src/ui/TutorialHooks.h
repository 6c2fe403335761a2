#pragma once

#include <cstdint>
#include <string_view>

#include "state/TutorialSteps.h"

class GameManager;

// The one way a screen tells the tutorial what the player did. The step table
// (state/TutorialSteps) decides whether the current step waits for it; when it
// does, the step moves on and the tutorial in GlobalRegistry::tutorial shows
// the new one. A screen never looks at the step number itself.
class TutorialHooks {
public:
    // Sent to the tutorial object: show the step the world now holds.
    static constexpr std::string_view ShowStepMessage = "ShowStep";

    // Reports the event (a closed message window with its id); true when it
    // moved the tutorial on. Nothing without a manager or a running tutorial.
    static bool OnEvent(GameManager* gm, TutorialEvent event, int32_t messageId = -1);

    // Whether the current step waits for the event: the screen is where the
    // tutorial has led the player (and may restrict itself to what it asks).
    static bool Waits(const GameManager* gm, TutorialEvent event);
    // Whether the control can be used: always outside the tutorial.
    static bool Usable(const GameManager* gm, TutorialLock lock);
};
