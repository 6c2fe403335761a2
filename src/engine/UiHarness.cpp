/*
 * Drives the UI by queuing input events and then stepping the runtime so that they are processed.
 * The path-based calls go through Find, and clicks, drags and typing are built from PointerDown,
 * PointerMove and PointerUp, which each step one frame.
 */
#include "engine/UiHarness.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Text.h"

namespace engine {

GameObject* UiHarness::Open(std::string_view prefabPath, Transform* parent) {
    auto prefab = Resources::LoadPrefab(prefabPath);
    return prefab ? Instantiate(*prefab, parent) : nullptr;
}

void UiHarness::Step(int frames, double seconds) { Runtime::StepFrames(frames, seconds); }

GameObject* UiHarness::Find(std::string_view path) {
    // Without a slash, substr takes the whole path as the root name and the root itself is
    // returned.
    const size_t slash = path.find('/');
    GameObject* root = GameObject::Find(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    Transform* t = root->transform().Find(path.substr(slash + 1));
    return t ? &t->gameObject() : nullptr;
}

Vector2 UiHarness::CenterOf(const GameObject& object) {
    const RectTransform* rt = object.rectTransform();
    // The zero returned here is also a valid position, so Click checks for a rectangle first.
    if (!rt) return {};
    const auto c = rt->GetWorldCorners();
    return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
}

bool UiHarness::Click(std::string_view path) {
    GameObject* o = Find(path);
    return o && Click(*o);
}

bool UiHarness::Click(const GameObject& object) {
    if (!object.rectTransform()) return false;
    ClickAt(CenterOf(object));
    return true;
}

void UiHarness::ClickAt(Vector2 p) {
    PointerDown(p);
    PointerUp(p);
}

void UiHarness::PointerDown(Vector2 p) {
    Input::QueuePointerMove(p);
    Input::QueuePointerButton(0, true);
    Step();
}

void UiHarness::PointerUp(Vector2 p) {
    Input::QueuePointerMove(p);
    Input::QueuePointerButton(0, false);
    Step();
}

void UiHarness::PointerMove(Vector2 p) {
    Input::QueuePointerMove(p);
    Step();
}

void UiHarness::Drag(Vector2 from, Vector2 to, int steps) {
    PointerDown(from);
    if (steps < 1) steps = 1;
    // From x = 0 to 100 in 5 steps the pointer visits 20, 40, 60, 80 and 100. With press and
    // release that makes 7 frames.
    for (int i = 1; i <= steps; ++i) PointerMove(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    PointerUp(to);
}

void UiHarness::Wheel(Vector2 p, float notches) {
    Input::QueuePointerMove(p);
    Input::QueueWheel({0, notches});
    Step();
}

bool UiHarness::Type(std::string_view path, std::string_view text) {
    // The click has to come first, to give the field focus. True means only that the object was
    // clicked, not that it took the text.
    if (!Click(path)) return false;
    Input::QueueText(std::string(text));
    Step();
    return true;
}

void UiHarness::PressKey(KeyCode key) {
    Input::QueueKey(key, true);
    Step();
    Input::QueueKey(key, false);
    Step();
}

std::string UiHarness::TextOf(std::string_view path) {
    GameObject* o = Find(path);
    if (!o) return {};
    const Text* t = o->GetComponentInChildren<Text>();
    return t ? t->text() : std::string();
}

}  // namespace engine
