#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {

// A small state machine for a panel's motions, built in code by its prefab:
// states with an action on entry (usually a tween), and transitions taken on
// named triggers or on a bool parameter's value. A trigger stays set until a
// transition of the current state uses it or it is reset; a bool stays as it
// was set (false until then); transitions are taken late in the frame, while
// the animator is enabled. The first state added is where it starts.
class Animator : public Behaviour {
public:
    Animator& AddState(std::string name, std::function<void()> onEnter = {});
    // `from` "*" means any state.
    Animator& AddTransition(std::string from, std::string to, std::string trigger);
    // Taken while the bool parameter has that value.
    Animator& AddBoolTransition(std::string from, std::string to, std::string parameter, bool value);

    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool IsTriggerSet(std::string_view trigger) const;
    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;
    const std::string& currentState() const { return current_; }

    void LateUpdate() override;

private:
    struct State {
        std::string name;
        std::function<void()> onEnter;
    };
    struct Transition {
        std::string from, to, trigger;
        bool onBool = false, value = false;  // on a bool parameter: `trigger` names it
    };
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::set<std::string, std::less<>> triggers_;
    std::set<std::string, std::less<>> trueBools_;
    std::string current_;
};

}  // namespace engine
