#pragma once

#include "engine/Behaviour.h"
#include "engine/Coroutine.h"

// Stands in for the month-transition window over the map until that window is
// built: after a month end it hides the HUD's parts for a moment, while the
// status bar counts to the new figures, and then does what the window does
// when the player closes it (the view back on the player's airline, the
// globe's routes redrawn, the next company-level window, the month report,
// the money figures, the map unlocked). Registered under the window's prefab
// path, which the window takes over.
class MonthTransitionStandIn : public engine::Behaviour {
public:
    static constexpr float Seconds = 1.0f;
    // The tutorial steps that wait for the end of a month transition.
    static constexpr int FirstTutorialStep = 31;
    static constexpr int LastTutorialStep = 32;

    void Start() override;
    // What the window does on its closing press.
    void Finish();

    static void RegisterPrefab();

private:
    engine::Coroutine Run();
    bool finished_ = false;
};
