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
// named triggers. A trigger stays set until a transition of the current state
// uses it or it is reset; transitions are taken late in the frame, while the
// animator is enabled. The first state added is where it starts.
class Animator : public Behaviour {
public:
    Animator& AddState(std::string name, std::function<void()> onEnter = {});
    // `from` "*" means any state.
    Animator& AddTransition(std::string from, std::string to, std::string trigger);

    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool IsTriggerSet(std::string_view trigger) const;
    const std::string& currentState() const { return current_; }

    void LateUpdate() override;

private:
    struct State {
        std::string name;
        std::function<void()> onEnter;
    };
    struct Transition {
        std::string from, to, trigger;
    };
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::set<std::string, std::less<>> triggers_;
    std::string current_;
};

}  // namespace engine
