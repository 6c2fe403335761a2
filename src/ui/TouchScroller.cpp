#include "ui/TouchScroller.h"

#include <cmath>

#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Selectable.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::Input;
using engine::Vector2;

namespace {

// Rounded to the nearest whole number, halves to the even one.
float RoundHalfEven(float v) { return std::nearbyint(v); }

}  // namespace

void TouchScroller::LogSelected() {
    engine::GameObject* selected = engine::EventSystem::currentSelectedGameObject();
    engine::Debug::Log(selected ? selected->name() : std::string("(nothing selected)"));
}

void TouchScroller::Update() {
    if (!leftHandle || !rightHandle || !dragProxy || !track) return;
    if (Input::touchCount() == 1) {
        const engine::Touch touch = Input::GetTouch(0);
        if (touch.phase == engine::TouchPhase::Began) {
            const engine::GameObject* selected = engine::EventSystem::currentSelectedGameObject();
            if (selected == &leftHandle->gameObject()) {
                touchPosition = touch.position;
                dragProxy->SetLocalPosition(leftHandle->localPosition());
                dragState = 1;
                UpdateLeftStep();
            } else if (selected == &rightHandle->gameObject()) {
                touchPosition = touch.position;
                dragProxy->SetLocalPosition(rightHandle->localPosition());
                dragState = 2;
                UpdateRightStep();
            }
            if (dragState != 0) lastTouchPosition = touch.position;
        } else if (touch.phase == engine::TouchPhase::Moved && dragState != 0) {
            // Window pixels into canvas units, the units the handles are placed in.
            const Vector2 delta = (touch.position - lastTouchPosition) / engine::Canvas::ScaleFactor();
            if (!(delta == Vector2{})) {
                dragProxy->Translate({delta.x, 0, 0});
                const int e = static_cast<int>(dragProxy->anchoredPosition().x);
                if (dragState == 1) {
                    leftHandle->SetAnchoredPosition({static_cast<float>((e + 50) / 100 * 100), 0});
                    if (leftHandle->anchoredPosition().x < 0)
                        leftHandle->SetAnchoredPosition({0, 0});
                    else if (leftHandle->localPosition().x > rightHandle->localPosition().x - MinimumSpacing)
                        leftHandle->SetLocalPosition({rightHandle->localPosition().x - MinimumSpacing, 0, 0});
                    UpdateLeftStep();
                } else {
                    // e rounded to whole steps, in the frame anchored at the right edge.
                    rightHandle->SetAnchoredPosition({static_cast<float>(e - (e + 50) % 100 - 650), 0});
                    if (rightHandle->anchoredPosition().x > 0)
                        rightHandle->SetAnchoredPosition({0, 0});
                    else if (rightHandle->localPosition().x < leftHandle->localPosition().x + MinimumSpacing)
                        rightHandle->SetLocalPosition({leftHandle->localPosition().x + MinimumSpacing, 0, 0});
                    UpdateRightStep();
                }
                lastTouchPosition = touch.position;
            }
        }
    }
    if (Input::touchCount() >= 1 && Input::GetTouch(0).phase == engine::TouchPhase::Ended) dragState = 0;
}

void TouchScroller::UpdateLeftStep() {
    leftStep = RoundHalfEven(leftHandle->anchoredPosition().x / (track->rect().width / Steps));
    ApplyFill();
}

void TouchScroller::UpdateRightStep() {
    rightStep = RoundHalfEven(rightHandle->anchoredPosition().x / (track->rect().width / Steps) + Steps);
    ApplyFill();
}

void TouchScroller::ApplyFill() {
    if (fill) {
        fill->SetOffsetMin({leftHandle->anchoredPosition().x, fill->offsetMin().y});
        fill->SetOffsetMax({rightHandle->anchoredPosition().x, fill->offsetMax().y});
    }
    onChanged.Invoke();
}

TouchScroller* TouchScroller::Build(engine::GameObject& parent) {
    auto* picker = parent.AddComponent<TouchScroller>();
    engine::GameObject* track = UiKit::Node(parent, "Track");
    track->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {TrackWidth, 16});
    UiKit::Face(*track, Theme::DisabledFace, 8);
    picker->track = track->rectTransform();

    engine::GameObject* fill = UiKit::Node(*track, "Fill");  // stretched over the track, inset by the handles
    UiKit::Face(*fill, Theme::SkyBlue, 8);
    picker->fill = fill->rectTransform();

    auto handle = [&](const char* name, Vector2 anchor, float x) {
        engine::GameObject* h = UiKit::Node(*track, name);
        h->rectTransform()->Place(anchor, {0.5f, 0.5f}, {x, 0}, {48, 48});
        engine::Image* face = UiKit::Face(*h, Theme::White, 24);
        face->SetRaycastTarget(true);
        h->AddComponent<engine::Selectable>()->SetTargetGraphic(face);
        UiKit::Face(*UiKit::Node(*h, "Dot"), Theme::Teal, 10)->rectTransform()->Stretch(14);
        return h->rectTransform();
    };
    picker->leftHandle = handle("LeftHandle", {0, 0.5f}, 0);
    picker->rightHandle = handle("RightHandle", {1, 0.5f}, 0);

    engine::GameObject* proxy = UiKit::Node(*track, "DragProxy");
    proxy->rectTransform()->Place({0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 1});
    picker->dragProxy = proxy->rectTransform();
    picker->ApplyFill();
    return picker;
}
