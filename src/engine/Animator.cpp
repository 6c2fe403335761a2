#include "engine/Animator.h"

namespace engine {

Animator& Animator::AddState(std::string name, std::function<void()> onEnter) {
    if (states_.empty()) current_ = name;
    states_.push_back({std::move(name), std::move(onEnter)});
    return *this;
}

Animator& Animator::AddTransition(std::string from, std::string to, std::string trigger) {
    transitions_.push_back({std::move(from), std::move(to), std::move(trigger)});
    return *this;
}

Animator& Animator::AddBoolTransition(std::string from, std::string to, std::string parameter, bool value) {
    transitions_.push_back({std::move(from), std::move(to), std::move(parameter), true, value});
    return *this;
}

void Animator::SetBool(std::string_view parameter, bool value) {
    if (value)
        trueBools_.emplace(parameter);
    else if (auto it = trueBools_.find(parameter); it != trueBools_.end())
        trueBools_.erase(it);
}

bool Animator::GetBool(std::string_view parameter) const { return trueBools_.find(parameter) != trueBools_.end(); }

void Animator::SetTrigger(std::string_view t) { triggers_.emplace(t); }

void Animator::ResetTrigger(std::string_view t) {
    if (auto it = triggers_.find(t); it != triggers_.end()) triggers_.erase(it);
}

bool Animator::IsTriggerSet(std::string_view t) const { return triggers_.find(t) != triggers_.end(); }

void Animator::LateUpdate() {
    // One transition per frame, the first that the current state may take.
    for (const Transition& tr : transitions_) {
        if (tr.from != "*" && tr.from != current_) continue;
        if (tr.onBool) {
            if (GetBool(tr.trigger) != tr.value || tr.to == current_) continue;
        } else {
            auto it = triggers_.find(tr.trigger);
            if (it == triggers_.end()) continue;
            triggers_.erase(it);
        }
        current_ = tr.to;
        for (const State& s : states_)
            if (s.name == current_ && s.onEnter) s.onEnter();
        return;
    }
}

}  // namespace engine
