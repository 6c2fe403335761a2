#include "map/MapPointer.h"

#include "engine/Canvas.h"
#include "engine/EventSystem.h"

namespace MapPointer {

engine::Vector2 Units(engine::Vector2 windowPixels) { return windowPixels / engine::Canvas::ScaleFactor(); }
float Units(float windowPixels) { return windowPixels / engine::Canvas::ScaleFactor(); }

std::optional<engine::Touch> OneTouch(engine::TouchPhase phase) {
    if (engine::Input::touchCount() != 1) return std::nullopt;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase != phase) return std::nullopt;
    return touch;
}

bool Drag(engine::Vector2 position, engine::Vector2& last, engine::Vector2& velocity) {
    velocity = Units(position - last);
    if (velocity == engine::Vector2{}) return false;
    last = position;
    return true;
}

engine::Pinch PinchOffInterface() {
    const engine::Pinch pinch = engine::Input::pinch();
    if (pinch.active && !engine::EventSystem::RaycastAll(pinch.centre).empty()) return {};
    return pinch;
}

PinchGesture::Frame PinchGesture::Next(const engine::Pinch& pinch) {
    Frame f;
    f.began = pinch.active && !active_;
    f.ended = !pinch.active && active_;
    active_ = pinch.active;
    return f;
}

}  // namespace MapPointer
