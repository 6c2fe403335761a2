#pragma once

#include "engine/Handle.h"
#include "engine/Selectable.h"

namespace engine {

class RectTransform;

// A value between a minimum and a maximum, set by pressing or dragging along
// the slider's rectangle (left to right). The fill rectangle spans from the
// left edge to the value and the handle sits at the value.
class Slider : public Selectable {
public:
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool on);
    float value() const { return value_; }
    void SetValue(float v);               // notifies when it changes
    void SetValueWithoutNotify(float v);  // for refreshing a screen from its data
    float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * t); }
    RectTransform* fillRect() const { return fill_.get(); }
    void SetFillRect(RectTransform* r);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* r);
    Event<float> onValueChanged;

    bool HandlesDrag() const override { return true; }
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

private:
    float Clamp(float v) const;
    void Set(float v, bool notify);
    void FromPointer(Vector2 screen);
    void UpdateVisuals();
    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
    Handle<RectTransform> fill_, handleRect_;
};

}  // namespace engine
