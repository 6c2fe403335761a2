#include "engine/Input.h"

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Screen.h"

namespace engine {

namespace {

constexpr int kMouseButtons = 3;
constexpr int kKeys = static_cast<int>(KeyCode::Count);

struct PointerMove {
    Vector2 position;
};
struct PointerButton {
    int button;
    bool down;
};
struct Wheel {
    Vector2 delta;
};
struct Key {
    KeyCode key;
    bool down;
    bool repeat = false;
};
struct TextTyped {
    std::string text;
};
struct Composing {
    std::string text;
    int cursor;
};
struct PinchStep {
    Vector2 centre;
    float spread;
    float twist;
};
using RawEvent = std::variant<PointerMove, PointerButton, Wheel, Key, TextTyped, Composing, PinchStep>;

struct Edges {
    bool held = false, down = false, up = false;
};

struct InputState {
    std::vector<RawEvent> queue;
    Edges mouse[kMouseButtons];
    Edges keys[kKeys];
    Vector2 position, lastFramePosition;
    Vector2 wheel;
    Pinch gesture;  // the queued pinch steps of the frame, without the wheel
    std::string typed;
    // What the input method composes; it stays until replaced, typed or ended.
    std::string composition;
    int compositionCursor = 0;
    bool mousePresent = true;
    Vector2 tilt;
};

InputState& S() {
    static InputState s;
    return s;
}

Edges* MouseEdges(int b) { return b >= 0 && b < kMouseButtons ? &S().mouse[b] : nullptr; }
Edges* KeyEdges(KeyCode k) {
    const int i = static_cast<int>(k);
    return i > 0 && i < kKeys ? &S().keys[i] : nullptr;
}

}  // namespace

bool Input::GetMouseButton(int b) { return MouseEdges(b) && MouseEdges(b)->held; }
bool Input::GetMouseButtonDown(int b) { return MouseEdges(b) && MouseEdges(b)->down; }
bool Input::GetMouseButtonUp(int b) { return MouseEdges(b) && MouseEdges(b)->up; }
Vector2 Input::mousePosition() { return S().position; }
Vector2 Input::mouseScrollDelta() { return S().wheel; }
bool Input::mousePresent() { return S().mousePresent; }

Pinch Input::pinch() {
    const InputState& s = S();
    Pinch p = s.gesture;
    if (s.wheel.y != 0) {
        // A gesture of the frame keeps its own centre; the wheel pinches about the pointer.
        if (!p.active) p.centre = s.position;
        p.active = true;
        p.spread += s.wheel.y * kWheelNotchSpread * Canvas::ScaleFactor();
    }
    return p;
}

int Input::touchCount() {
    const Edges& m = S().mouse[0];
    return m.held || m.up ? 1 : 0;
}

Touch Input::GetTouch(int index) {
    Touch t;
    if (index != 0 || touchCount() == 0) return t;
    const InputState& s = S();
    t.position = s.position;
    t.deltaPosition = s.position - s.lastFramePosition;
    if (s.mouse[0].down) {
        // A finger that touches down has not moved yet, wherever the mouse came from.
        t.deltaPosition = {};
        t.phase = TouchPhase::Began;
    } else if (s.mouse[0].up) {
        t.phase = TouchPhase::Ended;
    } else {
        t.phase = t.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    return t;
}

namespace {
const Edges* Virtual(std::string_view name) {
    if (name == Input::kPressButton) return &S().mouse[0];
    if (name == "Submit") return KeyEdges(KeyCode::Return);
    if (name == "Cancel") return KeyEdges(KeyCode::Escape);
    return nullptr;
}
}  // namespace

bool Input::GetButton(std::string_view name) { return Virtual(name) && Virtual(name)->held; }
bool Input::GetButtonDown(std::string_view name) { return Virtual(name) && Virtual(name)->down; }
bool Input::GetButtonUp(std::string_view name) { return Virtual(name) && Virtual(name)->up; }

bool Input::GetKey(KeyCode k) { return KeyEdges(k) && KeyEdges(k)->held; }
bool Input::GetKeyDown(KeyCode k) { return KeyEdges(k) && KeyEdges(k)->down; }
bool Input::GetKeyUp(KeyCode k) { return KeyEdges(k) && KeyEdges(k)->up; }
bool Input::anyKeyDown() {
    for (const auto& k : S().keys)
        if (k.down) return true;
    return S().mouse[0].down || S().mouse[1].down || S().mouse[2].down;
}
const std::string& Input::inputString() { return S().typed; }
const std::string& Input::compositionString() { return S().composition; }
int Input::compositionCursor() { return S().compositionCursor; }

Vector3 Input::acceleration() {
    const Vector2 t = S().tilt;
    return {t.x, t.y, -std::sqrt(std::max(0.0f, 1.0f - t.x * t.x - t.y * t.y))};
}

void Input::QueuePointerMove(Vector2 p) { S().queue.emplace_back(PointerMove{p}); }
void Input::QueuePointerButton(int button, bool down) { S().queue.emplace_back(PointerButton{button, down}); }
void Input::QueueWheel(Vector2 delta) { S().queue.emplace_back(Wheel{delta}); }
void Input::QueueKey(KeyCode key, bool down) { S().queue.emplace_back(Key{key, down}); }
void Input::QueueKeyRepeat(KeyCode key) { S().queue.emplace_back(Key{key, true, true}); }
void Input::QueuePinch(Vector2 centre, float spread, float twist) {
    S().queue.emplace_back(PinchStep{centre, spread, twist});
}
void Input::QueueText(std::string utf8) { S().queue.emplace_back(TextTyped{std::move(utf8)}); }
void Input::QueueComposition(std::string utf8, int cursor) {
    S().queue.emplace_back(Composing{std::move(utf8), cursor});
}
void Input::SetMousePresent(bool present) { S().mousePresent = present; }

void Input::BeginFrame(float dt) {
    InputState& s = S();
    for (auto& m : s.mouse) m.down = m.up = false;
    for (auto& k : s.keys) k.down = k.up = false;
    s.wheel = {};
    s.gesture = {};
    s.typed.clear();
    s.lastFramePosition = s.position;

    // A button change ends the frame's events: what follows it (a second change,
    // or the pointer moving on) waits for the next frame, so a press lands where it happened.
    bool changed = false;
    auto apply = [&changed](Edges& e, bool down) {
        if (down == e.held) return;  // no change
        e.held = down;
        (down ? e.down : e.up) = true;
        changed = true;
    };
    size_t i = 0;
    for (; i < s.queue.size() && !changed; ++i) {
        std::visit(
            [&](auto& ev) {
                using T = std::decay_t<decltype(ev)>;
                if constexpr (std::is_same_v<T, PointerMove>) {
                    s.position = ev.position;
                } else if constexpr (std::is_same_v<T, PointerButton>) {
                    if (Edges* e = MouseEdges(ev.button)) apply(*e, ev.down);
                } else if constexpr (std::is_same_v<T, Wheel>) {
                    s.wheel += ev.delta;
                } else if constexpr (std::is_same_v<T, Key>) {
                    if (Edges* e = KeyEdges(ev.key)) {
                        if (ev.repeat && e->held) {
                            e->down = true;  // pressed again without ever coming up
                            changed = true;
                        } else {
                            apply(*e, ev.down);
                        }
                    }
                } else if constexpr (std::is_same_v<T, Composing>) {
                    s.composition = std::move(ev.text);
                    s.compositionCursor = ev.cursor;
                } else if constexpr (std::is_same_v<T, PinchStep>) {
                    s.gesture.centre = ev.centre;
                    s.gesture.spread += ev.spread;
                    s.gesture.twist += ev.twist;
                    s.gesture.active = true;
                } else {
                    // Typing ends what was composed: the text is now the typed one.
                    s.typed += ev.text;
                    s.composition.clear();
                    s.compositionCursor = 0;
                }
            },
            s.queue[i]);
    }
    s.queue.erase(s.queue.begin(), s.queue.begin() + static_cast<std::ptrdiff_t>(i));

    // Tilt: keys lean the device by 0.6 g, the right-dragged mouse by its distance from the centre.
    Vector2 target{0, 0};
    auto held = [](KeyCode k) { return S().keys[static_cast<int>(k)].held ? 1.0f : 0.0f; };
    target.x =
        (std::max(held(KeyCode::Right), held(KeyCode::D)) - std::max(held(KeyCode::Left), held(KeyCode::A))) * 0.6f;
    target.y = (std::max(held(KeyCode::Up), held(KeyCode::W)) - std::max(held(KeyCode::Down), held(KeyCode::S))) * 0.6f;
    if (s.mouse[1].held) {
        const float hw = static_cast<float>(Screen::width()) * 0.5f, hh = static_cast<float>(Screen::height()) * 0.5f;
        target.x += (s.position.x - hw) / hw;
        target.y += (s.position.y - hh) / hh;
    }
    const float len = target.magnitude();
    if (len > 1) target = target / len;
    const float k = std::min(1.0f, std::max(0.0f, dt) * 8.0f);
    s.tilt = s.tilt + (target - s.tilt) * k;
}

void Input::Reset() {
    InputState& s = S();
    const bool present = s.mousePresent;
    s = InputState{};
    s.mousePresent = present;
}

}  // namespace engine
