/*
 * Switches toggles on and off, shows the check graphic to match, and keeps a group to one toggle
 * on. A change goes through Set, which may refuse it, then has the group switch the others off,
 * and then raises this toggle's own event. The group writes to its members directly, past Set, so
 * the rule against switching off cannot block it.
 */
#include "engine/Toggle.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Graphic.h"

namespace engine {

void Toggle::SetGraphic(Graphic* check) {
    check_ = check ? check->handle<Graphic>() : Handle<Graphic>();
    ShowCheck();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->Unregister(*this);
    group_ = group ? group->handle<ToggleGroup>() : Handle<ToggleGroup>();
    // A toggle that joins while on wins: the others go off without raising their events.
    if (group) {
        group->Register(*this);
        if (isOn_) group->NotifyToggleOn(*this, false);
    }
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group_.get();
    // A refusal keeps the old state and raises no event. A toggle that is not active and enabled
    // is let off, even if that leaves none on.
    if (!on && g && !g->allowSwitchOff() && isActiveAndEnabled()) {
        // The group needs one toggle on: this one stays unless another is on.
        bool other = false;
        for (Toggle* t : g->ActiveToggles()) other = other || t != this;
        if (!other) return;
    }
    isOn_ = on;
    if (on && g) g->NotifyToggleOn(*this, notify);
    ShowCheck();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowCheck() {
    if (Graphic* c = check_.get()) c->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void ToggleGroup::Register(Toggle& t) {
    for (auto& h : toggles_)
        if (h.get() == &t) return;
    toggles_.push_back(t.handle<Toggle>());
}

void ToggleGroup::Unregister(Toggle& t) {
    // Also sweeps out handles whose toggle is gone.
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(), [&](const Handle<Toggle>& h) { return !h || h.get() == &t; }),
                   toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
    for (auto& h : toggles_) {
        Toggle* t = h.get();
        if (!t || t == &on || !t->isOn()) continue;
        t->isOn_ = false;
        t->ShowCheck();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const auto& h : toggles_)
        if (Toggle* t = h.get(); t && t->isOn()) on.push_back(t);
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    // Leaves none on, even where allowSwitchOff is false.
    for (auto& h : toggles_)
        if (Toggle* t = h.get(); t && t->isOn()) {
            t->isOn_ = false;
            t->ShowCheck();
            t->onValueChanged.Invoke(false);
        }
}

}  // namespace engine
