#include "ui/ClockDial.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "state/GameManager.h"

void ClockDial::Start() {
    speed = 240;
    if (mask) barWidth = mask->sizeDelta().x;
}

void ClockDial::Update() {
    angle -= speed * engine::Time::deltaTime();
    if (angle <= 0) angle = 360;
    if (hand) hand->SetRotation(engine::Quaternion::Euler(0, 0, angle));
    if (const GameManager* gm = GameManager::instance(); gm && dateLabel)
        dateLabel->SetText(
            fmt::format("{}{}{}", gm->currentMonth / 12 + 1960, DateSeparator, gm->currentMonth % 12 + 1));
}

void ClockDial::SetProgress(float fraction) {
    if (fraction == 0 && startObject) startObject->SetActive(true);
    if (mask && marker) {
        // The mask's pivot is its left edge, where the bar begins.
        const engine::Vector3 p = marker->localPosition();
        marker->SetLocalPosition({mask->localPosition().x + barWidth * fraction - 3, p.y, p.z});
    }
    if (mask) mask->SetSizeDelta({barWidth * fraction, mask->sizeDelta().y});
    if (bar) bar->SetLocalPosition({0, 0, 0});
}
