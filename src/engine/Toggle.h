#pragma once

#include <vector>

#include "engine/Handle.h"
#include "engine/Selectable.h"

namespace engine {

class ToggleGroup;

// An on/off switch: a click flips it; its check graphic is shown while on.
// In a group, turning one on turns the others off.
class Toggle : public Selectable {
public:
    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);               // notifies when it changes
    void SetIsOnWithoutNotify(bool on);  // for refreshing a screen from its data
    Graphic* graphic() const { return check_.get(); }
    void SetGraphic(Graphic* check);
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);
    Event<bool> onValueChanged;

    void OnPointerClick(PointerEventData&) override;
    void OnEnable() override { ShowCheck(); }

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowCheck();
    bool isOn_ = false;
    Handle<Graphic> check_;
    Handle<ToggleGroup> group_;
};

// Keeps at most one of its toggles on; unless switching off is allowed, a
// click on the toggle that is on leaves it on.
class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void Register(Toggle& t);
    void Unregister(Toggle& t);
    void NotifyToggleOn(Toggle& t, bool notify);
    std::vector<Handle<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace engine
